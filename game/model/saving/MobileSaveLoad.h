// The phone's save driver: waits for the play-services sign-in until it has
// answered, asks the cloud store for its copy, loads the local "SavedGame.pelm"
// and "SavedGame_backup.pelm", picks between the cloud copy and the local
// record and builds the model. Every save is offered to the cloud store and
// then written locally by the write rule.
//
// Unlike the base driver it loads only when LoadData is called (by the boot,
// or by the game scene started on its own), and only once: a call while a
// load runs is ignored. A cloud text that cannot be read counts as no cloud
// copy. The records to go on from are tried in order (the cloud copy when it
// wins, the chosen local one, the other local one when it holds a game of its
// own, a new game); one whose build fails gives way to the next, its file
// kept aside.
#pragma once

#include <deque>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/common/Event.h"
#include "framework/services/playservices/GooglePlayServices.h"
#include "framework/storage/ICloudSaveLoad.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/SaveDataConvertor.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/saving/SaveOnMedia.h"

namespace Game {
class GameInfo;
}

namespace MobilePlatform::Saving {

class MobileSaveLoad : public Game::Core::Saving::SaveLoad {
public:
    static constexpr const char* _fileName = "SavedGame";
    // The sign-in is looked at this often, a second apart, until it has answered.
    static constexpr int PlayServicesChecks = 5;
    static constexpr double PlayServicesCheckInterval = 1.0;

    void LoadData() override;
    void OnCloudSaveLoaded(Pelm::Saving::SaveLoadState state, const std::string& cloudStringData);
    void Save(const Game::Data::GameInfoStateData& data) override;

    // The cloud copy wins only when the cloud answered Success with a played
    // game that is newer (same identity) or further on (another identity).
    static bool CloudWins(Pelm::Saving::SaveLoadState state, const Game::Data::GameInfoStateData& cloud,
                          const Game::Data::GameInfoStateData& local);

    bool IsLoading() const { return isLoading_; }

    // Scene setup.
    void SetPlayServices(Pelm::PlayServices::GooglePlayServices* playServices);
    void SetGameInfo(Game::GameInfo* gameInfo);

protected:
    void OnAwake() override {}

private:
    // A record the load may go on from, in the order they are tried.
    struct Candidate {
        enum class Kind { Cloud, ChosenLocal, OtherLocal, NewGame };
        Kind kind;
        Game::Data::GameInfoStateData record;
        std::string fileName;  // the local file it was read from; empty for the others
    };

    Engine::Routine LoadAsync();
    bool PlayServicesAnswered() const;
    void RequestCloudSave();
    void FinishLoad(Pelm::Saving::SaveLoadState state, const std::string& cloudText,
                    Game::Data::GameInfoStateData local);
    // Builds the candidate in front.
    void BuildFront();
    void OnBuildFailed();
    // Keeps the file's text beside it, once per load.
    void KeepAside(const std::string& fileName);
    void EndLoad();
    static void LogStart(const std::string& source, const Game::Data::GameInfoStateData& record);

    Engine::Ref<Pelm::PlayServices::GooglePlayServices> _playServices;
    // Shared with the load and the writes in flight: the store must outlive its tasks.
    std::shared_ptr<Game::SaveOnMedia> _saveOnMedia;
    Pelm::Saving::ICloudSaveLoad* _cloudSave = nullptr;
    Game::SaveDataConvertor _saveDataConvertor;
    Engine::Ref<Game::GameInfo> _gameInfo;

    bool isLoading_ = false;
    std::deque<Candidate> candidates_;
    std::set<std::string> keptAside_;
    Pelm::ScopedConnection cloudLoaded_;
    Pelm::ScopedConnection buildFailed_;
    Pelm::ScopedConnection loaded_;
};

}  // namespace MobilePlatform::Saving
