/*
 * Checks the typed store, which turns a record into JSON, encrypts it and keeps the result as a
 * text file, then takes the same way back. A plain file store on the same name lets the tests
 * inspect and plant raw contents. Content that fails at any tested stage of loading gives a
 * default record instead of an error.
 */
#include "framework/storage/LocalSaveLoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"

namespace LocalSaveLoadTestRecords {
struct Sample {
    int Id = 0;
    std::string Name;
    std::vector<double> Values;
};
// The order given here is the order of the keys in the JSON that the cipher test expects.
ISLE_RECORD(Sample, Id, Name, Values);
}  // namespace LocalSaveLoadTestRecords

namespace {

using LocalSaveLoadTestRecords::Sample;
using Pelm::Saving::FileSaveLoad;
using Pelm::Saving::LocalSaveLoad;

class TypedStore : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_TRUE(FileSaveLoad::WaitForIdle());
        Engine::MainThread::Pump();
        Engine::FileIO::Remove(files.GetPath("typed.pelm"));
    }
    FileSaveLoad files;
    LocalSaveLoad<Sample> store{"typed.pelm"};
};

// Comparing the file with a fresh encryption works only because equal text encrypts to equal
// output. The whole number 2 is written as 2.0.
TEST_F(TypedStore, RecordRoundTripsThroughTheCipher) {
    store.Save(Sample{7, "seven", {1.5, 2}});
    const Sample back = store.Load();
    EXPECT_EQ(back.Id, 7);
    EXPECT_EQ(back.Name, "seven");
    EXPECT_EQ(back.Values, (std::vector<double>{1.5, 2}));
    // What lies on disk is the cipher text, not the JSON.
    EXPECT_EQ(files.Load("typed.pelm"), AesEncryption::Encrypt(std::string_view(R"({"Id":7,"Name":"seven","Values":[1.5,2.0]})")));
}

TEST_F(TypedStore, MissingUndecipherableOrNonJsonGivesTheZeroRecord) {
    // Each entry gets one stage further before it fails: no file, no base64, no JSON after
    // decryption, and JSON whose Id has the wrong type.
    const std::vector<std::optional<std::string>> contents = {
        std::nullopt, std::string("%%% not base64"), AesEncryption::Encrypt(std::string_view("not json")),
        AesEncryption::Encrypt(std::string_view(R"({"Id":"text"})"))};
    for (const auto& content : contents) {
        SCOPED_TRACE(content.value_or("<missing>"));
        if (content)
            files.Save(*content, "typed.pelm");
        else
            Engine::FileIO::Remove(files.GetPath("typed.pelm"));
        const Sample back = store.Load();
        EXPECT_EQ(back.Id, 0);
        EXPECT_TRUE(back.Name.empty());
    }
}

TEST_F(TypedStore, AsyncRoundTrip) {
    const auto write = store.SaveAsync(Sample{3, "three", {}});
    // Queued behind the write, so once the read completes the write has finished too.
    const auto read = store.LoadAsync();
    ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return read.IsCompleted(); }, 10));
    EXPECT_FALSE(write.IsFaulted());
    EXPECT_EQ(read.Result().Id, 3);
}

}  // namespace
