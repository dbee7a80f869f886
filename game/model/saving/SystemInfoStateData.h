// The installation's identity, the save time and the play time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/data/Record.h"
#include "framework/services/consent/GdprStateData.h"

namespace Game::Core::Data {

struct SystemInfoStateData {
    int BundleVersionCode = 0;  // written, never read
    bool IsNew = false;         // always written false, never read
    std::string Guid;
    std::int64_t DateSaved = 0;  // file time
    std::int64_t TotalPlayTime = 0;  // whole seconds
    bool IsGameRated = false;
    int FPS = 0;  // carried from record to record
    int LastUniqueId = 0;
    Pelm::Gdpr::GdprStateData GdprState;
};
ISLE_RECORD(SystemInfoStateData, BundleVersionCode, IsNew, Guid, DateSaved, TotalPlayTime, IsGameRated, FPS,
            LastUniqueId, GdprState);

}  // namespace Game::Core::Data
