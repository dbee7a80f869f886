/*
 * Turns whichever of three payments succeeds into a state number for the loading window. The
 * payment events lead to Choose, which stores the state and opens that window; its Opened event
 * then leads to SwitchScenes. All four subscriptions are held only between OnEnable and OnDisable,
 * so this window has to stay enabled until the loading window has opened.
 */
#include "game/ui/windows/prestige/IslandProgressWindow.h"

#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI {

void IslandProgressWindow::Init() {
    _gameInfo = Game::GameInfo::Instance();
    auto* gems = _noResetPurchase.get();
    if (!_gameInfo || !gems) return;
    gems->Init(_gameInfo->Currency()->Gems()).SetPrice(NoResetPrice);
}

void IslandProgressWindow::OnEnable() {
    if (auto* button = _fullResetPurchase.get())
        fullReset_ = button->Purchased().Subscribe([this] { Choose(FullResetState); });
    // Watched or not (an ad coupon, ads bought off), the partial reset is paid for.
    if (auto* ads = _adsWatching.get()) watched_ = ads->Watched().Subscribe([this](bool) { Choose(PartialResetState); });
    if (auto* button = _noResetPurchase.get())
        noReset_ = button->Purchased().Subscribe([this] { Choose(NoResetState); });
    if (auto* window = _loadingWindow.get())
        loadingOpened_ = window->Opened().Subscribe([this](Pelm::UI::Windows::Window*) { OnLoadingWindowOpened(); });
}

void IslandProgressWindow::OnDisable() {
    fullReset_.Disconnect();
    watched_.Disconnect();
    noReset_.Disconnect();
    loadingOpened_.Disconnect();
}

void IslandProgressWindow::Choose(int state) {
    auto* window = _loadingWindow.get();
    if (!window || chosen_) return;
    // The flag and state are set before Open because the Opened handler reads both and may run
    // during that call.
    chosen_ = true;
    _state = state;
    window->Open();
}

void IslandProgressWindow::OnLoadingWindowOpened() {
    if (!chosen_) return;
    if (auto* window = _loadingWindow.get()) window->SwitchScenes(_state);
}

}  // namespace Game::UI
