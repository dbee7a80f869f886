/*
 * Checks that the reminder service keeps the device's scheduled notifications in step with its
 * list, the current language and the clock. Each test runs on a fixed clock with its own small
 * tables, creates the service and reads back what has been scheduled. Scheduling happens on
 * creation, on pausing and on a language change, and replaces the earlier entries rather than
 * adding to them. Notifications falling due while the service is enabled are removed as frames
 * run.
 */
#include "framework/services/Notification.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/data/FileIO.h"
#include "engine/data/Resources.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/time/Clock.h"
#include "framework/localization/LocalizationFixture.h"
#include "framework/settings/GameSettingsData.h"

using Engine::Clock;
using Engine::LocalNotifications;
using Engine::TimeSpan;
using Pelm::Notifications::Notification;
using Pelm::Notifications::NotificationCollectionConfig;
using Pelm::Notifications::NotificationData;

namespace {

class NotificationTest : public IsleTest::LocalizationTest {
protected:
    void SetUp() override {
        LocalizationTest::SetUp();
        // With time standing still except when a test advances it, fire times can be compared
        // exactly.
        Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 1, 12, 0, 0));
        // Scheduled notifications are kept in a file, so one left by an earlier test would be
        // counted in this one.
        Engine::FileIO::Remove(LocalNotifications::FilePath());
        UseOwnAssets();
        WriteLanguage("English", R"({"Values":[{"Key":"back.title","Value":"Come back"},)"
                                 R"({"Key":"back.text","Value":"Your island waits"},)"
                                 R"({"Key":"week.title","Value":"A week"},{"Key":"week.text","Value":"Already"}]})");
        WriteLanguage("German", R"({"Values":[{"Key":"back.title","Value":"Komm zurück"},)"
                                R"({"Key":"back.text","Value":"Deine Insel wartet"},)"
                                R"({"Key":"week.title","Value":"Eine Woche"},{"Key":"week.text","Value":"Schon"}]})");
        CreateSettings()->Init(Pelm::Settings::GameSettingsData{});
        localization = CreateLocalization<Pelm::Localizations::DefaultLanguageDeterminant>();
    }
    void TearDown() override {
        LocalizationTest::TearDown();
        Engine::FileIO::Remove(LocalNotifications::FilePath());
        Clock::ClearOverride();
    }

    // The three numbers are days, hours and minutes. The first reminder, {1, 0, 30}, is thus due
    // after 24.5 hours and the second after 7 days.
    static std::vector<NotificationData> Reminders() {
        return {{"back.title", "back.text", {1, 0, 30}}, {"week.title", "week.text", {7, 0, 0}}};
    }
    Notification* CreateService(std::vector<NotificationData> list = Reminders()) {
        Engine::GameObject* go = Engine::GameObject::Create("Notification");
        go->SetActive(false);
        auto* service = go->AddComponent<Notification>();
        // The list must be in place before activation, because that is when the service schedules
        // it.
        service->SetNotificationCollection(std::move(list));
        go->SetActive(true);
        return service;
    }
    // Counts from the clock's present time, so the same span gives a different result once a test
    // has advanced the clock.
    static std::int64_t In(TimeSpan span) { return (Clock::Now() + span).ToFileTime(); }

    Localization* localization = nullptr;
};

TEST_F(NotificationTest, CreationReplacesEverythingWithTheListOnTheGeneralChannel) {
    LocalNotifications::RegisterNotificationChannel({"old", "Old", "", Engine::NotificationImportance::Low});
    LocalNotifications::SendNotification({"stale", "stale", Clock::Now()}, "old");
    CreateService();

    const auto channels = LocalNotifications::Channels();
    // The channel "old" is still there at index 0. Creation replaces the notifications, not the
    // channels.
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1].Id, "generalNotifications");
    EXPECT_EQ(channels[1].Name, "General Channel");
    EXPECT_EQ(channels[1].Description, "Generic notifications");
    EXPECT_EQ(channels[1].Importance, Engine::NotificationImportance::High);

    const auto scheduled = LocalNotifications::Scheduled();
    // The stale entry is gone; just the two reminders remain, in list order.
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].ChannelId, "generalNotifications");
    EXPECT_EQ(scheduled[0].Title, "Come back");
    EXPECT_EQ(scheduled[0].Text, "Your island waits");
    EXPECT_EQ(scheduled[0].FireTime, In(TimeSpan::FromHours(24.5)));
    EXPECT_EQ(scheduled[1].Title, "A week");
    EXPECT_EQ(scheduled[1].FireTime, In(TimeSpan::FromDays(7)));
}

