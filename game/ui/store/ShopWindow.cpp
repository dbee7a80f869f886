#include "game/ui/store/ShopWindow.h"

#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/ui/store/SpecialOffersPage.h"
#include "game/ui/store/TempOfferPage.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void ShopWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    Purchasing::Purchases* purchases = gameInfo ? gameInfo->Purchases() : nullptr;
    if (purchases) {
        // The pages in the store's order; each is filled once.
        if (auto* page = _tempOfferPage.get()) page->Init(*gameInfo);

        if (auto* page = _specialOffersPage.get()) page->Init(purchases->DisabledAds(), purchases->SpecialOfferGroup());

        // The daily pack.

        // The promo packs.

        // The royal court's masters.

        // The manager packs.

        // The artifact sets.

        // The rare-ore sets.

        // The gem packs.
    }
    if (Engine::GameObject* checkers = _emptyCheckers.get()) checkers->SetActive(true);
}

void ShopWindow::Destroy() {
    if (auto* page = _tempOfferPage.get()) page->Destroy();
}

void ShopWindow::Open(Pelm::UI::SwitchableTabItem* tab) {
    Open();
    if (tab && tab->gameObject()->activeSelf()) tab->SelectTab();
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
