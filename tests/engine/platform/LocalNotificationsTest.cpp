/*
 * Checks the schedule of local notifications: sending, cancelling, delivery while the game runs,
 * and the file that carries the schedule across a restart. Calls change the schedule in memory;
 * the file is written at a later frame or when the game closes, and only if something changed. A
 * notification that falls due during play is announced once through an event, while one that fell
 * due while the game was closed is only marked as delivered. The fixture holds the clock still and
 * begins without a schedule file.
 */
#include "engine/platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/FileIO.h"
#include "engine/time/Clock.h"
#include "support/EngineFixture.h"

using Engine::Clock;
using Engine::FileIO;
using Engine::LocalNotification;
using Engine::LocalNotifications;
using Engine::NotificationChannel;
using Engine::NotificationImportance;
using Engine::TimeSpan;

namespace {

class LocalNotificationsTest : public IsleTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 1, 12, 0, 0));
        // A file left by an earlier run would bring its own notifications and ids into the test,
        // so it goes before the channel is registered.
        FileIO::Remove(LocalNotifications::FilePath());
        // Sending to an unknown channel throws, so the channel used by SendIn has to exist first.
        LocalNotifications::RegisterNotificationChannel({"general", "General", "All of it", NotificationImportance::High});
    }
    // The file is removed after the engine's teardown, so a schedule written during that teardown
    // goes too.
    void TearDown() override {
        EngineTest::TearDown();
        FileIO::Remove(LocalNotifications::FilePath());
        Clock::ClearOverride();
    }
    // Sends to the channel from SetUp, with a time counted from the held clock, and returns the
    // new id.
    static int SendIn(double seconds, const std::string& title = "Title") {
        return LocalNotifications::SendNotification({title, "Text", Clock::Now().AddSeconds(seconds)}, "general");
    }
    static std::string File() { return FileIO::ReadAllText(LocalNotifications::FilePath()).value_or(""); }
};

TEST_F(LocalNotificationsTest, SentNotificationsAreKeptInTheScheduleFile) {
    const int a = SendIn(3600, "First");
    const int b = SendIn(60, "Second");
    EXPECT_NE(a, b);
    const auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The list keeps the order of sending, not of firing: First is due after an hour and Second
    // after a minute, yet First comes first.
    EXPECT_EQ(scheduled[0].Id, a);
    EXPECT_EQ(scheduled[0].ChannelId, "general");
    EXPECT_EQ(scheduled[0].Title, "First");
    EXPECT_EQ(scheduled[0].FireTime, Clock::Now().AddSeconds(3600).ToFileTime());
    EXPECT_EQ(scheduled[0].FireTimeLocal, "2024-05-01 13:00:00");

    Frames(1);
    const std::string file = File();
    // The importance is stored as a number: High appears as 4.
    EXPECT_NE(file.find(R"({"Id":"general","Name":"General","Description":"All of it","Importance":4})"),
              std::string::npos)
        << file;
    EXPECT_NE(file.find(R"("Title":"Second")"), std::string::npos) << file;
}

TEST_F(LocalNotificationsTest, TheFileIsWrittenAtMostOnceAFrameAndOnlyWhenTheScheduleChanged) {
    SendIn(60, "First");
    SendIn(120, "Second");
    // Ids start at 1 in a fresh schedule, so this cancels First.
    LocalNotifications::CancelNotification(1);
    EXPECT_FALSE(FileIO::Exists(LocalNotifications::FilePath()));  // not at each call
    Frames(1);
    const std::string file = File();
    EXPECT_NE(file.find(R"("Title":"Second")"), std::string::npos) << file;
    EXPECT_EQ(file.find(R"("Title":"First")"), std::string::npos) << file;

    // The text is a marker: any write of the schedule in the next frames would replace it.
    FileIO::WriteAllTextAtomic(LocalNotifications::FilePath(), "untouched");
    Frames(3);
    EXPECT_EQ(File(), "untouched");  // nothing changed: nothing written
    SendIn(180, "Third");
    LocalNotifications::ResetForTests();  // the game closes: what is owed is written
    EXPECT_NE(File().find(R"("Title":"Third")"), std::string::npos);
}

