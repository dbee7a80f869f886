// The base save driver, a scene singleton: loads the save at its creation and
// hands the chosen record to GameInfo; writes records through its file storage.
//
// A record that cannot be built is not the end of the game: its text is kept
// beside its file and the build starts again from the other copy, or else
// from the starting record.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/saving/LocalFileStorage.h"
#include "game/model/saving/SaveWriter.h"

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
    // Writes the record by the write rule. A failure throws, or, for a write
    // in the background, comes back through TakeWriteOutcome.
    virtual void Save(const Game::Data::GameInfoStateData& data);

    // Where the drivers write: within Save (the default), or in the background
    // so that no frame waits on the disk (the game's runs).
    static void SetWritesInBackground(bool background) { writesInBackground_ = background; }
    static bool WritesInBackground() { return writesInBackground_; }

    // A background write runs or waits.
    bool IsWriting() const { return writer_.Busy(); }
    void WaitForWrites() { writer_.Wait(); }
    // How the background writes that ended since the last call went: the last
    // one's failure, or an empty text; nullopt when none ended.
    std::optional<std::string> TakeWriteOutcome() { return writer_.TakeOutcome(); }

    const LocalFileStorage& Storage() const { return _localFileStorage; }

protected:
    // Runs a write now (its failure throws) or hands it to the background.
    void Write(std::function<void()> write);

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
    static inline bool writesInBackground_ = false;
    // Last, so that it finishes its writes before the storage goes.
    SaveWriter writer_;
};

}  // namespace Game::Core::Saving
