/*
 * Loads the saved game into GameInfo through a chain of callbacks and writes later saves. LoadData
 * starts a routine that waits for the sign-in, the cloud answer starts the local read, and
 * FinishLoad queues the usable records in candidates_. BuildFront tries the front one; a failed
 * build returns through OnBuildFailed, which drops it and tries the next, and EndLoad closes the
 * load on success or failure. These steps share the driver's members, so isLoading_ keeps a second
 * load out until EndLoad runs.
 */
#include "game/model/saving/MobileSaveLoad.h"

#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/data/Record.h"
#include "engine/scene/GameObject.h"
#include "framework/storage/AesEncryption.h"
#include "game/model/saving/SaveFileStore.h"
#include "game/model/saving/SaveOrder.h"
#include "game/model/saving/StartingSavedData.h"
#include "game/model/state/GameInfo.h"

namespace MobilePlatform::Saving {

void MobileSaveLoad::SetPlayServices(Pelm::PlayServices::GooglePlayServices* playServices) {
    // Set this before LoadData, which takes the cloud store from it; a later change does not alter
    // _cloudSave until another load starts.
    _playServices = playServices;
}

void MobileSaveLoad::SetGameInfo(Game::GameInfo* gameInfo) { _gameInfo = gameInfo; }

using Game::Data::GameInfoStateData;
using Pelm::Saving::SaveLoadState;

void MobileSaveLoad::LoadData() {
    // Without a GameInfo from SetGameInfo, look below the parent object, or below this one if it
    // has no parent, and only then use the shared instance.
    if (!_gameInfo) {
        Engine::Transform* parent = transform()->parent();
        Engine::GameObject* root = parent ? parent->gameObject() : gameObject();
        _gameInfo = root->GetComponentInChildren<Game::GameInfo>(true);
        if (!_gameInfo) _gameInfo = Game::GameInfo::Instance();
    }
    if (!_gameInfo) {
        Engine::Debug::LogError("MobileSaveLoad: there is no GameInfo to load the save into");
        return;
    }
    if (_gameInfo->IsLoaded()) return;
    if (isLoading_ || _gameInfo->IsBuilding()) {
        Engine::Debug::LogWarning("MobileSaveLoad: a load is already under way; this one is ignored");
        return;
    }
    if (!isActiveAndEnabled()) {
        Engine::Debug::LogError("MobileSaveLoad: the driver is inactive and cannot load");
        return;
    }
    try {
        AesEncryption::Prepare();
    } catch (const std::exception& e) {
        // Without the cipher nothing can be read or written: touch no file.
        Engine::Debug::LogError(std::string("MobileSaveLoad: the save cannot be loaded: ") + e.what());
        return;
    }
    _saveOnMedia = std::make_shared<Game::SaveOnMedia>(_fileName);
    _cloudSave = _playServices ? &_playServices->CloudSaveLoad() : nullptr;
    // Set only after every early return, so a refused call leaves the driver able to load later.
    isLoading_ = true;
    StartRoutine(LoadAsync());
}

bool MobileSaveLoad::PlayServicesAnswered() const {
    return !_playServices || _playServices->IsInitialized() || _playServices->HasAnswered();
}

Engine::Routine MobileSaveLoad::LoadAsync() {
    // Waits for at most 5 checks, 1 s apart. An answer seen at the third check ends the wait after
    // about 2 s; with none after about 5 s the load goes on regardless.
    for (int i = 0; i < PlayServicesChecks && !PlayServicesAnswered(); ++i)
        co_await Engine::WaitForSecondsRealtime{PlayServicesCheckInterval};
    RequestCloudSave();
}

void MobileSaveLoad::RequestCloudSave() {
    if (!_cloudSave) {
        OnCloudSaveLoaded(SaveLoadState::InitializetionError, std::string());
        return;
    }
    // Subscribe before Load, so that an answer raised within the call is not missed.
    cloudLoaded_ = _cloudSave->Loaded().Subscribe(
        [this](SaveLoadState state, const std::string& text) { OnCloudSaveLoaded(state, text); });
    _cloudSave->Load();
}

void MobileSaveLoad::OnCloudSaveLoaded(SaveLoadState state, const std::string& cloudStringData) {
    // One answer per load: a later event from the cloud store must not start a second local read.
    cloudLoaded_.Disconnect();
    if (!_saveOnMedia) return;  // no load asked for this answer
    std::shared_ptr<Game::SaveOnMedia> store = _saveOnMedia;
    // The task may finish after this object is gone. The callback therefore holds the store by
    // shared pointer, the driver by a reference it checks, and its own copy of the cloud text.
    Engine::Ref<MobileSaveLoad> self(this);
    store->LoadAsync().Then(
        [self, store, state, cloudText = cloudStringData](Engine::Task<GameInfoStateData> local) {
            MobileSaveLoad* driver = self.get();
            if (!driver) return;
            GameInfoStateData record;
            try {
                record = local.Result();
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("MobileSaveLoad: the local save could not be loaded: ") +
                                        e.what());
                record = Game::Core::Saving::StartingSavedData().GetData();
            }
            driver->FinishLoad(state, cloudText, std::move(record));
        });
}

