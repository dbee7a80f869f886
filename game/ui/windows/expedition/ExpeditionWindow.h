// The window of the island's current expedition: its requirement rows, the
// time it takes (or is left), sending it, and the two cuts of a running
// expedition's time, in gems and by a rewarded ad; its second page holds the
// expedition manager. It shows one Expedition object, whose content changes
// from expedition to expedition: on every change the rows are bound to the
// new requirements. After the last expedition it shows the not-available
// state. The time cuts can only be pressed while the expedition is under way,
// so no gems, coupon or ad are spent on an idle timer.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/multipliers/MultiplierTransmitter.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/ReduceTimeButton.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/widgets/ReduceTimerDisplay.h"
#include "game/ui/windows/expedition/ExpeditionManagerPage.h"

namespace Game::UI::Windows {

class ExpeditionWindow : public Pelm::UI::Windows::Window,
                         public Pelm::Initialization::IInitiation,
                         public Pelm::Initialization::IDestroyable {
public:
    // Scene start: binds the selectors to their saved steps, the rows, the buttons and the manager page.
    void Init() override;
    // Before a scene switch: lets go of the expedition and the saved steps.
    void Destroy() override;

    // The send button's click: sends when it can, and asks for a save either way.
    void Send();

    Game::Expedition* CurrentExpedition() const { return _expedition; }
    const std::vector<Engine::Ref<Game::UI::ExpeditionProductItem>>& Items() const { return _items; }

    // Scene setup.
    void SetManagerMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) {
        _managerMultiplier = multiplier;
    }
    void SetManagerPage(ExpeditionManagerPage* page) { _managerPage = page; }
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetTime(Pelm::Localizations::FormattedLocalizedTmp* label) { _time = label; }
    void SetReduceTimerDisplay(Game::UI::ReduceTimerDisplay* display) { _reduceTimerDisplay = display; }
    void SetTimeZeroSwitch(Pelm::Switches::Common::Switch* state) { _timeZeroSwitch = state; }
    void SetAvailableSwitch(Pelm::Switches::Common::Switch* state) { _availableSwitch = state; }
    void SetExpeditionProgressSwitch(Pelm::Switches::Common::Switch* state) {
        _expeditionProgressSwitch = state;
    }
    void SetSendButton(Pelm::Switches::ButtonSwitch* button) { _sendButton = button; }
    void SetReduceTimeButton(Pelm::Time::Timer::ReduceTimeButton* button) { _reduceTimeButton = button; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }
    // The press of the ad cut: usable only while the expedition is under way.
    void SetAdsButton(Engine::UI::Button* button) { _adsButton = button; }
    void SetItems(std::vector<Engine::Ref<Game::UI::ExpeditionProductItem>> items) {
        _items = std::move(items);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void ShowRunning();
    void ShowSendState();
    void ShowTime();
    void ShowLeftTime(double seconds);
    void CutByAd(bool watched);

    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _managerMultiplier;
    Engine::Ref<ExpeditionManagerPage> _managerPage;
    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _time;
    Engine::Ref<Game::UI::ReduceTimerDisplay> _reduceTimerDisplay;
    Engine::Ref<Pelm::Switches::Common::Switch> _timeZeroSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _availableSwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _expeditionProgressSwitch;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _sendButton;
    Engine::Ref<Pelm::Time::Timer::ReduceTimeButton> _reduceTimeButton;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    Engine::Ref<Engine::UI::Button> _adsButton;
    std::vector<Engine::Ref<Game::UI::ExpeditionProductItem>> _items;
    Game::Expedition* _expedition = nullptr;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _multiplierTransmitter;
    std::unique_ptr<Pelm::UI::Multipliers::MultiplierTransmitter> _managerMultiplierTransmitter;

    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection sendClick_;
    Pelm::ScopedConnection started_;
    Pelm::ScopedConnection stopped_;
    Pelm::ScopedConnection tick_;
    Pelm::ScopedConnection fulled_;
    Pelm::ScopedConnection watched_;
};

}  // namespace Game::UI::Windows
