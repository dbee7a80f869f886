/*
 * Listens to the window's GotReward only while this component is enabled, so a pay-out raised
 * while it is disabled is not tracked, and without a window nothing is subscribed.
 */
#include "game/ui/windows/offline/OfflineEarningsAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"

namespace Game::Analytics {

void OfflineEarningsAnalytics::OnEnable() {
    if (auto* window = _offlineEarningsWindow.get())
        gotReward_ = window->GotReward().Subscribe([this](int multiplier) {
            if (multiplier == 1) Pelm::Analytics::AnalyticsService::Track(_event);
        });
}

void OfflineEarningsAnalytics::OnDisable() { gotReward_.Disconnect(); }

}  // namespace Game::Analytics
