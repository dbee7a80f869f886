/*
 * While enabled, listens for its tutorial's completion and tracks the prefix joined to the event
 * name, so the event "intro" is sent as "tutorial_intro"; disabling drops the subscription.
 */
#include "game/ui/tutorial/parts/TutorialAnalytics.h"

#include "framework/services/analytics/AnalyticsService.h"
#include "game/ui/tutorial/parts/PartTutorial.h"

namespace Game::Analytics {

void TutorialAnalytics::OnEnable() {
    if (auto* tutorial = _tutorial.get())
        completed_ = tutorial->Completed().Subscribe(
            [this](Game::Tutorial::Parts::PartTutorial&) { Pelm::Analytics::AnalyticsService::Track(EventPrefix + _event); });
}

void TutorialAnalytics::OnDisable() { completed_.Disconnect(); }

}  // namespace Game::Analytics
