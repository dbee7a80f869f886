// The reset choice of a prestige: a full reset for free, a partial reset for
// a rewarded ad (or what the ad control takes instead), or no reset for 500
// gems. A choice opens the loading window, and once that has opened it runs
// the switch with the chosen state. Only the first choice counts: the switch
// it starts is the only one.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/purchased/FreePurchaseButton.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/windows/Window.h"
#include "game/ui/windows/prestige/LoadingWindow.h"

namespace Game {
class GameInfo;
}

namespace Game::UI {

class IslandProgressWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    static constexpr int FullResetState = 1;
    static constexpr int PartialResetState = 2;
    static constexpr int NoResetState = 3;
    static constexpr int NoResetPrice = 500;

    // Frame-spread scene start: the gem button takes the player's gems at its price.
    void Init() override;

    // The last choice, 0 before any.
    int ChosenState() const { return _state; }

    // Scene setup.
    void SetLoadingWindow(LoadingWindow* window) { _loadingWindow = window; }
    void SetFullResetPurchase(Pelm::Common::Purchased::FreePurchaseButton* button) { _fullResetPurchase = button; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }
    void SetNoResetPurchase(Pelm::Common::Purchased::IntBuyButton* button) { _noResetPurchase = button; }

    void OnEnable() override;
    void OnDisable() override;
    // Gone with its scene: reported closed, so nothing waits for it.
    void OnDestroy() override { OnClosed(); }

private:
    void Choose(int state);
    void OnLoadingWindowOpened();

    Engine::Ref<LoadingWindow> _loadingWindow;
    Engine::Ref<Pelm::Common::Purchased::FreePurchaseButton> _fullResetPurchase;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    Engine::Ref<Pelm::Common::Purchased::IntBuyButton> _noResetPurchase;
    Game::GameInfo* _gameInfo = nullptr;
    int _state = 0;
    bool chosen_ = false;
    Pelm::ScopedConnection fullReset_;
    Pelm::ScopedConnection watched_;
    Pelm::ScopedConnection noReset_;
    Pelm::ScopedConnection loadingOpened_;
};

}  // namespace Game::UI
