/*
 * Checks how a main file and its backup are named, chosen between on load and kept in step on
 * save. Two tables hold the rules, and their rows run through both the blocking and the async
 * calls, which must agree. Gold serves as the fingerprint of a record: the amount found afterwards
 * tells which copy won. The files are set up afresh for each pass, because loads and saves change
 * them.
 */
#include "game/model/saving/SaveOnMedia.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "game/model/ModelFixture.h"

namespace {

using Game::Data::GameInfoStateData;

constexpr const char* kMain = "SavedGame.pelm";
constexpr const char* kBackup = "SavedGame_backup.pelm";
// File times, in 100 ns.
constexpr std::int64_t kT = 1'000'000'000'000'000;
// One hour is 3600 s of 10,000,000 units each. Even a day, 864,000,000,000 units, is far less than
// kT, so kT - kDay stays a positive date.
constexpr std::int64_t kHour = 36'000'000'000;
constexpr std::int64_t kDay = 24 * kHour;

class MobileFiles : public IsleTest::ModelTest {
protected:
    // Waits for file work that a load has left running, such as the rewrite of the backup, and
    // then lets the main thread take its results.
    static void Settle() {
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        Engine::MainThread::Pump();
    }
    // Gives -1 when there is no record to read. No row expects that amount, so a missing file
    // fails the comparison instead of crashing the test.
    static double GoldIn(const std::string& name) {
        const auto record = ReadRecord(name);
        return record ? record->Currency.Gold.ToDouble() : -1;
    }
    // Returns an optional so that a row can hold either a record or std::nullopt. The play time
    // defaults to 600 s, equal on both sides, which leaves the date to decide unless a row sets
    // it.
    static std::optional<GameInfoStateData> Rec(const char* guid, std::int64_t date, double gold, int prestige = 0,
                                                std::int64_t playTime = 600) {
        GameInfoStateData data = Played(guid, date, gold, prestige);
        data.SystemData.TotalPlayTime = playTime;
        return data;
    }
};

TEST_F(MobileFiles, NamesComeFromTheBaseName) {
    const Game::SaveOnMedia store("SavedGame");
    EXPECT_EQ(store.FileName(), kMain);
    EXPECT_EQ(store.BackupFileName(), kBackup);
}

// Copies of one identity are ranked by play time first, then by date, and a tie goes to main: 700
// s saved at kT - kHour beats 600 s saved at kT. Copies of two identities are ranked by prestige
// alone, and a tie goes to the backup: prestige 3 against 3 gives 200 even when main has the later
// date and 9000 s of play.
TEST_F(MobileFiles, LoadChoiceRules) {
    const struct {
        const char* name;
        std::optional<GameInfoStateData> main;
        std::optional<GameInfoStateData> backup;
        double chosenGold;
        double backupAfter;
    } cases[] = {
        {"no files: a new game, written to the backup", std::nullopt, std::nullopt, 30, 30},
        {"backup missing: main, copied to the backup", Rec("a", 5, 100), std::nullopt, 100, 100},
        {"main missing: the backup", std::nullopt, Rec("a", 5, 200), 200, 200},
        {"one identity, main later: main", Rec("a", 9, 100), Rec("a", 5, 200), 100, 100},
        {"one identity, backup later: the backup", Rec("a", 5, 100), Rec("a", 9, 200), 200, 200},
        {"one identity, a tie: main", Rec("a", 5, 100), Rec("a", 5, 200), 100, 100},
        {"one identity, main played longer after the clock went back an hour: main",
         Rec("a", kT - kHour, 100, 0, 700), Rec("a", kT, 200, 0, 600), 100, 100},
        {"one identity, backup played longer after the clock went back a day: the backup",
         Rec("a", kT, 100, 0, 600), Rec("a", kT - kDay, 200, 0, 700), 200, 200},
        {"two identities, dates and play time do not count", Rec("a", kT, 100, 3, 9000),
         Rec("b", kT - kDay, 200, 3, 10), 200, 200},
        {"two identities, backup ahead in prestige", Rec("a", 9, 100, 3), Rec("b", 1, 200, 4), 200, 200},
        {"two identities, a prestige tie: the backup", Rec("a", 9, 100, 3), Rec("b", 1, 200, 3), 200, 200},
        {"two identities, main ahead in prestige", Rec("a", 1, 100, 5), Rec("b", 9, 200, 4), 100, 100},
        {"empty identities count as two", Rec("", 9, 100, 0), Rec("", 1, 200, 0), 200, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveSaveFiles();
        if (c.main) WriteRecord(kMain, *c.main);
        if (c.backup) WriteRecord(kBackup, *c.backup);
        const Game::SaveOnMedia store("SavedGame");
        const GameInfoStateData chosen = store.Load();
        // The load may still be rewriting the backup when it returns, so its gold is not read
        // before this.
        Settle();
        EXPECT_DOUBLE_EQ(chosen.Currency.Gold.ToDouble(), c.chosenGold);
        // In every row this equals the chosen gold: whichever copy wins, the backup holds it once
        // the load has settled.
        EXPECT_DOUBLE_EQ(GoldIn(kBackup), c.backupAfter);

        // The blocking load may have changed the backup, so both files are put back before the
        // async load gets the same choice.
        RemoveSaveFiles();
        if (c.main) WriteRecord(kMain, *c.main);
        if (c.backup) WriteRecord(kBackup, *c.backup);
        const auto task = store.LoadAsync();
        // Runs the main thread until the task completes or the limit is reached. It is an ASSERT
        // because the result is read right after.
        ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return task.IsCompleted(); }, 10));
        EXPECT_DOUBLE_EQ(task.Result().Currency.Gold.ToDouble(), c.chosenGold);
        Settle();  // the backup rewrite of this load, before the files are set up again
    }
}

