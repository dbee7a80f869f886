/*
 * Starts the game from an ordered list of candidate records. LoadData fills the list and hands the
 * first record to GameInfo; each failed build moves current_ on by one and calls Init again, until
 * a build succeeds, an asset proves broken or the list ends. Saving is separate: Save wraps the
 * storage call in a job, which Write runs at once or hands to the writer.
 */
#include "game/model/saving/SaveLoad.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "framework/storage/AesEncryption.h"
#include "game/model/state/GameInfo.h"

namespace Game::Core::Saving {

void SaveLoad::LoadData() {
    _gameInfo = GameInfo::Instance();
    if (!_gameInfo) {
        Engine::Debug::LogError("SaveLoad: there is no GameInfo to load the save into");
        return;
    }
    if (_gameInfo->IsLoaded() || _gameInfo->IsBuilding()) return;
    try {
        AesEncryption::Prepare();
    } catch (const std::exception& e) {
        // Without the cipher nothing can be read or written: touch no file.
        Engine::Debug::LogError(std::string("SaveLoad: the save cannot be loaded: ") + e.what());
        return;
    }

    candidates_ = _localFileStorage.LoadCandidates();
    current_ = 0;
    // Both subscriptions must stand before Init is called, or an outcome raised during that call
    // would be missed.
    buildFailed_ = _gameInfo->BuildFailed().Subscribe([this] { OnBuildFailed(); });
    loaded_ = _gameInfo->Loaded().Subscribe([this] {
        candidates_.clear();
        buildFailed_.Disconnect();
        loaded_.Disconnect();
    });
    LogStart(candidates_[current_]);
    _gameInfo->Init(candidates_[current_].Record);
}

void SaveLoad::LogStart(const LocalFileStorage::Candidate& start) {
    // One line per run says which copy the game goes on from.
    if (start.FileName.empty())
        Engine::Debug::Log("SaveLoad: starting a new game");
    else
        Engine::Debug::Log("SaveLoad: continuing from " + start.FileName + ", " +
                           std::to_string(start.Record.SystemData.TotalPlayTime) + " s played");
}

void SaveLoad::OnBuildFailed() {
    // Once the list has been cleared, a later failure event finds nothing to try and stops here.
    if (current_ >= candidates_.size() || !_gameInfo) return;
    if (_gameInfo->LastBuildFailedOnAsset()) {
        // Every record would fail the same way: the saves stay as they are.
        Engine::Debug::LogError(
            "SaveLoad: a game asset is broken; the saves are left untouched and no game starts");
        candidates_.clear();
        buildFailed_.Disconnect();
        loaded_.Disconnect();
        return;
    }
    const LocalFileStorage::Candidate& failed = candidates_[current_];
    // A candidate without text, such as a new game, has nothing to keep.
    if (failed.Text)
        _localFileStorage.Store().KeepBrokenCopy(failed.FileName, *failed.Text, "its record cannot be built");
    // With three candidates, failures take current_ from 0 to 1 to 2; a third failure makes it 3
    // and ends the attempts.
    if (++current_ >= candidates_.size()) {
        Engine::Debug::LogError("SaveLoad: not even a new game can be built; the model stays unloaded");
        return;
    }
    const LocalFileStorage::Candidate& next = candidates_[current_];
    Engine::Debug::LogWarning("SaveLoad: " + std::string(next.FileName.empty()
                                                             ? "no copy left to continue from"
                                                             : "trying the other copy"));
    LogStart(next);
    // This may lead back into OnBuildFailed; the chain ends because current_ only grows.
    _gameInfo->Init(next.Record);
}

void SaveLoad::Write(std::function<void()> write) {
    if (writesInBackground_)
        writer_.Submit(std::move(write));
    else
        write();
}

void SaveLoad::Save(const Game::Data::GameInfoStateData& data) {
    // The record is captured by copy, because a background job can run after the caller's
    // reference has gone.
    Write([this, data] { _localFileStorage.Save(data); });
}

}  // namespace Game::Core::Saving
