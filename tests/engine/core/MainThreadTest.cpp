/*
 * Exercises the queue that carries work to the main thread: Post adds an action from whichever
 * thread calls it, and the action waits until a thread calls Pump or RunUntil. The queue and the
 * mark of the main thread are static state that the tests share, so a test relies on starting with
 * a marked thread and nothing queued. Many posted lambdas hold references to a test's locals, so
 * they have to be pumped or dropped before those locals go away.
 */
#include "engine/core/MainThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

namespace {

using Engine::MainThread;

// The test program marks this thread as the main one, with an empty queue, around every test.
class MainThreadTest : public ::testing::Test {};

TEST_F(MainThreadTest, PumpRunsWhatWasQueuedInOrderAndLeavesNewPostsForTheNextPump) {
    std::vector<int> order;
    // This action posts another while the pump is running it. The first pump gives 1, 2, the
    // second adds 3, and the third finds nothing, so an action that keeps posting itself cannot
    // trap a pump forever.
    MainThread::Post([&] {
        order.push_back(1);
        MainThread::Post([&] { order.push_back(3); });
    });
    MainThread::Post([&] { order.push_back(2); });

    MainThread::Pump();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    MainThread::Pump();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    MainThread::Pump();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(MainThreadTest, AThrowingActionIsLoggedAndTheRestStillRun) {
    Engine::LogCapture log;
    int ran = 0;
    MainThread::Post([] { throw std::runtime_error("boom"); });
    // An int is not a std::exception, so it has no message to log, yet it counts as the second of
    // the two Exception entries and must not escape from Pump.
    MainThread::Post([] { throw 42; });
    MainThread::Post([&] { ++ran; });

    MainThread::Pump();

    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "boom"));
}

TEST_F(MainThreadTest, PostsFromManyThreadsAllRunOnThePumpingThread) {
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    int ran = 0;  // touched only by the pumping thread
    bool allOnMain = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i)
                MainThread::Post([&] {
                    ++ran;
                    allOnMain = allOnMain && MainThread::IsMainThread();
                });
        });
    }
    // Joining first puts all 4 * 500 = 2000 actions in the queue, so the single Pump below has to
    // run every one.
    for (auto& t : threads) t.join();

    MainThread::Pump();

    EXPECT_EQ(ran, kThreads * kEach);
    EXPECT_TRUE(allOnMain);
}

TEST_F(MainThreadTest, TheMainThreadIsTheMarkedOneOrElseTheFirstToPump) {
    EXPECT_TRUE(MainThread::IsMainThread());
    bool otherIsMain = true;
    std::thread([&] { otherIsMain = MainThread::IsMainThread(); }).join();
    EXPECT_FALSE(otherIsMain);

    MainThread::ResetForTests();  // no thread marked: the first to pump takes the role
    EXPECT_FALSE(MainThread::IsMainThread());
    bool pumperIsMain = false;
    std::thread([&] {
        MainThread::Pump();
        pumperIsMain = MainThread::IsMainThread();
    }).join();
    EXPECT_TRUE(pumperIsMain);
    EXPECT_FALSE(MainThread::IsMainThread());
    MainThread::Pump();  // a later pump does not take the role over
    EXPECT_FALSE(MainThread::IsMainThread());
}

TEST_F(MainThreadTest, RunUntilPumpsUntilDoneOrTimesOut) {
    bool done = false;
    std::thread worker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        MainThread::Post([] {});
    });
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // done can be a plain bool because the action that sets it runs on the pumping thread, the
        // same one that evaluates the condition.
        MainThread::Post([&] { done = true; });
    });
    EXPECT_TRUE(MainThread::RunUntil([&] { return done; }, 10.0));
    worker.join();
    poster.join();

    int pumped = 0;
    MainThread::Post([&] { ++pumped; });
    // The condition never holds, so only the time limit ends the wait; the action queued before it
    // still runs, exactly once.
    EXPECT_FALSE(MainThread::RunUntil([] { return false; }, 0.02));
    EXPECT_EQ(pumped, 1);
}

TEST_F(MainThreadTest, ResetDropsQueuedActions) {
    bool ran = false;
    MainThread::Post([&] { ran = true; });
    MainThread::ResetForTests();  // the reset under test
    MainThread::Pump();
    EXPECT_FALSE(ran);
}

}  // namespace
