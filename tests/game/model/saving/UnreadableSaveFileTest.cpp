// A save file that is there but cannot be read at all (here: a folder in its
// place) is moved aside, and the load goes on from the other copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/FileIO.h"
#include "game/model/ModelFixture.h"
#include "game/model/saving/LocalFileStorage.h"

namespace {

using Game::Core::Saving::LocalFileStorage;

constexpr const char* kMain = "saved.data.pelm";
constexpr const char* kBackup = "saved.data_backup.pelm";

class UnreadableSaveFile : public IsleTest::ModelTest {
protected:
    static void MakeUnreadable(const std::string& name) {
        Engine::FileIO::CreateDirectories(DataPath(name) + "/inside");
    }
    static void Settle() {
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        Engine::MainThread::Pump();
    }
};

TEST_F(UnreadableSaveFile, IsMovedAsideAndTheOtherCopyServes) {
    struct Case {
        const char* unreadable;
        const char* readable;
    };
    for (const Case c : {Case{kMain, kBackup}, Case{kBackup, kMain}}) {
        SCOPED_TRACE(c.unreadable);
        RemoveSaveFiles();
        WriteRecord(c.readable, Played("a", 5, 250));
        MakeUnreadable(c.unreadable);

        Engine::LogCapture log;
        const LocalFileStorage storage;
        const auto chosen = storage.Load();
        Settle();

        EXPECT_DOUBLE_EQ(chosen.Currency.Gold.ToDouble(), 250);
        EXPECT_FALSE(chosen.IsNew);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, std::string(c.unreadable) + " cannot be read"));
        EXPECT_EQ(CountFilesStartingWith(std::string(c.unreadable) + ".broken-"), 1);
        // What was moved aside is the folder itself, untouched.
        bool keptWhole = false;
        for (const auto& entry : std::filesystem::directory_iterator(Engine::Paths::PersistentDataPath()))
            if (entry.path().filename().string().starts_with(std::string(c.unreadable) + ".broken-"))
                keptWhole = std::filesystem::exists(entry.path() / "inside");
        EXPECT_TRUE(keptWhole);

        // The next save puts a whole file back in its place.
        auto next = chosen;
        next.SystemData.DateSaved = 9;
        storage.Save(next);
        Settle();
        ASSERT_TRUE(ReadRecord(kMain).has_value());
        ASSERT_TRUE(ReadRecord(kBackup).has_value());
        EXPECT_EQ(ReadRecord(kMain)->SystemData.DateSaved, 9);
        EXPECT_EQ(ReadRecord(kBackup)->SystemData.DateSaved, 9);
    }
}

}  // namespace
