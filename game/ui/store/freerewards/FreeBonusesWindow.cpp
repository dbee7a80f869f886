/*
 * Connects the double-income timer to two displays and a switch, and a watched ad to the
 * activation of the bonus. Init stores the FreeBonuses that the other methods use, and until then
 * OnEnable subscribes to nothing. The subscriptions last from OnEnable to OnDisable, and meanwhile
 * the timer's start and stop events refresh the switch.
 */
#include "game/ui/store/freerewards/FreeBonusesWindow.h"

#include "game/model/state/GameInfo.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/Purchases.h"
#include "game/ui/store/freerewards/TimerBinding.h"

namespace Game::Purchasing::UI {

void FreeBonusesWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo || !gameInfo->Purchases()) return;
    freeBonuses_ = &gameInfo->Purchases()->FreeBonuses();
    BindTimer(_timerDisplay.get(), freeBonuses_->Timer());
    BindTimer(_timerDisplayForButton.get(), freeBonuses_->Timer());
    // If the window was enabled before Init, OnEnable returned early, so the subscriptions are
    // made now.
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void FreeBonusesWindow::OnEnable() {
    if (!freeBonuses_) return;
    OnDisable();
    ShowActivity();
    if (auto* ads = _adsWatching.get()) watched_ = ads->Watched().Subscribe([this](bool) { freeBonuses_->Activate(); });
    started_ = freeBonuses_->Timer().Started().Subscribe([this] { ShowActivity(); });
    stopped_ = freeBonuses_->Timer().Stopped().Subscribe([this] { ShowActivity(); });
}

void FreeBonusesWindow::OnDisable() {
    watched_.Disconnect();
    started_.Disconnect();
    stopped_.Disconnect();
}

void FreeBonusesWindow::ShowActivity() {
    if (auto* active = _activelySwitch.get()) active->SetState(freeBonuses_->Timer().IsActive());
}

}  // namespace Game::Purchasing::UI
