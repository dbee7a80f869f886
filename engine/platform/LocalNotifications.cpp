#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Resets.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/data/RecordReader.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"

namespace Engine {

namespace {

struct ScheduleData {
    int LastId = 0;
    std::vector<NotificationChannel> Channels;
    std::vector<ScheduledNotification> Notifications;
};
ISLE_RECORD(ScheduleData, LastId, Channels, Notifications);

// Delivers what falls due and writes the file when the schedule changed, once
// a frame, from a keep-alive object of its own.
class NotificationPoller final : public Behaviour {
public:
    void Update() override;
    void OnDestroy() override;
};

struct State {
    std::optional<std::string> loadedFrom;  // the file the schedule was read from
    ScheduleData schedule;
    bool changed = false;  // since the file was last written
    EventSource<int> received;
    Ref<NotificationPoller> poller;
};

State& S() {
    static State s;
    return s;
}

std::string LocalText(DateTime time) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return buffer;
}

void EnsurePoller();

// Writes the file if the schedule changed since it was last written.
void Flush() {
    State& s = S();
    if (!s.changed || !s.loadedFrom) return;
    s.changed = false;
    try {
        FileIO::WriteAllTextAtomic(*s.loadedFrom, ToJsonText(s.schedule), false);
    } catch (const std::exception& e) {
        // The device keeps its schedule either way; only the inspection copy is behind.
        Debug::LogError(std::string("[LocalNotifications] Cannot write the schedule: ") + e.what());
    }
}

// The start sets up channels and notifications one call at a time: the file
// is written once, at the end of the frame's poll, not at each of them.
void Save() {
    S().changed = true;
    EnsurePoller();
}

// The schedule of the current data directory, read at first use.
ScheduleData& Schedule() {
    State& s = S();
    const std::string path = LocalNotifications::FilePath();
    if (s.loadedFrom == path) return s.schedule;
    Flush();  // what the previous data directory's file is owed
    s.loadedFrom = path;
    s.schedule = ScheduleData{};
    try {
        if (auto text = FileIO::ReadAllText(path)) s.schedule = FromJsonText<ScheduleData>(*text);
    } catch (const std::exception& e) {
        Debug::LogError("[LocalNotifications] Cannot read \"" + path + "\", starting empty: " + e.what());
        s.schedule = ScheduleData{};
    }
    // What came due while the game was closed was shown then, without a callback.
    const std::int64_t now = Clock::Now().ToFileTime();
    bool changed = false;
    for (auto& n : s.schedule.Notifications) {
        if (!n.Delivered && n.FireTime <= now) {
            n.Delivered = true;
            changed = true;
        }
    }
    if (changed) Save();
    return s.schedule;
}

void EnsurePoller() {
    State& s = S();
    if (s.poller) return;
    GameObject* go = GameObject::Create("[LocalNotifications]");
    Object::DontDestroyOnLoad(go);
    s.poller = go->AddComponent<NotificationPoller>();
}

void NotificationPoller::Update() {
    ScheduleData& schedule = Schedule();
    const std::int64_t now = Clock::Now().ToFileTime();
    std::vector<int> due;
    for (auto& n : schedule.Notifications) {
        if (!n.Delivered && n.FireTime <= now) {
            n.Delivered = true;
            due.push_back(n.Id);
        }
    }
    if (!due.empty()) {
        S().changed = true;
        // Handlers may cancel what they receive; ids stay valid across that.
        for (int id : due) S().received.Raise(id);
    }
    Flush();
}

void NotificationPoller::OnDestroy() { Flush(); }

}  // namespace

std::string LocalNotifications::FilePath() { return Paths::PersistentDataPath() + "/notifications.json"; }

void LocalNotifications::RegisterNotificationChannel(const NotificationChannel& channel) {
    auto& channels = Schedule().Channels;
    auto it = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.Id == channel.Id; });
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
    Save();
}

int LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    ScheduleData& schedule = Schedule();
    const bool known = std::any_of(schedule.Channels.begin(), schedule.Channels.end(),
                                   [&](const auto& c) { return c.Id == channelId; });
    if (!known) throw std::invalid_argument("No notification channel \"" + channelId + "\" is registered");
    if (schedule.LastId == std::numeric_limits<int>::max()) schedule.LastId = 0;
    ScheduledNotification n;
    n.Id = ++schedule.LastId;
    n.ChannelId = channelId;
    n.Title = notification.Title;
    n.Text = notification.Text;
    n.FireTime = notification.FireTime.ToFileTime();
    n.FireTimeLocal = LocalText(notification.FireTime);
    schedule.Notifications.push_back(std::move(n));
    Save();
    EnsurePoller();
    return schedule.LastId;
}

void LocalNotifications::CancelNotification(int id) {
    auto& list = Schedule().Notifications;
    if (std::erase_if(list, [id](const auto& n) { return n.Id == id; }) > 0) Save();
}

void LocalNotifications::CancelAllNotifications() {
    Schedule().Notifications.clear();
    Save();
}

Event<int>& LocalNotifications::NotificationReceived() { return S().received; }

std::vector<ScheduledNotification> LocalNotifications::Scheduled() { return Schedule().Notifications; }

std::vector<NotificationChannel> LocalNotifications::Channels() { return Schedule().Channels; }

void LocalNotifications::ResetForTests() {
    Flush();
    S() = State{};
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &LocalNotifications::ResetForTests);
}  // namespace

}  // namespace Engine
