/*
 * Runs LocalFileStorage against real save files and checks which record it picks, what it leaves
 * in the main and backup files, and which damaged files it keeps aside. Tables of cases describe
 * the files as FileState values; Put() writes them, a new LocalFileStorage loads or saves, and the
 * files are read back. Gold identifies a record throughout: 100 is main, 200 the backup, 7 the
 * data being saved and 30 a new game. The files stay on disk between the cases of a table, so the
 * loops clear them first, and Settle() comes before files are checked after a load.
 */
#include "game/model/saving/LocalFileStorage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/model/ModelFixture.h"

namespace {

using Game::Core::Saving::LocalFileStorage;
using Game::Data::GameInfoStateData;

constexpr const char* kMain = "saved.data.pelm";
constexpr const char* kBackup = "saved.data_backup.pelm";
// File times, in 100 ns.
constexpr std::int64_t kT = 1'000'000'000'000'000;
// 36,000,000,000 steps of 100 ns are 3,600 seconds.
constexpr std::int64_t kHour = 36'000'000'000;
constexpr std::int64_t kDay = 24 * kHour;

// What a save file holds at the start of a case.
struct FileState {
    // Missing means no file at all, while Garbage is a file that exists but holds no record. The
    // storage treats them differently: a garbage file is kept aside and reported.
    enum Kind { Missing, Played, Garbage } kind = Missing;
    std::string guid;
    std::int64_t date = 0;
    double gold = 0;
    // Ten minutes, well above the one second at or below which a record counts as a new game.
    std::int64_t playTime = 600;
    int prestige = 0;
};
FileState None() { return {}; }
// The prestige comes before the play time, so a case that sets the play time has to spell out the
// prestige too: Saved("a", kT, 200, 0, 700).
FileState Saved(std::string guid, std::int64_t date, double gold, int prestige = 0, std::int64_t playTime = 600) {
    return {FileState::Played, std::move(guid), date, gold, playTime, prestige};
}
FileState Garbage() {
    FileState state;
    state.kind = FileState::Garbage;
    return state;
}

class LocalFiles : public IsleTest::ModelTest {
protected:
    // Missing writes nothing and deletes nothing, so a file left by an earlier case would survive.
    // Callers in a loop must call RemoveSaveFiles() first.
    void Put(const std::string& name, const FileState& state) {
        switch (state.kind) {
            case FileState::Missing: break;
            // Written directly instead of through WriteRecord, so the file holds this text and no
            // record.
            case FileState::Garbage: Engine::FileIO::WriteAllTextAtomic(DataPath(name), "%%% damaged %%%"); break;
            case FileState::Played: {
                GameInfoStateData data = Played(state.guid, state.date, state.gold, state.prestige);
                // Played() has no argument here for the play time, so it is set afterwards.
                data.SystemData.TotalPlayTime = state.playTime;
                WriteRecord(name, data);
                break;
            }
        }
    }
    // The gold of the record in a file; -1 when it holds none.
    static double GoldIn(const std::string& name) {
        // A missing file and an unreadable one both give -1, which no case uses as gold.
        const auto record = ReadRecord(name);
        return record ? record->Currency.Gold.ToDouble() : -1;
    }
    // Waits for the file work first and pumps the main thread second, so that whatever the work
    // handed to the main thread is handled as well.
    static void Settle() {
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        Engine::MainThread::Pump();
    }
};

// The two files before a load, and what the load must return and leave behind.
struct ChoiceCase {
    const char* name;
    FileState main;
    FileState backup;
    double chosenGold;  // 30: a new game
    double backupAfter;  // gold in the backup file after the load; -1 for none
    int brokenMainCopies;
    int brokenBackupCopies;
};

// For one identity the longer play time wins, then the later date, and a tie goes to main. A clock
// set back therefore loses nothing: 700 s dated an hour earlier beats 600 s. With two identities
// main wins and the backup is left as it was, still holding 200.
TEST_F(LocalFiles, LoadChoiceRules) {
    const ChoiceCase cases[] = {
        {"no files: a new game, written to the backup", None(), None(), 30, 30, 0, 0},
        {"backup missing: main, copied to the backup", Saved("a", 5, 100), None(), 100, 100, 0, 0},
        {"main missing: the backup", None(), Saved("a", 5, 200), 200, 200, 0, 0},
        {"one identity, main later: main", Saved("a", 9, 100), Saved("a", 5, 200), 100, 100, 0, 0},
        {"one identity, backup later: the backup", Saved("a", 5, 100), Saved("a", 9, 200), 200, 200, 0, 0},
        {"one identity, a tie: main", Saved("a", 5, 100), Saved("a", 5, 200), 100, 100, 0, 0},
        {"one identity, main played longer after the clock went back an hour: main",
         Saved("a", kT - kHour, 100, 0, 700), Saved("a", kT, 200), 100, 100, 0, 0},
        {"one identity, backup played longer after the clock went back a day: the backup",
         Saved("a", kT, 100), Saved("a", kT - kDay, 200, 0, 700), 200, 200, 0, 0},
        {"two identities: main, whatever the prestige", Saved("a", 1, 100), Saved("b", 9, 200, 50), 100, 200, 0, 0},
        {"main damaged: the backup, and main is kept aside", Garbage(), Saved("a", 5, 200), 200, 200, 1, 0},
        {"backup damaged: main, and the backup is kept aside", Saved("a", 5, 100), Garbage(), 100, 100, 0, 1},
        {"both damaged: a new game, both kept aside", Garbage(), Garbage(), 30, 30, 1, 1},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveSaveFiles();
        Put(kMain, c.main);
        Put(kBackup, c.backup);
        // Started after the files are written, so it counts what the load reports and nothing from
        // the setup.
        Engine::LogCapture log;
        LocalFileStorage storage;
        const GameInfoStateData chosen = storage.Load();
        Settle();
        EXPECT_DOUBLE_EQ(chosen.Currency.Gold.ToDouble(), c.chosenGold);
        // No saved record in the table holds 30 gold, so 30 can stand for a new game.
        EXPECT_EQ(chosen.IsNew, c.chosenGold == 30);
        EXPECT_DOUBLE_EQ(GoldIn(kBackup), c.backupAfter);
        EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), c.brokenMainCopies);
        EXPECT_EQ(CountFilesStartingWith(std::string(kBackup) + ".broken-"), c.brokenBackupCopies);
        // One error for each file kept aside; with both damaged that makes two.
        EXPECT_EQ(log.Count(Engine::LogType::Error), static_cast<std::size_t>(c.brokenMainCopies + c.brokenBackupCopies));
    }
}

