// A save text nested far deeper than any record is damaged: the other copy is used.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "game/model/ModelFixture.h"
#include "game/model/saving/LocalFileStorage.h"

namespace {

using Game::Core::Saving::LocalFileStorage;
using Game::Data::GameInfoStateData;

// Gold 100 and 200 mark which of the two files a game came from.
constexpr const char* kMain = "saved.data.pelm";
constexpr const char* kBackup = "saved.data_backup.pelm";

class DeepSave : public IsleTest::ModelTest {
protected:
    // The record's text with a value nested `depth` deep under a key the record does not have.
    static void WriteDeep(const std::string& name, const GameInfoStateData& record, std::size_t depth) {
        // Inserting at index 1 puts the key just after the opening brace, and the trailing comma
        // joins it to the record's own keys. Depth 2 gives {"Deep":[[]],"IsNew":... so the text
        // stays valid JSON at any depth.
        std::string text = Engine::ToJsonText(record);
        text.insert(1, "\"Deep\":" + std::string(depth, '[') + std::string(depth, ']') + ",");
        // Encrypted, so the nesting is the one thing that sets this file apart from an ordinary
        // save.
        Engine::FileIO::WriteAllTextAtomic(DataPath(name), AesEncryption::Encrypt(text));
    }
};

TEST_F(DeepSave, ADeeplyNestedMainIsKeptAsideAndTheBackupUsed) {
    for (const std::size_t depth : {std::size_t{600}, std::size_t{100000}}) {
        SCOPED_TRACE(depth);
        RemoveSaveFiles();
        WriteDeep(kMain, Played("a", 9, 100), depth);
        // The backup has the earlier date, 5 against 9, so a readable main would win with 100.
        // Getting 200 proves main was refused.
        WriteRecord(kBackup, Played("a", 5, 200));
        Engine::LogCapture log;
        LocalFileStorage storage;
        const GameInfoStateData chosen = storage.Load();
        // The file work has to finish and the main thread has to be pumped before the broken
        // copies are counted.
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        Engine::MainThread::Pump();
        EXPECT_DOUBLE_EQ(chosen.Currency.Gold.ToDouble(), 200);
        EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 1);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    }
}

TEST_F(DeepSave, NestingTheGameCouldWriteIsRead) {
    // At depth 100 the unknown key is skipped and main wins on its later date.
    WriteDeep(kMain, Played("a", 9, 100), 100);
    WriteRecord(kBackup, Played("a", 5, 200));
    LocalFileStorage storage;
    EXPECT_DOUBLE_EQ(storage.Load().Currency.Gold.ToDouble(), 100);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    Engine::MainThread::Pump();
    EXPECT_EQ(CountFilesStartingWith(std::string(kMain) + ".broken-"), 0);
}

}  // namespace
