// Local reminders: one channel and a list of notifications scheduled relative
// to the moment of scheduling. The whole list is scheduled again at creation,
// on every language change (so the texts match) and when the game goes to the
// background (so the delays count from the player's leaving).
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/localization/Localization.h"
#include "framework/services/NotificationData.h"

namespace Pelm::Notifications {

class Notification : public Pelm::Common::SingletonBehaviour<Notification> {
public:
    static constexpr const char* _channelId = "generalNotifications";
    static constexpr const char* ChannelName = "General Channel";
    static constexpr const char* ChannelDescription = "Generic notifications";

    // Scene setup. Without a localization set, the service takes the scene's one at creation.
    void SetNotificationCollection(std::vector<NotificationData> collection) {
        _notificationCollection = std::move(collection);
    }
    void SetLocalization(Localizations::Localization* localization) { _localization = localization; }

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

protected:
    void OnAwake() override;

private:
    void Reschedule();

    std::vector<NotificationData> _notificationCollection;
    Engine::Ref<Localizations::Localization> _localization;
    Pelm::ScopedConnection languageChanged_;
    Pelm::ScopedConnection received_;
};

}  // namespace Pelm::Notifications
