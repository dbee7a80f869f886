#include "framework/storage/FileSaveLoad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"

namespace {

using Pelm::Saving::FileSaveLoad;

class FileStore : public ::testing::Test {
protected:
    void SetUp() override {
        name = std::string("store-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        Clean();
    }
    void TearDown() override {
        Engine::FileIO::SetWriteHookForTests({});
        EXPECT_TRUE(FileSaveLoad::WaitForIdleForTests());
        Engine::MainThread::Pump();
        Clean();
    }
    void Clean() {
        Engine::FileIO::Remove(store.GetPath(name));
        Engine::FileIO::Remove(Engine::FileIO::TemporaryPathFor(store.GetPath(name)));
    }
    template <class T>
    static void Await(const Engine::Task<T>& task) {
        ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return task.IsCompleted(); }, 10));
    }
    std::string Raw() const { return Engine::FileIO::ReadAllText(store.GetPath(name)).value_or("<none>"); }

    FileSaveLoad store;
    std::string name;
};

TEST_F(FileStore, PathIsTheDataDirectorySlashName) {
    EXPECT_EQ(store.GetPath("a.pelm"), Engine::Paths::PersistentDataPath() + "/a.pelm");
}

TEST_F(FileStore, MissingFileIsNullAtOnce) {
    EXPECT_EQ(store.Load(name), std::nullopt);
    const auto task = store.LoadAsync(name);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::nullopt);
}

TEST_F(FileStore, TextRoundTripsExactlyAndOverwriteLeavesOnlyTheNewText) {
    store.Save("a much longer old text than the new one", name);
    const std::string text = "kurz \xC3\xA4\xE2\x82\xAC";
    store.Save(text, name);
    EXPECT_EQ(store.Load(name), text);
    EXPECT_EQ(Raw(), text);  // no byte-order mark written
}

TEST_F(FileStore, LeadingByteOrderMarkIsDropped) {
    Engine::FileIO::WriteAllTextAtomic(store.GetPath(name), "\xEF\xBB\xBF{}\xEF\xBB\xBF");
    EXPECT_EQ(store.Load(name), "{}\xEF\xBB\xBF");
    const auto task = store.LoadAsync(name);
    Await(task);
    EXPECT_EQ(task.Result(), "{}\xEF\xBB\xBF");
}

TEST_F(FileStore, AsyncWriteThenAsyncReadRoundTrip) {
    const auto write = store.SaveAsync("async text", name);
    const auto read = store.LoadAsync(name);  // queued behind the write, so not answered as missing
    Await(read);
    ASSERT_TRUE(write.IsCompleted());
    EXPECT_FALSE(write.IsFaulted());
    EXPECT_EQ(read.Result(), "async text");
}

TEST_F(FileStore, ReadWaitsForTheWriteInFlight) {
    store.Save("old", name);
    std::atomic<bool> writing{false};
    Engine::FileIO::SetWriteHookForTests([&] {
        writing = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    const auto write = store.SaveAsync("new", name);
    while (!writing) std::this_thread::yield();
    EXPECT_EQ(store.Load(name), "new");
    Await(write);
}

TEST_F(FileStore, OperationsOnOneFileRunInTheOrderAsked) {
    Engine::FileIO::SetWriteHookForTests([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    const auto first = store.SaveAsync("first", name);
    const auto second = store.SaveAsync("second", name);
    store.Save("third", name);  // waits for both
    EXPECT_TRUE(FileSaveLoad::WaitForIdleForTests());
    EXPECT_EQ(Raw(), "third");
    const auto fourth = store.SaveAsync("fourth", name);
    const auto read = store.LoadAsync(name);
    Await(read);
    EXPECT_EQ(read.Result(), "fourth");
    Await(first);
    Await(second);
    Await(fourth);
}

TEST_F(FileStore, TornWriteLeavesTheOldFileWhole) {
    store.Save("old text", name);
    Engine::FileIO::SetWriteHookForTests([] { throw std::runtime_error("power cut"); });
    EXPECT_THROW(store.Save("new text that never lands", name), std::runtime_error);
    const auto task = store.SaveAsync("async text that never lands", name);
    Await(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    Engine::FileIO::SetWriteHookForTests({});
    EXPECT_EQ(store.Load(name), "old text");
    EXPECT_FALSE(Engine::FileIO::Exists(Engine::FileIO::TemporaryPathFor(store.GetPath(name))));
}

TEST_F(FileStore, HalfWrittenTemporaryFromACrashIsHarmless) {
    store.Save("old text", name);
    // What a process killed in the middle of a write leaves behind.
    const std::string temporary = Engine::FileIO::TemporaryPathFor(store.GetPath(name));
    Engine::FileIO::WriteAllTextAtomic(temporary + ".x", "new te");
    std::rename((temporary + ".x").c_str(), temporary.c_str());
    EXPECT_EQ(store.Load(name), "old text");
    store.Save("new text", name);
    EXPECT_EQ(store.Load(name), "new text");
}

TEST_F(FileStore, UnreadableFileThrowsOrFaultsTheTask) {
    const std::string directory = "store-directory";
    Engine::FileIO::CreateDirectories(store.GetPath(directory));
    EXPECT_THROW(store.Load(directory), std::runtime_error);
    const auto task = store.LoadAsync(directory);
    Await(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(store.Save("x", directory), std::runtime_error);
    std::filesystem::remove_all(store.GetPath(directory));
}

}  // namespace
