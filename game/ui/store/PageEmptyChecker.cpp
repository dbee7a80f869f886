/*
 * Both Awake methods take the same path into RemoveTab. They are separate because
 * SpecialOffersPage is not a Common::Page and its event carries no argument.
 */
#include "game/ui/store/PageEmptyChecker.h"

#include "engine/scene/GameObject.h"
#include "game/ui/store/Page.h"
#include "game/ui/store/SpecialOffersPage.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

void TabRemoval::RemoveTab() {
    empty_.Disconnect();
    Pelm::UI::SwitchableTabItem* tab = _tabItem.get();
    if (!tab) return;
    if (auto* tabs = _tabs.get()) tabs->Remove(tab);
    // ShopWindow::Open reads this flag, so a later request for the removed tab does not select it.
    tab->gameObject()->SetActive(false);
}

void PageEmptyChecker::Awake() {
    Common::Page* page = _page.get();
    if (!page) return;
    if (page->IsEmpty()) {
        RemoveTab();
        return;
    }
    empty_ = page->Empty().Subscribe([this](Common::IPage*) { RemoveTab(); });
}

void ShopPageEmtyChecker::Awake() {
    SpecialOffersPage* page = _page.get();
    if (!page) return;
    if (page->IsEmpty()) {
        RemoveTab();
        return;
    }
    empty_ = page->BecameEmpty().Subscribe([this] { RemoveTab(); });
}

}  // namespace Game::Purchasing::UI::Windows::InGameStore
