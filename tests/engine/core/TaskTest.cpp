/*
 * Follows tasks from background work to their outcome on the main thread. Work runs on another
 * thread, but its result or exception reaches the task only through the main thread's queue, so a
 * task stays incomplete until someone pumps. Continuations travel the same way and run on the
 * pumping thread. The tests therefore either pump by hand, to look at the state before and after,
 * or wait through Finish. A TaskCompletionSource replaces the background work where a test must
 * choose the moment and the kind of outcome.
 */
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace {

using Engine::MainThread;
using Engine::Task;
using Engine::TaskCompletionSource;

// The test program marks this thread as the main one, with an empty queue, around every test.
class TaskTest : public ::testing::Test {
protected:
    // Pumps on the calling thread until the task completes and returns false if the limit runs out
    // first. Callers wrap it in ASSERT_TRUE, since Result on an unfinished task would throw and
    // hide the real failure.
    template <class T>
    static bool Finish(const Task<T>& task) {
        return MainThread::RunUntil([&] { return task.IsCompleted(); }, 10.0);
    }
};

TEST_F(TaskTest, RunWorksInTheBackgroundAndCompletesOnTheMainThread) {
    const auto mainId = std::this_thread::get_id();
    std::thread::id workerId;
    auto task = Task<int>::Run([&] {
        workerId = std::this_thread::get_id();
        return 42;
    });
    // This holds even if the worker has already returned 42: completion needs a pump, and this
    // thread has not pumped yet.
    EXPECT_FALSE(task.IsCompleted());

    bool continuationOnMain = false;
    int seen = 0;
    // Registered before completion, so it has run by the time Finish returns and needs no further
    // pump.
    task.Then([&](Task<int> t) {
        continuationOnMain = MainThread::IsMainThread();
        seen = t.Result();
    });
    ASSERT_TRUE(Finish(task));

    EXPECT_NE(workerId, mainId);
    EXPECT_TRUE(continuationOnMain);
    EXPECT_EQ(seen, 42);
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, NothingCompletesWithoutAPump) {
    // Atomic because the worker sets it while this thread polls it without pumping.
    std::atomic<bool> worked{false};
    auto task = Task<void>::Run([&] { worked = true; });
    while (!worked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The flag is set inside the work, slightly before the worker can hand over its completion.
    // The extra 5 ms lets that happen, so the check below is about a completion waiting in the
    // queue rather than one still on its way.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(task.IsCompleted());
    ASSERT_TRUE(Finish(task));
    EXPECT_NO_THROW(task.Result());
}

TEST_F(TaskTest, AnExceptionInTheWorkFaultsTheTaskAndResultRethrowsIt) {
    // The explicit return type is needed: a lambda that only throws would be deduced to return
    // void, not std::string.
    auto task = Task<std::string>::Run([]() -> std::string { throw std::out_of_range("no such file"); });
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.IsFaulted());
    // Catching by hand checks both the type and the text, which shows that Result rethrows the
    // work's own exception and not a general one in its place.
    try {
        (void)task.Result();
        FAIL() << "Result did not throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "no such file");
    }
}

TEST_F(TaskTest, ResultBeforeCompletionAndAnEmptyHandleAreProgrammingErrors) {
    // The source is never given an outcome, so its task stays unfinished. Result reports that with
    // a logic_error instead of blocking, which on the main thread would also block the pump it
    // waits for.
    TaskCompletionSource<int> source;
    EXPECT_THROW((void)source.GetTask().Result(), std::logic_error);
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW((void)empty.IsCompleted(), std::logic_error);
}

TEST_F(TaskTest, ThenOnACompletedTaskIsPostedNotRunInline) {
    auto task = Task<int>::FromResult(7);
    EXPECT_TRUE(task.IsCompleted());
    int seen = 0;
    // FromResult is complete without a pump, but the continuation still goes through the queue.
    // Code that follows a call to Then can count on running before the continuation, whether or
    // not the task was already done.
    task.Then([&](Task<int> t) { seen = t.Result(); });
    EXPECT_EQ(seen, 0);
    MainThread::Pump();
    EXPECT_EQ(seen, 7);
}

TEST_F(TaskTest, ContinuationsRunInOrderAndOneThatThrowsDoesNotStopTheOthers) {
    Engine::LogCapture log;
    TaskCompletionSource<int> source;
    auto task = source.GetTask();
    std::vector<int> order;
    task.Then([&](Task<int>) { order.push_back(1); });
    // The exception ends this continuation only: it is logged, the third one still runs, and order
    // becomes 1, 3. The task keeps its result and is not faulted by it.
    task.Then([&](Task<int>) { throw std::runtime_error("bad continuation"); });
    task.Then([&](Task<int>) { order.push_back(3); });
    source.SetResult(5);
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "bad continuation"));
}

