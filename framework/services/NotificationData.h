// A reminder the game schedules: text keys of its title and body, and its
// delay from the moment of scheduling.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Record.h"
#include "engine/time/TimeSpan.h"

namespace Pelm::Notifications {

struct DateTimeNotificationData {
    int Days = 0;
    int Hours = 0;
    int Minutes = 0;

    Engine::TimeSpan GetTimeSpan() const {
        return Engine::TimeSpan::FromDays(Days) + Engine::TimeSpan::FromHours(Hours) +
               Engine::TimeSpan::FromMinutes(Minutes);
    }
};
ISLE_RECORD(DateTimeNotificationData, Days, Hours, Minutes);

struct NotificationData {
    std::string KeyLocTitle;
    std::string KeyLocText;
    DateTimeNotificationData TimeNotification;
};
ISLE_RECORD(NotificationData, KeyLocTitle, KeyLocText, TimeNotification);

// The shipped reminders, in scheduling order.
struct NotificationCollectionConfig {
    static constexpr const char* Path = "Notifications/NotificationCollectionConfig";

    std::vector<NotificationData> Notifications;
};
ISLE_RECORD(NotificationCollectionConfig, Notifications);

}  // namespace Pelm::Notifications
