/*
 * Copies the loaded record into live fields and builds the next record from them. Building a
 * record is not a plain read: it advances the play time, while the DateSaved field keeps the
 * loaded value.
 */
#include "game/model/state/SystemInfo.h"

#include "engine/time/Clock.h"
#include "game/model/state/Guid.h"

namespace Game::Core {

SystemInfo::SystemInfo(const Data::SystemInfoStateData& data)
    : Guid(data.Guid),
      DateSaved(data.DateSaved),
      IsGameRated(data.IsGameRated),
      FPS(data.FPS),
      GdprState(data.GdprState),
      _uniqueIdGenerator(data.LastUniqueId),
      _totalPlayTime(data.TotalPlayTime) {
    // The new Guid becomes permanent only when a record from GetStateData is saved.
    if (Guid.empty()) Guid = NewGuidText();
}

Data::SystemInfoStateData SystemInfo::GetStateData() {
    Data::SystemInfoStateData data;
    data.BundleVersionCode = BundleVersionCode;
    data.IsNew = false;
    data.Guid = Guid;
    data.DateSaved = Engine::Clock::Now().ToFileTime();
    data.TotalPlayTime = _totalPlayTime.GetTime();
    data.IsGameRated = IsGameRated;
    data.FPS = FPS;
    // Read from the static generator, so the record carries the process-wide counter.
    data.LastUniqueId = Pelm::UniqueIdGenerator::LastUniqueId();
    data.GdprState = GdprState.GetStateData();
    return data;
}

}  // namespace Game::Core
