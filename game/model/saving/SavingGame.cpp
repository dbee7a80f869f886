/*
 * Save only raises flags; LateRun decides when they are served, and Write hands the model's record
 * to the save driver. Report receives the result, at once from a driver that writes directly or
 * through TakeOutcome from one that writes in the background. Nothing is written until the model
 * is loaded.
 */
#include "game/model/saving/SavingGame.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/state/GameInfo.h"

namespace Game::Core::Saving {

void SavingGame::SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }

void SavingGame::SetSaveLoad(SaveLoad* saveLoad) { _saveLoad = saveLoad; }

void SavingGame::Awake() {
    if (!instance_) instance_ = this;
    if (!_gameInfo) {
        Engine::Transform* parent = transform()->parent();
        Engine::GameObject* root = parent ? parent->gameObject() : gameObject();
        _gameInfo = root->GetComponentInChildren<GameInfo>(true);
    }
}

void SavingGame::Save(bool isCloudSync) {
    _isSavingRequired = true;
    // Only ever raised here, so a later Save(false) does not cancel a cloud request that still
    // waits.
    if (isCloudSync) _isCloudSync = true;
}

bool SavingGame::TryGetSavedData(Game::Data::GameInfoStateData& data) {
    if (!_gameInfo || !_gameInfo->IsLoaded()) {
        data = Game::Data::GameInfoStateData{};
        return false;
    }
    data = _gameInfo->GetStateData();
    return true;
}

void SavingGame::Write() {
    try {
        if (!_saveLoad) throw std::logic_error("the saver has no save driver");
        Game::Data::GameInfoStateData data;
        if (!TryGetSavedData(data)) return;
        // Kept until the result is known, which may be frames later; Report then makes it the
        // saved play time.
        writingPlayTime_ = data.SystemData.TotalPlayTime;
        _saveLoad->Save(data);
        if (!_saveLoad->WritesInBackground()) Report(std::string());
    } catch (const std::exception& e) {
        Report(e.what());
    }
}

void SavingGame::Report(const std::string& failure) {
    if (failure.empty()) {
        if (failure_) Engine::Debug::Log("SavingGame: the game is saved again");
        failure_.reset();
        savedPlayTime_ = writingPlayTime_;
        return;
    }
    // failure_ is nullopt after a success, which differs from any text, so a first failure is
    // logged.
    if (failure != failure_)
        Engine::Debug::LogError("SavingGame: the game could not be saved: " + failure + " (tried again every " +
                                std::to_string(static_cast<int>(_interval)) + " s)");
    failure_ = failure;
    // What failed to reach the files is still to be written, on the autosave's rhythm.
    _isSavingRequired = true;
    _currentInterval = 0;
}

void SavingGame::TakeOutcome() {
    if (!_saveLoad) return;
    if (const std::optional<std::string> outcome = _saveLoad->TakeWriteOutcome()) Report(*outcome);
}

void SavingGame::Served() {
    _isCloudSync = false;
    _currentInterval = 0;
    _isSavingRequired = false;
}

void SavingGame::LateRun() {
    if (!_gameInfo || !_gameInfo->IsLoaded()) return;
    TakeOutcome();
    _currentInterval += Engine::Time::deltaTime();
    // After a failure a request alone is not enough: with the default 15 s, one made 4 s after the
    // failure waits until the count passes 15.
    if (_currentInterval > _interval)
        _isSavingRequired = true;
    else if (!_isSavingRequired || failure_)
        return;
    // The request waits for the write in flight and then goes with this frame's state.
    if (_saveLoad && _saveLoad->IsWriting()) return;
    // Must come before Write, which may report a failure at once and raise the request again;
    // clearing afterwards would lose the retry.
    Served();
    Write();
}

void SavingGame::WriteNow() {
    if (!_gameInfo || !_gameInfo->IsLoaded()) return;
    // Taken before Write replaces writingPlayTime_, so an earlier success is credited with its own
    // play time.
    TakeOutcome();
    // The write below happens even when nothing was due, and then the autosave's count runs on
    // undisturbed.
    if (_isSavingRequired || _currentInterval > _interval) Served();
    Write();
    // The application may end or be ended now: the write must be done.
    if (_saveLoad) {
        _saveLoad->WaitForWrites();
        TakeOutcome();
    }
}

void SavingGame::OnApplicationPause(bool paused) {
    if (paused) WriteNow();
}

void SavingGame::OnApplicationQuit() { WriteNow(); }

namespace {
// Tests start from the state a new process has: no first saver yet.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &SavingGame::ResetForTests);
}  // namespace

}  // namespace Game::Core::Saving