TEST_F(NotificationTest, PausingSchedulesAgainFromTheMomentOfPausing) {
    CreateService();
    Clock::Advance(TimeSpan::FromHours(5));
    Engine::Application::Pause(true);
    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The pause comes at 17:00, so the reminder is now due at 17:30 the next day. The schedule
    // made at creation would have left it only 19.5 hours away.
    EXPECT_EQ(scheduled[0].FireTime, In(TimeSpan::FromHours(24.5)));  // 24.5 hours after the pause

    Clock::Advance(TimeSpan::FromHours(1));
    Engine::Application::Pause(false);  // resuming changes nothing
    scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The same moment as before, one hour nearer: 24.5 - 1 = 23.5. Scheduling again on resume
    // would have given 24.5.
    EXPECT_EQ(scheduled[0].FireTime, In(TimeSpan::FromHours(23.5)));
}

TEST_F(NotificationTest, ALanguageChangeSchedulesTheTextsAgain) {
    CreateService();
    // Texts are fixed when a notification is scheduled, so a language change has to schedule them
    // anew, even without a pause.
    localization->SetLanguage(15);
    const auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Title, "Komm zurück");
    EXPECT_EQ(scheduled[1].Text, "Schon");
}

TEST_F(NotificationTest, ANotificationArrivingWhileTheGameRunsIsTakenAway) {
    // The first reminder is due after one minute and the clock moves two, so it falls due while
    // the week's reminder is still far off.
    CreateService({{"back.title", "back.text", {0, 0, 1}}, {"week.title", "week.text", {7, 0, 0}}});
    Clock::Advance(TimeSpan::FromMinutes(2));
    // Advancing the clock alone removes nothing; the service acts when a frame runs.
    Frames(1);
    const auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].Title, "A week");
}

TEST_F(NotificationTest, ADisabledServiceLeavesArrivingNotificationsAlone) {
    Notification* service = CreateService({{"back.title", "back.text", {0, 0, 1}}});
    service->SetEnabled(false);
    Clock::Advance(TimeSpan::FromMinutes(2));
    Frames(1);
    // An entry that is past its time still counts as scheduled until something removes it.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

TEST_F(NotificationTest, AReminderThatCannotBeMadeIsSkippedAlone) {
    // Without the localization service there are no texts to schedule, so neither reminder can be
    // made.
    Engine::Object::Destroy(localization->gameObject());
    Frames(1);
    Engine::LogCapture log;
    CreateService();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    // One error for each reminder shows that the first failure did not stop the second from being
    // tried.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "back.title"));
    // The general channel is registered even though nothing could be scheduled on it.
    EXPECT_EQ(LocalNotifications::Channels().size(), 1u);
}

TEST_F(NotificationTest, TheShippedRemindersHaveTexts) {
    // Leaves the test's own tables for the shipped assets. The cache must be cleared as well, or
    // the English table already read from the test folder could be served again.
    Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
    Engine::Resources::ClearCache();
    // SetLanguage(10) would do nothing, as 10 is already the current language; LoadLanguage reads
    // the table again regardless.
    localization->LoadLanguage(10);
    const auto config = Engine::Resources::Load<NotificationCollectionConfig>(NotificationCollectionConfig::Path);
    ASSERT_NE(config, nullptr);
    // An empty list would let the checks below pass without testing a single reminder.
    ASSERT_FALSE(config->Notifications.empty());
    Engine::LogCapture log;
    CreateService(config->Notifications);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);  // every key is in the table
    const auto scheduled = LocalNotifications::Scheduled();
    // A reminder that cannot be made is skipped, so equal counts show that none was lost.
    ASSERT_EQ(scheduled.size(), config->Notifications.size());
    for (std::size_t i = 0; i < scheduled.size(); ++i) {
        EXPECT_FALSE(scheduled[i].Title.empty());
        // A shipped delay of zero would be due at once and fail here.
        EXPECT_GT(scheduled[i].FireTime, Clock::Now().ToFileTime());
    }
}

}  // namespace
