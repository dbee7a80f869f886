/*
 * Keeps the scheduled reminders in step with the configured collection and the current language.
 * Waking, a language change and an application pause all run the same Reschedule, which cancels
 * everything and sends the collection anew. While the component is enabled, a notification that
 * arrives is cancelled.
 */
#include "framework/services/Notification.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/time/Clock.h"

namespace Pelm::Notifications {

void Notification::OnAwake() {
    if (!_localization) _localization = Localizations::Localization::Instance();
    if (_localization)
        languageChanged_ = _localization->LanguageChanged().Subscribe([this](Localizations::ILocalization*) {
            Reschedule();
        });
    Reschedule();
}

void Notification::OnEnable() {
    // Shown while the game runs, a reminder has no point: take it away at once.
    received_ = Engine::LocalNotifications::NotificationReceived().Subscribe(
        [](int id) { Engine::LocalNotifications::CancelNotification(id); });
}

void Notification::OnDisable() { received_.Disconnect(); }

void Notification::OnApplicationPause(bool paused) {
    // Fire times count from the moment of scheduling, so this restarts the delays at the pause: a
    // two-hour reminder paused at 18:00 is due at 20:00.
    if (paused) Reschedule();
}

// Unlike received_, this subscription outlasts disabling, so a disabled component still
// reschedules in a new language.
void Notification::OnDestroy() { languageChanged_.Disconnect(); }

void Notification::Reschedule() {
    // Cancelling comes first so that repeated runs do not pile up copies of the same reminders.
    Engine::LocalNotifications::CancelAllNotifications();
    Engine::LocalNotifications::RegisterNotificationChannel(
        {_channelId, ChannelName, ChannelDescription, Engine::NotificationImportance::High});
    const Localizations::Localization* localization = _localization.get();
    for (const NotificationData& data : _notificationCollection) {
        try {
            // Thrown inside the loop so that the catch below logs each skipped reminder by its
            // title key.
            if (localization == nullptr) throw std::logic_error("there is no localization for its texts");
            Engine::LocalNotification notification;
            notification.Title = localization->GetValue(data.KeyLocTitle).value_or(std::string());
            notification.Text = localization->GetValue(data.KeyLocText).value_or(std::string());
            notification.FireTime = Engine::Clock::Now() + data.TimeNotification.GetTimeSpan();
            Engine::LocalNotifications::SendNotification(notification, _channelId);
        } catch (const std::exception& e) {
            // One reminder that cannot be made must not cost the others.
            Engine::Debug::LogError("[Notification] Skipped \"" + data.KeyLocTitle + "\": " + e.what());
        }
    }
}

}  // namespace Pelm::Notifications
