/*
 * The chest starts hidden, and Init then either runs Check at once, when the tutorial is already
 * completed, or leaves that to the tutorial's completion event. Check reads the offer's state
 * once, shows the chest and from then on listens only for the offer to end. Destroy drops the
 * tutorial and offer subscriptions.
 */
#include "game/ui/store/TempOfferChecker.h"

#include "engine/scene/GameObject.h"
#include "framework/settings/GameSettings.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/purchasing/Purchases.h"
#include "game/purchasing/TempOffer.h"
#include "game/purchasing/TempOfferGroup.h"
#include "game/ui/store/ShopWindow.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void TempOfferChecker::Init() {
    if (Engine::GameObject* chest = _chest.get()) chest->SetActive(false);
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    Purchasing::Purchases* purchases = gameInfo ? gameInfo->Purchases() : nullptr;
    _stateTutorial = gameInfo ? gameInfo->StateTutorial() : nullptr;
    _tempOffer = purchases ? &purchases->TempOfferGroup().Offer() : nullptr;
    if (auto* button = _openShop.get())
        click_ = button->onClick().Subscribe([this] {
            if (ShopWindow* window = _shopWindow.get()) window->OpenTempOfferPage();
        });
    // Without tutorial state Check is never reached, so the chest stays hidden.
    if (!_stateTutorial) return;
    if (_stateTutorial->IsTutorialCompleted()) {
        Check();
        return;
    }
    completed_ = _stateTutorial->Completed().Subscribe([this] {
        completed_.Disconnect();
        Check();
    });
}

void TempOfferChecker::Check() {
    Pelm::Settings::GameSettings* settings = Pelm::Settings::GameSettings::Instance();
    // All of this must hold at the moment of the check: an early return leaves the chest hidden
    // and makes no subscription to the offer's changes.
    if (!_tempOffer || !_tempOffer->IsActive() || !settings || !settings->IsPurchaseAvailable()) return;
    if (Engine::GameObject* chest = _chest.get()) chest->SetActive(true);
    if (auto* timer = _timer.get()) timer->StartTimer(_tempOffer->EndTime());
    changed_ = _tempOffer->Changed().Subscribe([this] {
        // A change that leaves the offer active needs nothing here; the handler can hide the chest
        // but not show it.
        if (_tempOffer->IsActive()) return;
        if (Engine::GameObject* chest = _chest.get()) chest->SetActive(false);
    });
}

void TempOfferChecker::Destroy() {
    completed_.Disconnect();
    changed_.Disconnect();
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
