// The late-game record written as the save of a long-played game, main and backup, for the
// benchmarks that boot the game from its files.
#pragma once

#include <string>

#include "bench/support/LateGameRecord.h"
#include "engine/data/FileIO.h"
#include "engine/data/Record.h"
#include "engine/data/RecordWriter.h"
#include "engine/time/Clock.h"
#include "framework/storage/AesEncryption.h"

namespace Bench {

inline void WriteLateGameSave(const std::string& directory) {
    Game::Data::GameInfoStateData data = LateGameRecord();
    // As a save of a long-played game: the driver takes a record of a second's play for a new game.
    data.SystemData.BundleVersionCode = 1;
    data.SystemData.DateSaved = Engine::Clock::Now().ToFileTime();
    data.SystemData.TotalPlayTime = 90 * 24 * 3600;
    data.Settings.FPS = 60;
    const std::string text = AesEncryption::Encrypt(Engine::ToJsonText(data));
    for (const char* name : {"SavedGame.pelm", "SavedGame_backup.pelm"})
        Engine::FileIO::WriteAllTextAtomic(directory + "/" + name, text);
}

}  // namespace Bench
