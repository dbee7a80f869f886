/*
 * Checks that two store types working on the same file share one order of operations, using
 * delayed writes to expose any overlap. Each test gets a file named after itself, removed before
 * and after.
 */
#include "framework/library/FileSaveLoad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/data/FileIO.h"
#include "framework/storage/FileSaveLoad.h"

// The twin's own behaviour; what it shares with the saving store is tested over
// both store types beside the saving store's tests.
namespace {

using PelmLibrary::FileSaveLoad;

class LibraryFileSaveLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        name = std::string("library-store-") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
        Engine::FileIO::Remove(store.GetPath(name));
    }
    void TearDown() override {
        // The hook goes first so that remaining writes are not delayed. The file is removed only
        // after the stores are idle, since a late write would create it again.
        Engine::FileIO::SetWriteHookForTests({});
        EXPECT_TRUE(Pelm::Saving::FileSaveLoad::WaitForIdle());
        Engine::MainThread::Pump();
        Engine::FileIO::Remove(store.GetPath(name));
    }
    template <class T>
    static void Await(const Engine::Task<T>& task) {
        // Completion is waited for on the main thread with a limit, so a stuck task fails the
        // test.
        ASSERT_TRUE(Engine::MainThread::RunUntil([&] { return task.IsCompleted(); }, 10));
    }

    FileSaveLoad store;
    std::string name;
};

TEST_F(LibraryFileSaveLoadTest, OperationsOfBothStoresOnOneFileRunInTheOrderAsked) {
    Pelm::Saving::FileSaveLoad other;
    // The delay keeps the first write busy while the second save and the read are requested.
    Engine::FileIO::SetWriteHookForTests([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    const auto first = other.SaveAsync("first", name);
    const auto second = store.SaveAsync("second", name);
    EXPECT_EQ(store.Load(name), "second") << "the read waits for both writes";
    Await(first);
    Await(second);
}

}  // namespace
