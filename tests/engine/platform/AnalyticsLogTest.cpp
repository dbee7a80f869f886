/*
 * Checks how analytics events travel from a queue in memory to a file with one JSON record a line.
 * Queued events are written at the end of a frame, at pause or at quit, and a process that ends
 * earlier loses what was still queued. The tests also cover the change to a new file near the size
 * cap and the handling of failed writes, where the batch is dropped and a run of failures is
 * logged once. The fixture gives each test a fixed clock and its own data folder, so times and
 * file contents can be compared exactly.
 */
#include "engine/platform/AnalyticsLog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/data/RecordReader.h"
#include "engine/time/Clock.h"
#include "support/EngineFixture.h"

using Engine::AnalyticsEvent;
using Engine::AnalyticsLog;
using Engine::Clock;
using Engine::FileIO;

namespace {

class AnalyticsLogTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // With the clock held still, the written times are known to the second and change only
        // when a test advances it.
        Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 1, 12, 30, 5));
        // A folder of its own: the test program's data directory is shared by its tests.
        directory_ = Engine::Paths::PersistentDataPath() + "/analytics-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The folder may be left from an interrupted run, and the log appends to an existing file,
        // so old lines would be counted with the new ones.
        std::filesystem::remove_all(directory_);
        Engine::Paths::SetPersistentDataPath(directory_);
    }
    // The folder is removed last, so that anything written during the engine's teardown goes with
    // it.
    void TearDown() override {
        EngineTest::TearDown();
        Clock::ClearOverride();
        std::filesystem::remove_all(directory_);
    }

    // Parses each line of the file as a separate record. A missing file reads as empty text and
    // gives no records, and the newline after the last record adds no empty one.
    static std::vector<AnalyticsEvent> Lines(const std::string& path) {
        std::vector<AnalyticsEvent> lines;
        std::istringstream text(FileIO::ReadAllText(path).value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(Engine::FromJsonText<AnalyticsEvent>(line));
        return lines;
    }
    // Reduces the records to their event names, for tests that care about order and presence but
    // not about times.
    static std::vector<std::string> Events(const std::string& path) {
        std::vector<std::string> names;
        for (const AnalyticsEvent& line : Lines(path)) names.push_back(line.Event);
        return names;
    }
    static std::vector<std::string> Events() { return Events(AnalyticsLog::FilePath()); }

    std::string directory_;
};

TEST_F(AnalyticsLogTest, EachEventIsALineWithItsTimeInOrderOfSending) {
    AnalyticsLog::Queue("first");
    // 61 seconds change both fields: 12:30:05 becomes 12:31:06.
    Clock::Advance(Engine::TimeSpan::FromSeconds(61));
    // The quote and the backslash need escaping in JSON; an unescaped quote would end the string
    // early.
    AnalyticsLog::Queue("quote \" and \\ kept");
    Frames(1);
    const auto lines = Lines(AnalyticsLog::FilePath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Event, "first");
    EXPECT_EQ(lines[0].Time, Engine::DateTime::FromLocal(2024, 5, 1, 12, 30, 5).ToFileTime());
    EXPECT_EQ(lines[0].TimeLocal, "2024-05-01 12:30:05");
    EXPECT_EQ(lines[1].Event, "quote \" and \\ kept");
    EXPECT_EQ(lines[1].TimeLocal, "2024-05-01 12:31:06");
    // The keys in the order a reader expects them.
    const std::string text = FileIO::ReadAllText(AnalyticsLog::FilePath()).value_or("");
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the Time key.
    EXPECT_EQ(text.rfind(R"({"Time":)", 0), 0u) << text;
    // The newline is part of the searched text: it proves that the record ends its line right
    // after the Event value.
    EXPECT_NE(text.find(R"(,"TimeLocal":"2024-05-01 12:30:05","Event":"first"})" "\n"), std::string::npos) << text;
}

TEST_F(AnalyticsLogTest, TheQueueIsWrittenAtTheEndOfAFrameAtPauseAndAtQuit) {
    AnalyticsLog::Queue("queued");
    // Queueing alone touches no file; the event waits in memory for the end of the frame.
    EXPECT_FALSE(FileIO::Exists(AnalyticsLog::FilePath()));
    EXPECT_EQ(AnalyticsLog::QueuedCount(), 1u);
    Frames(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"queued"});
    EXPECT_EQ(AnalyticsLog::QueuedCount(), 0u);

    Frames(3);  // nothing queued: nothing written
    EXPECT_EQ(Events().size(), 1u);

    AnalyticsLog::Queue("before pause");
    // No frame runs between queueing and the check, so the pause itself must write the queue. The
    // quit below is tested in the same way.
    Engine::Application::Pause(true);
    EXPECT_EQ(Events(), (std::vector<std::string>{"queued", "before pause"}));
    Engine::Application::Pause(false);

    AnalyticsLog::Queue("before quit");
    Engine::Application::NotifyQuit();
    EXPECT_EQ(Events(), (std::vector<std::string>{"queued", "before pause", "before quit"}));
}

TEST_F(AnalyticsLogTest, ASecondRunAppendsAfterTheFirstAndAKillLosesOnlyTheUnwrittenFrame) {
    AnalyticsLog::Queue("run 1 a");
    AnalyticsLog::Queue("run 1 b");
    Frames(1);
    AnalyticsLog::Queue("killed with the process");
    // The reset discards the queue without writing it, which is what makes it act like a killed
    // process here.
    AnalyticsLog::ResetForTests();  // the process ends without another frame

    AnalyticsLog::Queue("run 2 a");
    Frames(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"run 1 a", "run 1 b", "run 2 a"}));
}

