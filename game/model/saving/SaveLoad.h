// The base save driver, a scene singleton: loads the save at its creation and
// hands the chosen record to GameInfo; writes records through its file storage.
//
// A record that cannot be built is not the end of the game: its text is kept
// beside its file and the build starts again from the other copy, or else
// from the starting record.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/LocalFileStorage.h"

namespace Game {
class GameInfo;
}

namespace Game::Core::Saving {

class SaveLoad : public Pelm::Common::SingletonBehaviour<SaveLoad> {
public:
    SaveLoad() = default;

    // Reads the files and starts GameInfo's build with the chosen record. Once
    // the model is loaded or being built it does nothing: one build per run.
    virtual void LoadData();
    // Writes the record by the write rule; the cloud flag is not used here.
    virtual void Save(const Game::Data::GameInfoStateData& data, bool isCloudSavingRequired);

    const LocalFileStorage& Storage() const { return _localFileStorage; }

protected:
    void OnAwake() override { LoadData(); }

private:
    void OnBuildFailed();
    static void LogStart(const LocalFileStorage::Candidate& start);

    Engine::Ref<GameInfo> _gameInfo;
    LocalFileStorage _localFileStorage;
    std::vector<LocalFileStorage::Candidate> candidates_;
    std::size_t current_ = 0;
    Pelm::ScopedConnection buildFailed_;
    Pelm::ScopedConnection loaded_;
};

}  // namespace Game::Core::Saving
