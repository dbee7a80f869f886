// The installation's identity, the time of the save this run started from,
// the play time, the rating flag and the consent answer.
#pragma once

#include <cstdint>
#include <string>

#include "framework/common/UniqueIdGenerator.h"
#include "framework/services/consent/GdprState.h"
#include "game/model/saving/SystemInfoStateData.h"
#include "game/model/state/TotalPlayTime.h"

namespace Game::Core {

class SystemInfo {
public:
    static constexpr int BundleVersionCode = 1;

    // An empty Guid is replaced by a new one. Sets the process-wide id counter.
    explicit SystemInfo(const Data::SystemInfoStateData& data);

    // Called by the rating prompt.
    void OnGameRated() { IsGameRated = true; }
    // Stamps the current time and advances the play time.
    Data::SystemInfoStateData GetStateData();

    std::int64_t TotalPlayTime() const { return _totalPlayTime.Time(); }

    std::string Guid;
    std::int64_t DateSaved = 0;  // of the loaded record, for the whole run
    bool IsGameRated = false;
    int FPS = 0;
    // The consent answer: the boot hands this object to the consent hook, so an
    // answer given in play is what the next save writes.
    Pelm::Gdpr::GdprState GdprState;

private:
    Pelm::UniqueIdGenerator _uniqueIdGenerator;
    Core::TotalPlayTime _totalPlayTime;
};

}  // namespace Game::Core