TEST_F(LocalNotificationsTest, CancellingOneOrAll) {
    const int a = SendIn(60);
    const int b = SendIn(120);
    LocalNotifications::CancelNotification(a);
    LocalNotifications::CancelNotification(12345);  // unknown: nothing
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].Id, b);
    LocalNotifications::CancelAllNotifications();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    Frames(1);
    // No title remains in the file, so the cancelling was saved as well, not just applied in
    // memory.
    EXPECT_EQ(File().find("\"Title\""), std::string::npos);
    EXPECT_EQ(LocalNotifications::Channels().size(), 1u);  // channels stay
}

TEST_F(LocalNotificationsTest, ANotificationArrivesWhenItsTimeComesWhileTheGameRuns) {
    std::vector<int> received;
    // Declared after the vector, so it is destroyed first, before the vector that its handler
    // fills.
    Engine::ScopedConnection c =
        LocalNotifications::NotificationReceived().Subscribe([&](int id) { received.push_back(id); });
    const int early = SendIn(1);
    const int late = SendIn(10);
    Frames(1);
    // The clock has not moved, so the frame finds nothing due.
    EXPECT_TRUE(received.empty());
    Clock::Advance(TimeSpan::FromSeconds(1));
    Frames(1);
    EXPECT_EQ(received, std::vector<int>{early});
    Frames(3);
    EXPECT_EQ(received.size(), 1u);  // once
    // That makes 21 seconds since sending, well past the 10 of the late one: it arrives although
    // its exact time was skipped.
    Clock::Advance(TimeSpan::FromSeconds(20));
    Frames(1);
    EXPECT_EQ(received, (std::vector<int>{early, late}));
    // A delivered notification stays in the schedule with its mark, which is what keeps it from
    // arriving again.
    EXPECT_TRUE(LocalNotifications::Scheduled()[0].Delivered);
}

TEST_F(LocalNotificationsTest, TheScheduleSurvivesARestartAndWhatCameDueMeanwhileArrivesSilently) {
    const int shown = SendIn(60);
    const int pending = SendIn(7200);
    // Closing writes the schedule, and the next call after the restart reads it back. The 600
    // seconds that pass meanwhile cover the first notification, due after 60, but not the second,
    // due after 7200.
    LocalNotifications::ResetForTests();  // the game closes
    Engine::Application::ResetForTests();  // and starts again
    Clock::Advance(TimeSpan::FromSeconds(600));

    int received = 0;
    // Connected before the schedule is used again, so an event raised while it is loaded would be
    // counted.
    Engine::ScopedConnection c = LocalNotifications::NotificationReceived().Subscribe([&](int) { ++received; });
    const auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Id, shown);
    EXPECT_TRUE(scheduled[0].Delivered);
    EXPECT_FALSE(scheduled[1].Delivered);
    // The new id must be above the restored ones, or cancelling by id could hit the wrong
    // notification. It is due in 5 seconds and the clock stands still, so it does not add to the
    // count below.
    EXPECT_GT(SendIn(5), pending);  // ids go on
    Frames(2);
    EXPECT_EQ(received, 0);
}

TEST_F(LocalNotificationsTest, AnUnknownChannelIsRefused) {
    EXPECT_THROW(LocalNotifications::SendNotification({"t", "x", Clock::Now()}, "nope"), std::invalid_argument);
    // The refused notification leaves no entry behind.
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(LocalNotificationsTest, RegisteringAChannelAgainReplacesIt) {
    // The id is what identifies a channel: the same id with another name and importance replaces
    // the entry from SetUp.
    LocalNotifications::RegisterNotificationChannel({"general", "Renamed", "", NotificationImportance::Low});
    const auto channels = LocalNotifications::Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].Name, "Renamed");
    EXPECT_EQ(channels[0].Importance, NotificationImportance::Low);
}

TEST_F(LocalNotificationsTest, ABrokenScheduleFileIsReportedAndStartsEmpty) {
    // The order matters: the reset writes a schedule that is still owed, and would overwrite the
    // damaged file if it came second.
    LocalNotifications::ResetForTests();  // the game closes: the next start reads the damaged file
    FileIO::WriteAllTextAtomic(LocalNotifications::FilePath(), "{not json");
    Engine::LogCapture log;
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "notifications.json"));
}

}  // namespace
