/*
 * Runs one set of checks against two file stores: exact round trips, byte-order marks, the order
 * of queued operations, failed writes and unreadable paths. Each test reaches its file through the
 * store under test and goes around it with Engine::FileIO to plant contents or inspect the bytes
 * on disk. Slow and failing writes come from a write hook that outlives the test body, so TearDown
 * has to clear it. Asynchronous results are awaited by running the main thread, not by blocking
 * it.
 */
#include "framework/storage/FileSaveLoad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "framework/library/FileSaveLoad.h"

namespace {

using Pelm::Saving::FileSaveLoad;

// The saving store and the library's twin, which forwards to it: both must behave alike.
template <class Store>
class FileStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Each store type gets files of its own, so parallel test processes never share one.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string suite = test->test_suite_name();
        // Typed suites have names such as "FileStore/0", and the slash would turn the file name
        // into a path through a directory. "FileStore/0" becomes "FileStore-0".
        for (char& c : suite)
            if (c == '/') c = '-';
        name = "store-" + suite + "-" + test->name() + ".txt";
        Clean();
    }
    // The order matters: the hook goes first so that it cannot slow or break a later test, and the
    // queue runs dry before Clean, or a late write could bring the file back.
    void TearDown() override {
        Engine::FileIO::SetWriteHookForTests({});
        EXPECT_TRUE(FileSaveLoad::WaitForIdle());
        Engine::MainThread::Pump();
        Clean();
    }
    // The temporary goes as well, because an interrupted write can leave one beside the target.
    void Clean() {
        Engine::FileIO::Remove(store.GetPath(name));
        Engine::FileIO::Remove(Engine::FileIO::TemporaryPathFor(store.GetPath(name)));
    }
    // Keeps the main thread running until the task is done; a faulted task counts as completed
    // too. On a timeout the assertion leaves only this helper, and the calling test carries on.
    template <class T>
    static void Await(const Engine::Task<T>& task) {
        ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return task.IsCompleted(); }, 10));
    }
    std::string Raw() const { return Engine::FileIO::ReadAllText(store.GetPath(name)).value_or("<none>"); }

    Store store;
    std::string name;
};

using Stores = ::testing::Types<Pelm::Saving::FileSaveLoad, PelmLibrary::FileSaveLoad>;
TYPED_TEST_SUITE(FileStore, Stores);

TYPED_TEST(FileStore, PathIsTheDataDirectorySlashName) {
    EXPECT_EQ(this->store.GetPath("a.pelm"), Engine::Paths::PersistentDataPath() + "/a.pelm");
}

// Nothing runs the main thread between the call and the check, so the task for a missing file must
// come back already completed. The answer is nullopt, not an empty text.
TYPED_TEST(FileStore, MissingFileIsNullAtOnce) {
    EXPECT_EQ(this->store.Load(this->name), std::nullopt);
    const auto task = this->store.LoadAsync(this->name);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::nullopt);
}

TYPED_TEST(FileStore, TextRoundTripsExactlyAndOverwriteLeavesOnlyTheNewText) {
    // The longer text goes first: an overwrite that failed to cut the file would leave its tail
    // behind the new text.
    this->store.Save("a much longer old text than the new one", this->name);
    // Holds a two-byte and a three-byte UTF-8 character, so any re-encoding on the way would show.
    const std::string text = "kurz \xC3\xA4\xE2\x82\xAC";
    this->store.Save(text, this->name);
    EXPECT_EQ(this->store.Load(this->name), text);
    EXPECT_EQ(this->Raw(), text);  // no byte-order mark written
}

// The mark is dropped only at the very start; the second one is content and stays. The file is
// planted through FileIO because Save writes no mark.
TYPED_TEST(FileStore, LeadingByteOrderMarkIsDropped) {
    Engine::FileIO::WriteAllTextAtomic(this->store.GetPath(this->name), "\xEF\xBB\xBF{}\xEF\xBB\xBF");
    EXPECT_EQ(this->store.Load(this->name), "{}\xEF\xBB\xBF");
    const auto task = this->store.LoadAsync(this->name);
    this->Await(task);
    EXPECT_EQ(task.Result(), "{}\xEF\xBB\xBF");
}