bool MobileSaveLoad::CloudWins(SaveLoadState state, const GameInfoStateData& cloud,
                               const GameInfoStateData& local) {
    if (state != SaveLoadState::Success || cloud.IsNew) return false;
    if (cloud.SystemData.Guid == local.SystemData.Guid)
        return Game::Core::Saving::PlayedLater(cloud, local);
    const auto& cloudPrestige = cloud.Island.Prestige;
    const auto& localPrestige = local.Island.Prestige;
    // For two identities, a cloud AccumulatedLevel of 12 beats a local 11 whatever the Progress;
    // at 12 each, Progress 300 beats 200. A full tie goes to the local record.
    if (cloudPrestige.AccumulatedLevel != localPrestige.AccumulatedLevel)
        return cloudPrestige.AccumulatedLevel > localPrestige.AccumulatedLevel;
    return cloudPrestige.Progress > localPrestige.Progress;
}

void MobileSaveLoad::FinishLoad(SaveLoadState state, const std::string& cloudText, GameInfoStateData local) {
    if (!_gameInfo) {
        EndLoad();
        return;
    }
    std::optional<GameInfoStateData> cloud;
    if (state == SaveLoadState::Success) {
        try {
            cloud = _saveDataConvertor.Convert(cloudText);
        } catch (const std::exception& e) {
            Engine::Debug::LogWarning(std::string("MobileSaveLoad: the cloud copy cannot be read (") +
                                      e.what() + "); the local save is used");
        }
    }
    using Kind = Candidate::Kind;
    candidates_.clear();
    keptAside_.clear();
    if (cloud && CloudWins(state, *cloud, local)) candidates_.push_back({Kind::Cloud, std::move(*cloud), {}});
    const bool localIsNew = local.IsNew;
    // Either branch ends with a new game, so the queue is not empty when BuildFront runs and there
    // is a last resort.
    if (localIsNew) {
        candidates_.push_back({Kind::NewGame, std::move(local), {}});
    } else {
        candidates_.push_back({Kind::ChosenLocal, std::move(local), _saveOnMedia->LoadedFileName()});
        if (_saveOnMedia->PassedOver())
            candidates_.push_back(
                {Kind::OtherLocal, *_saveOnMedia->PassedOver(), _saveOnMedia->PassedOverFileName()});
        candidates_.push_back({Kind::NewGame, Game::Core::Saving::StartingSavedData().GetData(), {}});
    }
    // Both events are connected before BuildFront, because Init can fail before it returns.
    buildFailed_ = _gameInfo->BuildFailed().Subscribe([this] { OnBuildFailed(); });
    loaded_ = _gameInfo->Loaded().Subscribe([this] { EndLoad(); });
    BuildFront();
}

void MobileSaveLoad::LogStart(const std::string& source, const GameInfoStateData& record) {
    // One line per run says which copy the game goes on from.
    if (source.empty())
        Engine::Debug::Log("MobileSaveLoad: starting a new game");
    else
        Engine::Debug::Log("MobileSaveLoad: continuing from " + source + ", " +
                           std::to_string(record.SystemData.TotalPlayTime) + " s played");
}

