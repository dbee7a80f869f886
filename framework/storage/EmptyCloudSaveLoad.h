// A cloud store that is never signed in: every load answers AuthenticationError
// at once, saves do nothing.
#pragma once

#include "framework/storage/ICloudSaveLoad.h"

namespace Pelm::Saving {

class EmptyCloudSaveLoad : public ICloudSaveLoad {
public:
    Pelm::Event<SaveLoadState>& Saved() override { return saved_; }
    Pelm::Event<SaveLoadState, const std::string&>& Loaded() override { return loaded_; }
    void SetState(bool) override {}
    void Load() override { loaded_.Raise(SaveLoadState::AuthenticationError, std::string()); }
    void Save(const std::string&) override {}

private:
    Pelm::EventSource<SaveLoadState> saved_;
    Pelm::EventSource<SaveLoadState, const std::string&> loaded_;
};

}  // namespace Pelm::Saving