TEST_F(AnalyticsLogTest, AFileAboutToPassTheCapBecomesTheOldFileAndANewOneStarts) {
    // Filled close to the cap by earlier runs.
    const std::string earlier = R"({"Time":1,"TimeLocal":"1601-01-01 00:00:00","Event":"earlier"})" "\n";
    // The loop stops when one more line would pass the cap, so the file is still within its limit
    // but has less than one such line of room. The event queued next makes a longer line and
    // cannot fit.
    std::string filled;
    while (filled.size() + earlier.size() <= static_cast<std::size_t>(AnalyticsLog::MaxFileBytes)) filled += earlier;
    FileIO::WriteAllTextAtomic(AnalyticsLog::FilePath(), filled, false);

    AnalyticsLog::Queue("past the cap");
    Frames(1);
    // The new line is alone in the current file, and the old file holds the earlier text
    // unchanged: no record is split between the two.
    EXPECT_EQ(Events(), std::vector<std::string>{"past the cap"});
    EXPECT_EQ(FileIO::ReadAllText(AnalyticsLog::OldFilePath()), filled);

    // Only one old file is kept: the next rotation replaces it.
    FileIO::WriteAllTextAtomic(AnalyticsLog::FilePath(), filled, false);
    AnalyticsLog::Queue("second rotation");
    Frames(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"second rotation"});
    EXPECT_EQ(FileIO::ReadAllText(AnalyticsLog::OldFilePath()), filled);
    EXPECT_FALSE(FileIO::Exists(directory_ + "/analytics.2.jsonl"));

    // Below the cap the file just grows.
    AnalyticsLog::Queue("appended");
    // The current file holds a single short line by now, so this one fits and no rotation takes
    // place.
    Frames(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"second rotation", "appended"}));
}

TEST_F(AnalyticsLogTest, AnUnusableDataDirectoryIsLoggedOnceAndItsEventsAreDropped) {
    // The data directory's place is taken by a file: nothing can be written there.
    FileIO::WriteAllTextAtomic(directory_ + "-file", "not a folder", false);
    // The path now names a regular file, so no log file can be created beneath it.
    Engine::Paths::SetPersistentDataPath(directory_ + "-file");
    {
        Engine::LogCapture capture;
        AnalyticsLog::Queue("lost 1");
        AnalyticsLog::Queue("lost 2");
        // The write happens inside the frame, so a failure there must not escape into the game
        // loop.
        EXPECT_NO_THROW(Frames(1));
        AnalyticsLog::Queue("lost 3");
        EXPECT_NO_THROW(Frames(2));
        // Three events fail over three frames, yet a single error is logged: repeated failures
        // stay quiet.
        EXPECT_EQ(capture.Count(Engine::LogType::Error), 1u);
        // The lambda runs only if the check fails, and then lists the captured messages.
        EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "analytics events cannot be written")) << [&] {
            std::string all;
            for (const auto& entry : capture.Entries()) all += entry.message + "\n";
            return all;
        }();
        // Failed events are not kept for another try, so the queue cannot grow while the directory
        // stays unusable.
        EXPECT_EQ(AnalyticsLog::QueuedCount(), 0u);
    }
    FileIO::Remove(directory_ + "-file");

    // Usable again: what comes now is written.
    Engine::Paths::SetPersistentDataPath(directory_);
    AnalyticsLog::Queue("written");
    Frames(1);
    // The three lost events do not turn up later; only the one queued after the path was restored
    // is written.
    EXPECT_EQ(Events(), std::vector<std::string>{"written"});
}

TEST_F(AnalyticsLogTest, AFullDiskLosesTheBatchButNotTheLinesBeforeIt) {
    AnalyticsLog::Queue("kept");
    Frames(1);
    // The file moves aside and the log's name now leads to a device that is always full.
    ASSERT_EQ(std::rename(AnalyticsLog::FilePath().c_str(), (directory_ + "/kept.jsonl").c_str()), 0);
    // Opening the link succeeds, but writes to /dev/full fail with the no-space error. This
    // reaches the write failure itself, unlike the test above, where the path is unusable.
    ASSERT_EQ(::symlink("/dev/full", AnalyticsLog::FilePath().c_str()), 0);
    {
        Engine::LogCapture capture;
        AnalyticsLog::Queue("no space");
        Frames(1);
        AnalyticsLog::Queue("no space either");
        Frames(1);
        // Two batches fail in separate frames, but the second follows a failure already reported.
        EXPECT_EQ(capture.Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(capture.Contains(Engine::LogType::Error, "No space left"));
    }
    EXPECT_EQ(Events(directory_ + "/kept.jsonl"), std::vector<std::string>{"kept"});

    // Space again: a write succeeds, so the next failure is logged again.
    FileIO::Remove(AnalyticsLog::FilePath());
    AnalyticsLog::Queue("space again");
    Frames(1);
    EXPECT_EQ(Events(), std::vector<std::string>{"space again"});
    // The rename replaces the kept.jsonl from the first half of the test, which has already been
    // checked.
    ASSERT_EQ(std::rename(AnalyticsLog::FilePath().c_str(), (directory_ + "/kept.jsonl").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/full", AnalyticsLog::FilePath().c_str()), 0);
    Engine::LogCapture capture;
    AnalyticsLog::Queue("full again");
    Frames(1);
    // The successful write in between ended the first run of failures, so this one counts as new
    // and is logged.
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 1u);
}

}  // namespace