void MobileSaveLoad::BuildFront() {
    const Candidate& next = candidates_.front();
    switch (next.kind) {
        case Candidate::Kind::Cloud: LogStart("the cloud copy", next.record); break;
        case Candidate::Kind::ChosenLocal: LogStart(next.fileName, next.record); break;
        case Candidate::Kind::OtherLocal:
            // The choice may have overwritten that file with the failed record: put the game back first.
            try {
                _saveOnMedia->RestorePassedOver();
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string("MobileSaveLoad: the other copy could not be put back: ") +
                                        e.what());
            }
            Engine::Debug::LogWarning("MobileSaveLoad: trying the other copy");
            LogStart(next.fileName, next.record);
            break;
        case Candidate::Kind::NewGame: LogStart(std::string(), next.record); break;
    }
    // The build's first group runs within Init; a failure there comes back through OnBuildFailed.
    const GameInfoStateData record = next.record;
    // Init gets the copy because a failure inside it reaches OnBuildFailed, which removes the
    // front candidate and may call BuildFront again; next may no longer refer to a live record by
    // then.
    _gameInfo->Init(record);
}

void MobileSaveLoad::KeepAside(const std::string& fileName) {
    // Cloud and new-game candidates have no file name. The set lets a file through once per load,
    // so the calls for both files in OnBuildFailed do not repeat a copy already kept.
    if (fileName.empty() || !keptAside_.insert(fileName).second) return;
    const Game::Core::Saving::SaveFileStore files;
    if (const std::optional<std::string> text = files.ReadText(fileName))
        files.KeepBrokenCopy(fileName, *text, "its record cannot be built");
}

void MobileSaveLoad::OnBuildFailed() {
    if (!_gameInfo || candidates_.empty()) return;
    if (_gameInfo->LastBuildFailedOnAsset()) {
        // Every record would fail the same way: the saves stay as they are.
        Engine::Debug::LogError(
            "MobileSaveLoad: a game asset is broken; the saves are left untouched and no game starts");
        EndLoad();
        return;
    }
    const Candidate failed = std::move(candidates_.front());
    candidates_.pop_front();
    if (candidates_.empty()) {
        Engine::Debug::LogError("MobileSaveLoad: not even a new game can be built; the model stays unloaded");
        EndLoad();
        return;
    }
    KeepAside(failed.fileName);
    if (failed.kind == Candidate::Kind::Cloud)
        Engine::Debug::LogWarning("MobileSaveLoad: the cloud copy cannot be built; the local save is used");
    // With ChosenLocal failed and only NewGame left, both local files are kept. A failed cloud
    // copy directly before NewGame means the local load gave no game, so this step is passed over.
    if (candidates_.front().kind == Candidate::Kind::NewGame && failed.kind != Candidate::Kind::Cloud) {
        // Keep what the files hold before the new game's first save replaces them.
        KeepAside(_saveOnMedia->FileName());
        KeepAside(_saveOnMedia->BackupFileName());
        Engine::Debug::LogWarning("MobileSaveLoad: no copy left to continue from");
    }
    BuildFront();
}

void MobileSaveLoad::EndLoad() {
    // With the flag cleared, LoadData may start again if GameInfo is still not loaded.
    // _saveOnMedia stays set, so Save keeps working after the load.
    isLoading_ = false;
    candidates_.clear();
    buildFailed_.Disconnect();
    loaded_.Disconnect();
}

void MobileSaveLoad::Save(const GameInfoStateData& data) {
    if (!_saveOnMedia) return;  // nothing is written before the load
    if (_cloudSave) _cloudSave->Save(Engine::ToJsonText(data));
    std::shared_ptr<Game::SaveOnMedia> store = _saveOnMedia;
    // The job owns copies of the record and the store pointer, so it needs neither the caller's
    // data nor this driver's members when it runs.
    Write([store = std::move(store), data] { store->SaveBackup(data); });
}

}  // namespace MobilePlatform::Saving
