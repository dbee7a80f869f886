// The double-income window: each rewarded ad adds 20 minutes of double gold
// income and research; the window stays open and shows the time left. Its
// second timer display is the countdown on the HUD button that opens it.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/windows/Window.h"

namespace Game::Purchasing {
class FreeBonuses;
}

namespace Game::Purchasing::UI {

class FreeBonusesWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IInitiation {
public:
    // Scene start: binds both timer displays to the double income's timer.
    void Init() override;

    // Scene setup.
    void SetTimerDisplayForButton(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplayForButton = display; }
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }
    void SetActivelySwitch(Pelm::Switches::Common::Switch* value) { _activelySwitch = value; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowActivity();

    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplayForButton;
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _activelySwitch;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    FreeBonuses* freeBonuses_ = nullptr;
    Pelm::ScopedConnection watched_;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection stopped_;
};

}  // namespace Game::Purchasing::UI