TEST_F(LocalFiles, ARecordWithASecondOrLessOfPlayIsANewGame) {
    // Zero and one are the values up to and including the limit. A record at either is passed
    // over, although it can be read.
    for (const std::int64_t playTime : {0, 1}) {
        SCOPED_TRACE(playTime);
        RemoveSaveFiles();
        FileState main = Saved("a", 5, 100);
        main.playTime = playTime;
        Put(kMain, main);
        LocalFileStorage storage;
        const GameInfoStateData chosen = storage.Load();
        EXPECT_TRUE(chosen.IsNew);
        // The new game gets an identity of its own and does not take over the one in the file.
        EXPECT_NE(chosen.SystemData.Guid, "a");
        Settle();
        EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 0);  // not damaged, only unplayed
    }
}

TEST_F(LocalFiles, AsyncLoadChoosesAlike) {
    Put(kMain, Saved("a", 5, 100));
    Put(kBackup, Saved("a", 9, 200));
    LocalFileStorage storage;
    const auto task = storage.LoadAsync();
    // Pumps the main thread until the task is done, with a limit so that a load that never
    // completes fails the test instead of hanging it.
    ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return task.IsCompleted(); }, 10));
    // Play times are equal, so the backup's date of 9 beats main's 5, just as in the direct load.
    EXPECT_DOUBLE_EQ(task.Result().Currency.Gold.ToDouble(), 200);
}

// The backup before a save, the record being saved, and the gold both files must hold afterwards.
// The last two fields have defaults so that rows about dates alone can leave them out.
struct WriteCase {
    const char* name;
    FileState backup;
    std::int64_t dataDate;
    bool dataIsNew;
    double mainAfter;
    double backupAfter;
    std::int64_t dataPlayTime = 600;
    const char* dataGuid = "a";
};

