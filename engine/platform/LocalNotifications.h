// The device's local notifications: channels, notifications scheduled at a
// fire time, cancelling, and a callback when one arrives while the game runs.
// Headless, the schedule is kept in "notifications.json" in the data
// directory, so it can be inspected (written at most once a frame, when it
// changed); a notification whose time came while the
// game was closed counts as delivered without a callback.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/data/Record.h"
#include "engine/time/DateTime.h"

namespace Engine {

enum class NotificationImportance : int { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::None;
};
ISLE_RECORD(NotificationChannel, Id, Name, Description, Importance);

// What the game sets on a notification; nothing repeats.
struct LocalNotification {
    std::string Title;
    std::string Text;
    DateTime FireTime;
};

// A notification as the schedule holds it.
struct ScheduledNotification {
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    std::int64_t FireTime = 0;  // file time
    std::string FireTimeLocal;  // the same instant as local "YYYY-MM-DD hh:mm:ss", for reading
    bool Delivered = false;
};
ISLE_RECORD(ScheduledNotification, Id, ChannelId, Title, Text, FireTime, FireTimeLocal, Delivered);

class LocalNotifications {
public:
    // Registering an id again replaces the channel.
    static void RegisterNotificationChannel(const NotificationChannel& channel);
    // Returns the notification's id. An unregistered channel throws std::invalid_argument.
    static int SendNotification(const LocalNotification& notification, const std::string& channelId);
    // An unknown id does nothing.
    static void CancelNotification(int id);
    static void CancelAllNotifications();

    // Carries the id of a notification whose fire time passed while the game
    // runs; raised on the main thread, in the frame loop.
    static Event<int>& NotificationReceived();

    // Inspection: what the schedule holds, in sending order.
    static std::vector<ScheduledNotification> Scheduled();
    static std::vector<NotificationChannel> Channels();
    // The schedule file: <data directory>/notifications.json.
    static std::string FilePath();

    // Writes what the file is owed (as the game's end does), then forgets the
    // state in memory and the received handlers.
    static void ResetForTests();
};

}  // namespace Engine
