#include "framework/library/FileSaveLoad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "framework/storage/FileSaveLoad.h"

namespace {

using PelmLibrary::FileSaveLoad;

class LibraryFileSaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        name = std::string("library-store-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        Engine::FileIO::Remove(store.GetPath(name));
    }
    void TearDown() override {
        Engine::FileIO::SetWriteHookForTests({});
        EXPECT_TRUE(Pelm::Saving::FileSaveLoad::WaitForIdleForTests());
        Engine::MainThread::Pump();
        Engine::FileIO::Remove(store.GetPath(name));
    }
    template <class T>
    static void Await(const Engine::Task<T>& task) {
        ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return task.IsCompleted(); }, 10));
    }

    FileSaveLoad store;
    std::string name;
};

TEST_F(LibraryFileSaveLoadTest, PathIsTheDataDirectorySlashName) {
    EXPECT_EQ(store.GetPath("FILENAME"), Engine::Paths::PersistentDataPath() + "/FILENAME");
}

TEST_F(LibraryFileSaveLoadTest, MissingFileIsNullAtOnce) {
    EXPECT_EQ(store.Load(name), std::nullopt);
    const auto task = store.LoadAsync(name);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::nullopt);
}

TEST_F(LibraryFileSaveLoadTest, TextRoundTripsExactlyAndOverwriteLeavesOnlyTheNewText) {
    store.Save("a much longer old text than the new one", name);
    const std::string text = "kurz \xC3\xA4\xE2\x82\xAC";
    store.Save(text, name);
    EXPECT_EQ(store.Load(name), text);
    EXPECT_EQ(Engine::FileIO::ReadAllText(store.GetPath(name)), text) << "no byte-order mark written";

    Engine::FileIO::WriteAllTextAtomic(store.GetPath(name), "\xEF\xBB\xBF{}");
    EXPECT_EQ(store.Load(name), "{}") << "a leading byte-order mark is dropped";
}

TEST_F(LibraryFileSaveLoadTest, AsyncWriteThenAsyncReadRoundTrip) {
    const auto write = store.SaveAsync("async text", name);
    const auto read = store.LoadAsync(name);  // queued behind the write, so not answered as missing
    Await(read);
    ASSERT_TRUE(write.IsCompleted());
    EXPECT_FALSE(write.IsFaulted());
    EXPECT_EQ(read.Result(), "async text");
}

TEST_F(LibraryFileSaveLoadTest, OperationsOfBothStoresOnOneFileRunInTheOrderAsked) {
    Pelm::Saving::FileSaveLoad other;
    Engine::FileIO::SetWriteHookForTests([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    const auto first = other.SaveAsync("first", name);
    const auto second = store.SaveAsync("second", name);
    EXPECT_EQ(store.Load(name), "second") << "the read waits for both writes";
    Await(first);
    Await(second);
}

TEST_F(LibraryFileSaveLoadTest, FailuresThrowOrFaultTheTaskAndKeepTheOldFile) {
    store.Save("old text", name);
    Engine::FileIO::SetWriteHookForTests([] { throw std::runtime_error("power cut"); });
    EXPECT_THROW(store.Save("new text that never lands", name), std::runtime_error);
    const auto task = store.SaveAsync("async text that never lands", name);
    Await(task);
    EXPECT_TRUE(task.IsFaulted());
    Engine::FileIO::SetWriteHookForTests({});
    EXPECT_EQ(store.Load(name), "old text");
}

}  // namespace
