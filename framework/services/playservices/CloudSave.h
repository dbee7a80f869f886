// The play-services cloud store. Nobody is ever signed in, so every load and
// save answers AuthenticationError within the call and nothing is stored; the
// local save files always decide.
#pragma once

#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "framework/common/Event.h"
#include "framework/storage/ICloudSaveLoad.h"

namespace Pelm::PlayServices {

class CloudSave : public Pelm::Saving::ICloudSaveLoad {
public:
    static inline const std::string _fileName = "SavedGame";

    CloudSave();

    Pelm::Event<Pelm::Saving::SaveLoadState>& Saved() override { return saved_; }
    Pelm::Event<Pelm::Saving::SaveLoadState, const std::string&>& Loaded() override { return loaded_; }

    void SetState(bool isActive) override { _isActive = isActive; }
    bool IsActive() const { return _isActive; }
    void Load() override;
    void Save(const std::string& data) override;
    // The time since 1 January 2000 on the local clock. Nothing calls it.
    Engine::TimeSpan GetTotalPlayTime() const;

private:
    Pelm::EventSource<Pelm::Saving::SaveLoadState> saved_;
    Pelm::EventSource<Pelm::Saving::SaveLoadState, const std::string&> loaded_;
    bool _isActive = false;
    Engine::DateTime _startDate;
};

}  // namespace Pelm::PlayServices