// A save first compares the data with the backup. For one identity the longer play time decides
// and then the date, with a tie going to the data. For another identity the date alone decides: a
// backup with 10 s of play beats data with 9,000 s because it is dated an hour later. When the
// backup wins, it is written over main and the data is not stored.
TEST_F(LocalFiles, WriteRule) {
    Engine::LogCapture log;  // the damaged backup is reported
    const WriteCase cases[] = {
        {"no backup: both files", None(), 10, false, 7, 7},
        {"older backup: both files", Saved("a", 5, 200), 10, false, 7, 7},
        {"a tie: both files", Saved("a", 10, 200), 10, false, 7, 7},
        {"later backup (clock set back): the backup over main", Saved("a", 20, 200), 10, false, 200, 200},
        {"a new record never beats a game", Saved("a", 5, 200), 10, true, 200, 200},
        {"damaged backup: both files, the backup kept aside", Garbage(), 10, false, 7, 7},
        {"clock set back an hour, played on: both files", Saved("a", kT, 200), kT - kHour, false, 7, 7, 601},
        {"clock set back a day, played on: both files", Saved("a", kT, 200), kT - kDay, false, 7, 7, 700},
        {"backup played longer though dated earlier: the backup over main", Saved("a", kT - kDay, 200, 0, 700),
         kT, false, 200, 200},
        {"another game's later backup: the backup over main", Saved("b", kT, 200, 0, 10), kT - kHour, false, 200,
         200, 9000},
        {"another game's older backup: both files", Saved("b", kT - kHour, 200, 0, 9000), kT, false, 7, 7, 10},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveSaveFiles();
        // Main starts with 1 gold, a value no row expects, so a save that left main untouched
        // would show up.
        Put(kMain, Saved("a", 1, 1));
        Put(kBackup, c.backup);
        GameInfoStateData data = Played(c.dataGuid, c.dataDate, 7);
        // A new record loses to a played backup even with the later date, 10 against 5.
        data.IsNew = c.dataIsNew;
        data.SystemData.TotalPlayTime = c.dataPlayTime;
        LocalFileStorage storage;
        storage.Save(data);
        EXPECT_DOUBLE_EQ(GoldIn(kMain), c.mainAfter);
        EXPECT_DOUBLE_EQ(GoldIn(kBackup), c.backupAfter);
        EXPECT_EQ(CountFilesStartingWith(std::string(kBackup) + ".broken-"), c.backup.kind == FileState::Garbage ? 1 : 0);
    }
}

TEST_F(LocalFiles, AChangedBackupIsReadAgainNotTakenFromMemory) {
    LocalFileStorage storage;
    // Two saves in a row, so the storage has already written the backup itself before the file is
    // changed behind its back.
    storage.Save(Played("a", 10, 7));
    storage.Save(Played("a", 11, 8));
    EXPECT_DOUBLE_EQ(GoldIn(kBackup), 8);
    // Someone else puts a later game into the backup.
    Put(kBackup, Saved("a", 50, 300));
    // The date 12 is later than the 11 this storage last wrote but earlier than the 50 now in the
    // file. A remembered backup would let 9 gold through and destroy the other game.
    storage.Save(Played("a", 12, 9));
    EXPECT_DOUBLE_EQ(GoldIn(kMain), 300);
    EXPECT_DOUBLE_EQ(GoldIn(kBackup), 300);
}

// Candidates come in order of preference, with the chosen copy first and the starting record at
// the end, so a caller whose first record fails has something to go on with.
TEST_F(LocalFiles, FallbackCandidatesAfterTheChoice) {
    const struct {
        const char* name;
        FileState main;
        FileState backup;
        std::vector<double> golds;  // 30: the starting record
    } cases[] = {
        {"two copies", Saved("a", 9, 100), Saved("a", 5, 200), {100, 200, 30}},
        {"one copy", Saved("a", 9, 100), None(), {100, 30}},
        {"nothing", None(), None(), {30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveSaveFiles();
        Put(kMain, c.main);
        Put(kBackup, c.backup);
        LocalFileStorage storage;
        const auto candidates = storage.LoadCandidates();
        Settle();
        std::vector<double> golds;
        for (const auto& candidate : candidates) golds.push_back(candidate.Record.Currency.Gold.ToDouble());
        EXPECT_EQ(golds, c.golds);
        // The starting record comes from no file, which its empty name shows.
        EXPECT_TRUE(candidates.back().FileName.empty());
    }
    // Two files with the same text are one copy.
    RemoveSaveFiles();
    LocalFileStorage storage;
    storage.Save(Played("a", 10, 7));
    // The one distinct copy plus the starting record.
    EXPECT_EQ(storage.LoadCandidates().size(), 2u);
}

}  // namespace