TEST_F(MobileFiles, DamagedMainGivesTheBackupAndIsKeptAside) {
    Engine::LogCapture log;  // the damaged main file is reported
    Engine::FileIO::WriteAllTextAtomic(DataPath(kMain), "not a save");
    WriteRecord(kBackup, Played("a", 5, 200));
    const Game::SaveOnMedia store("SavedGame");
    EXPECT_DOUBLE_EQ(store.Load().Currency.Gold.ToDouble(), 200);
    // Counted without settling first: the damaged file has already been moved when Load returns.
    EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "does not decipher"));
    // The next save finds the backup older and writes both files.
    store.SaveBackup(Played("a", 6, 250));
    EXPECT_DOUBLE_EQ(GoldIn(kMain), 250);
    EXPECT_DOUBLE_EQ(GoldIn(kBackup), 250);
}

// The record being saved has 7 gold, the main file 1 and the backup 200. So 7 and 7 means that
// both files took the new record, while 200 and 200 means that the record was dropped and the
// backup copied over main. For one identity play time decides before the date: 601 s against 600 s
// wins although dated an hour earlier. For another identity the date decides, so 9000 s of play
// lose to a backup dated later. A tie goes to the new record, unlike a load between two
// identities.
TEST_F(MobileFiles, WriteRule) {
    const struct {
        const char* name;
        std::optional<GameInfoStateData> backup;
        std::int64_t dataDate;
        bool dataIsNew;
        double mainAfter;
        double backupAfter;
        // Last in the struct, so rows in which play time plays no part can leave it out.
        std::int64_t dataPlayTime = 600;
    } cases[] = {
        {"no backup: both", std::nullopt, 10, false, 7, 7},
        {"older backup: both", Rec("a", 5, 200), 10, false, 7, 7},
        {"a tie: both", Rec("a", 10, 200), 10, false, 7, 7},
        {"later backup: the backup over main", Rec("a", 20, 200), 10, false, 200, 200},
        {"a new record never beats a game", Rec("a", 5, 200), 10, true, 200, 200},
        {"clock set back an hour, played on: both", Rec("a", kT, 200), kT - kHour, false, 7, 7, 601},
        {"clock set back a day, played on: both", Rec("a", kT, 200), kT - kDay, false, 7, 7, 700},
        {"backup played longer though dated earlier: the backup over main", Rec("a", kT - kDay, 200, 0, 700), kT,
         false, 200, 200, 600},
        {"another game's later backup: the backup over main", Rec("b", kT, 200, 0, 10), kT - kHour, false, 200,
         200, 9000},
        {"another game's older backup: both", Rec("b", kT - kHour, 200, 0, 9000), kT, false, 7, 7, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Game::SaveOnMedia store("SavedGame");
        GameInfoStateData data = Played("a", c.dataDate, 7);
        data.IsNew = c.dataIsNew;
        data.SystemData.TotalPlayTime = c.dataPlayTime;
        for (const bool async : {false, true}) {
            SCOPED_TRACE(async);
            RemoveSaveFiles();
            // Its 1 gold is expected in no row, so a main file that was left untouched is noticed.
            WriteRecord(kMain, Played("a", 1, 1));
            if (c.backup) WriteRecord(kBackup, *c.backup);
            if (async) {
                const auto task = store.SaveBackupAsync(data);
                ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return task.IsCompleted(); }, 10));
                // True also in the rows where the backup wins: the answer says that the writing
                // succeeded, not that this record was kept.
                EXPECT_TRUE(task.Result());
            } else {
                store.SaveBackup(data);
            }
            // Read without settling: both files are finished once SaveBackup returns or its task
            // completes.
            EXPECT_DOUBLE_EQ(GoldIn(kMain), c.mainAfter);
            EXPECT_DOUBLE_EQ(GoldIn(kBackup), c.backupAfter);
        }
    }
}

TEST_F(MobileFiles, SaveWritesMainOnlyAndAFailedAsyncWriteAnswersFalse) {
    Engine::LogCapture log;  // the failed write is reported
    const Game::SaveOnMedia store("SavedGame");
    store.Save(Played("a", 1, 5));
    EXPECT_DOUBLE_EQ(GoldIn(kMain), 5);
    EXPECT_FALSE(Engine::FileIO::Exists(DataPath(kBackup)));
    Engine::FileIO::SetWriteHookForTests([] { throw std::runtime_error("disk full"); });
    // The exception from the hook does not reach the caller. It is logged, and the task completes
    // with false.
    const auto task = store.SaveAsync(Played("a", 2, 6));
    ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return task.IsCompleted(); }, 10));
    // The hook has to stay until the task has completed, since the write may run at any time
    // before that.
    Engine::FileIO::SetWriteHookForTests({});
    EXPECT_FALSE(task.Result());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "disk full"));
    // The failed write has left the earlier record in place, with 5 gold and not 6.
    EXPECT_DOUBLE_EQ(GoldIn(kMain), 5);
}

}  // namespace
