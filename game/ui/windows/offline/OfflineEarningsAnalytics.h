// Sends its scene event when the offline earnings are taken plainly (a
// multiplier of 1); the ad and gem pay-outs send nothing.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"

namespace Game::Analytics {

class OfflineEarningsAnalytics : public Engine::Behaviour {
public:
    // Scene setup.
    void SetOfflineEarningsWindow(Game::UI::Windows::OfflineEarningsWindow* window) { _offlineEarningsWindow = window; }
    void SetEvent(std::string event) { _event = std::move(event); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Game::UI::Windows::OfflineEarningsWindow> _offlineEarningsWindow;
    std::string _event;
    Pelm::ScopedConnection gotReward_;
};

}  // namespace Game::Analytics