TEST_F(TaskTest, CopiesOfAHandleShareOneTask) {
    TaskCompletionSource<std::string> source;
    auto a = source.GetTask();
    auto b = a;
    source.SetResult("done");
    ASSERT_TRUE(Finish(a));
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_EQ(b.Result(), "done");
}

TEST_F(TaskTest, ACompletionSourceSetFromAnotherThreadCompletesAtTheNextPump) {
    TaskCompletionSource<int> source;
    auto task = source.GetTask();
    // The join means SetResult has returned before the next check, so the task is incomplete
    // because of the missing pump and not because of timing.
    std::thread([&] { source.SetResult(3); }).join();
    EXPECT_FALSE(task.IsCompleted());
    MainThread::Pump();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 3);
}

TEST_F(TaskTest, ACompletionSourceTakesOneOutcomeOnly) {
    TaskCompletionSource<int> source;
    source.SetResult(1);
    // The second outcome is refused at the call itself, although the first has not been pumped
    // yet. The source must therefore remember that it was set, apart from whether its task is
    // complete.
    EXPECT_THROW(source.SetResult(2), std::logic_error);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("late"))), std::logic_error);
    MainThread::Pump();
    EXPECT_EQ(source.GetTask().Result(), 1);
}

TEST_F(TaskTest, ACompletionSourceCanFaultItsTask) {
    TaskCompletionSource<void> source;
    auto task = source.GetTask();
    source.SetException(std::make_exception_ptr(std::runtime_error("disk full")));
    MainThread::Pump();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);

    TaskCompletionSource<void> plain;
    // A null exception_ptr cannot be rethrown, so it is refused up front. The refusal does not use
    // up the source: SetResult on the next line still succeeds.
    EXPECT_THROW(plain.SetException(nullptr), std::invalid_argument);
    plain.SetResult();
    MainThread::Pump();
    EXPECT_TRUE(plain.GetTask().IsCompleted());
    EXPECT_FALSE(plain.GetTask().IsFaulted());
}

TEST_F(TaskTest, DelayCompletesOnTheMainThreadAfterTheRealTime) {
    // Taken before Delay starts its own clock, so the time measured here can't come out shorter
    // than the delay itself.
    const auto start = std::chrono::steady_clock::now();
    auto task = Task<void>::Delay(0.03);
    MainThread::Pump();
    // However late that pump came, the task is never done before its time.
    if (task.IsCompleted()) {
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    }
    bool onMain = false;
    task.Then([&](Task<void>) { onMain = MainThread::IsMainThread(); });
    ASSERT_TRUE(Finish(task));
    MainThread::Pump();  // the continuation, posted even on a task done already
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_TRUE(onMain);
}

TEST_F(TaskTest, DelayOfNothingCompletesAtTheNextPump) {
    // Zero, negative and NaN delays all mean no wait, yet completion still comes from a pump and
    // not inside Delay. NaN needs its own case because every ordered comparison with it is false.
    for (double seconds : {0.0, -5.0, std::nan("")}) {
        auto task = Task<void>::Delay(seconds);
        EXPECT_FALSE(task.IsCompleted()) << seconds;
        MainThread::Pump();
        EXPECT_TRUE(task.IsCompleted()) << seconds;
    }
    // An infinite delay is accepted and simply never completes; the pump after it returns as
    // usual.
    auto never = Task<void>::Delay(std::numeric_limits<double>::infinity());
    MainThread::Pump();
    EXPECT_FALSE(never.IsCompleted());
}

TEST_F(TaskTest, ManyTasksAllComplete) {
    std::vector<Task<int>> tasks;
    // i is captured by value because the loop moves on while the work may still be running. The
    // squares differ from task to task, so a result that landed in the wrong task would show up
    // below.
    for (int i = 0; i < 100; ++i) tasks.push_back(Task<int>::Run([i] { return i * i; }));
    ASSERT_TRUE(MainThread::RunUntil(
        [&] {
            for (const auto& t : tasks)
                if (!t.IsCompleted()) return false;
            return true;
        },
        10.0));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(tasks[static_cast<std::size_t>(i)].Result(), i * i);
}

}  // namespace
