/*
 * Fills the store's pages from the game's purchases, then activates the tab checkers, and opens
 * the window on a requested tab. The order in Init matters because pages settle their emptiness
 * silently while being filled.
 */
#include "game/ui/store/ShopWindow.h"

#include "game/model/economy/island/Island.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"
#include "game/ui/store/SpecialOffersPage.h"
#include "game/ui/store/TempOfferPage.h"
#include "game/ui/store/pages/ArtifactSetsPage.h"
#include "game/ui/store/pages/RareOreSetsPage.h"
#include "game/ui/store/pages/RoyalCourtPage.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void ShopWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    // Without game info or purchases no page is filled. The royal court and artifact pages also
    // need the island and are passed over without it.
    Purchasing::Purchases* purchases = gameInfo ? gameInfo->Purchases() : nullptr;
    if (purchases) {
        // The pages in the store's order; each is filled once.
        if (auto* page = _tempOfferPage.get()) page->Init(*gameInfo);

        if (auto* page = _specialOffersPage.get()) page->Init(purchases->DisabledAds(), purchases->SpecialOfferGroup());

        // The daily pack.

        // The promo packs.

        // The royal court's masters.
        if (auto* page = _royalCourtPage.get(); page && gameInfo->Island())
            page->Init(purchases->RoyalCourtOffers(), gameInfo->Island()->RoyalCourt().BonusesConfig());

        // The manager packs.

        // The artifact sets.
        if (auto* page = _artifactSetsPage.get(); page && gameInfo->Island())
            page->Init(purchases->ArtifactSets(), gameInfo->Island()->Artifacts().ArtifactRarities());

        // The rare-ore sets.
        if (auto* page = _rareOreSetsPage.get()) page->Init(purchases->RareOreSets());

        // The gem packs.
    }
    // Waking the checkers earlier would let them read IsEmpty as false on an unfilled page, and a
    // page then found empty would keep its tab.
    if (Engine::GameObject* checkers = _emptyCheckers.get()) checkers->SetActive(true);
}

void ShopWindow::Destroy() {
    if (auto* page = _tempOfferPage.get()) page->Destroy();
}

void ShopWindow::Open(Pelm::UI::SwitchableTabItem* tab) {
    Open();
    // Checks the tab's own flag, which RemoveTab clears, and not whether its parents are active. A
    // null tab just opens the window.
    if (tab && tab->gameObject()->activeSelf()) tab->SelectTab();
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
