// Takes a page's tab off the store's tab row once the page has nothing left
// to sell: at once when it is empty already, else when it says so. Made only
// after the store has filled its pages, which decide emptiness silently.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/ui/store/Page.h"
#include "game/ui/store/SpecialOffersPage.h"

namespace Game::Purchasing::UI::Windows::InGameStore {

// Shared by the two checkers: the tab row and the tab to take off it.
class TabRemoval : public Engine::Behaviour {
public:
    void SetTabs(Pelm::UI::SwitchableTabs* tabs) { _tabs = tabs; }
    void SetTabItem(Pelm::UI::SwitchableTabItem* tab) { _tabItem = tab; }

protected:
    // Off the row (the first tab is selected), then hidden.
    void RemoveTab();

    Pelm::ScopedConnection empty_;

private:
    Engine::Ref<Pelm::UI::SwitchableTabs> _tabs;
    Engine::Ref<Pelm::UI::SwitchableTabItem> _tabItem;
};

class PageEmptyChecker : public TabRemoval {
public:
    void SetPage(Common::Page* page) { _page = page; }
    void Awake() override;

private:
    Engine::Ref<Common::Page> _page;
};

// The same for the special offers page.
class ShopPageEmtyChecker : public TabRemoval {
public:
    void SetPage(SpecialOffersPage* page) { _page = page; }
    void Awake() override;

private:
    Engine::Ref<SpecialOffersPage> _page;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
