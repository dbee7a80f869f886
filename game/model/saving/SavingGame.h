// The periodic saver: late in every frame of loaded play it counts the time,
// and writes the model once more than the interval has passed since the last
// write, or in the very frame a save was requested. At most one write a frame.
// Pausing or quitting writes at once, so the newest state reaches the files
// even when no later frame runs.
//
// While the driver's write is in flight a request waits and is served, with
// the state of that frame, once it ends. A failed write is logged when it
// first happens and whenever its cause changes, and is tried again on the
// autosave's rhythm rather than every frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "framework/update/MonoCache.h"

namespace Game {
class GameInfo;
}
namespace Game::Data {
struct GameInfoStateData;
}

namespace Game::Core::Saving {

class SaveLoad;

class SavingGame : public Pelm::MonoCache::MonoCache {
public:
    static constexpr float DefaultInterval = 15.0f;

    // The first saver created.
    static SavingGame* Instance() { return instance_.get(); }
    static void ResetForTests() { instance_.reset(); }

    // Scene wiring.
    void SetGameInfo(GameInfo* gameInfo);
    void SetSaveLoad(SaveLoad* saveLoad);
    void SetInterval(float seconds) { _interval = seconds; }
    float Interval() const { return _interval; }

    // Requests a save, written late in this frame.
    void Save(bool isCloudSync);
    // False, with an all-zero record, while the model is not loaded.
    bool TryGetSavedData(Game::Data::GameInfoStateData& data);

    bool IsSavingRequired() const { return _isSavingRequired; }
    // Why the last write failed; nullopt while the last one succeeded.
    const std::optional<std::string>& SaveFailure() const { return failure_; }
    // The play time of the newest record known to be written; nullopt before the first.
    std::optional<std::int64_t> SavedPlayTime() const { return savedPlayTime_; }
    bool IsCloudSync() const { return _isCloudSync; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

protected:
    void LateRun() override;

private:
    // Gathers and writes; a failure comes back through Report.
    void Write();
    void WriteNow();
    void Served();
    // The outcome of a write: empty when it was written.
    void Report(const std::string& failure);
    void TakeOutcome();

    static inline Engine::Ref<SavingGame> instance_;

    Engine::Ref<GameInfo> _gameInfo;
    Engine::Ref<SaveLoad> _saveLoad;
    float _interval = DefaultInterval;
    bool _isSavingRequired = false;
    bool _isCloudSync = false;
    float _currentInterval = 0;
    std::optional<std::string> failure_;
    std::optional<std::int64_t> writingPlayTime_;
    std::optional<std::int64_t> savedPlayTime_;
};

}  // namespace Game::Core::Saving