TYPED_TEST(FileStore, AsyncWriteThenAsyncReadRoundTrip) {
    const auto write = this->store.SaveAsync("async text", this->name);
    const auto read =
        this->store.LoadAsync(this->name);  // queued behind the write, so not answered as missing
    this->Await(read);
    // No separate wait is needed: the read was queued behind the write, so its completion means
    // the write is done.
    ASSERT_TRUE(write.IsCompleted());
    EXPECT_FALSE(write.IsFaulted());
    EXPECT_EQ(read.Result(), "async text");
}

TYPED_TEST(FileStore, ReadWaitsForTheWriteInFlight) {
    this->store.Save("old", this->name);
    // Atomic because the hook sets it on the thread that writes while the test thread polls it.
    std::atomic<bool> writing{false};
    Engine::FileIO::SetWriteHookForTests([&] {
        writing = true;
        // Holds the write open long enough that a Load which did not wait would still find "old".
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    // The loop below goes on only once the write has begun, so Load meets a write in flight and
    // not one still in the queue.
    const auto write = this->store.SaveAsync("new", this->name);
    while (!writing) std::this_thread::yield();
    EXPECT_EQ(this->store.Load(this->name), "new");
    this->Await(write);
}

TYPED_TEST(FileStore, OperationsOnOneFileRunInTheOrderAsked) {
    // Slow writes make the operations pile up. If the blocking Save overtook the queue, "first" or
    // "second" would end up on disk instead of "third".
    Engine::FileIO::SetWriteHookForTests([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    const auto first = this->store.SaveAsync("first", this->name);
    const auto second = this->store.SaveAsync("second", this->name);
    this->store.Save("third", this->name);  // waits for both
    EXPECT_TRUE(FileSaveLoad::WaitForIdle());
    EXPECT_EQ(this->Raw(), "third");
    const auto fourth = this->store.SaveAsync("fourth", this->name);
    const auto read = this->store.LoadAsync(this->name);
    this->Await(read);
    EXPECT_EQ(read.Result(), "fourth");
    this->Await(first);
    this->Await(second);
    this->Await(fourth);
}

// The same failure surfaces in two ways: Save throws it to its caller, while SaveAsync keeps it in
// the task until Result is asked for. Either way the old text survives and no temporary is left.
TYPED_TEST(FileStore, TornWriteLeavesTheOldFileWhole) {
    this->store.Save("old text", this->name);
    Engine::FileIO::SetWriteHookForTests([] { throw std::runtime_error("power cut"); });
    EXPECT_THROW(this->store.Save("new text that never lands", this->name), std::runtime_error);
    const auto task = this->store.SaveAsync("async text that never lands", this->name);
    this->Await(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
    Engine::FileIO::SetWriteHookForTests({});
    EXPECT_EQ(this->store.Load(this->name), "old text");
    EXPECT_FALSE(Engine::FileIO::Exists(Engine::FileIO::TemporaryPathFor(this->store.GetPath(this->name))));
}

TYPED_TEST(FileStore, HalfWrittenTemporaryFromACrashIsHarmless) {
    this->store.Save("old text", this->name);
    // What a process killed in the middle of a write leaves behind.
    const std::string temporary = Engine::FileIO::TemporaryPathFor(this->store.GetPath(this->name));
    // Written under a further name and then renamed, so the partial text ends up at exactly the
    // path the next write uses for its own temporary.
    Engine::FileIO::WriteAllTextAtomic(temporary + ".x", "new te");
    std::rename((temporary + ".x").c_str(), temporary.c_str());
    EXPECT_EQ(this->store.Load(this->name), "old text");
    this->store.Save("new text", this->name);
    EXPECT_EQ(this->store.Load(this->name), "new text");
}

// A directory stands where the file should be. It exists but cannot be read as text, which must
// count as an error and not as a missing file.
TYPED_TEST(FileStore, UnreadableFileThrowsOrFaultsTheTask) {
    const std::string directory = "store-directory";
    Engine::FileIO::CreateDirectories(this->store.GetPath(directory));
    EXPECT_THROW(this->store.Load(directory), std::runtime_error);
    const auto task = this->store.LoadAsync(directory);
    this->Await(task);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(this->store.Save("x", directory), std::runtime_error);
    // TearDown only knows the file called name, so the directory is removed here.
    std::filesystem::remove_all(this->store.GetPath(directory));
}

}  // namespace
