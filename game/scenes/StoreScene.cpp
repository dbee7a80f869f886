/*
 * Builds the store window, its two rows of tabs with a page area behind each tab, and the button
 * that opens it. BuildStore makes the frame, the tabs and the holder of the empty-page checkers
 * first, because the page builders it calls next rely on them. Page components go back to the
 * window through setters, while the started ones join the caller's lists. The StoreScene struct
 * collects plain pointers on the way and is returned by value, so a builder that receives it
 * should copy the pointers it needs and not keep its address.
 */
#include "game/scenes/StoreScene.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/scenes/FreeCalendarStoreScene.h"
#include "game/scenes/OffersStoreScene.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/StorePagesScene.h"
#include "game/ui/store/InGameStoreState.h"
#include "game/ui/store/InGameStoreTabOpener.h"
#include "game/ui/store/PageEmptyChecker.h"
#include "game/ui/store/ShopWindow.h"
#include "game/ui/store/pages/ArtifactSetsPage.h"
#include "game/ui/store/pages/RareOreSetsPage.h"
#include "game/ui/store/pages/RoyalCourtPage.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace Game::Purchasing::UI::Windows::InGameStore;

// In a panel from 850 to -850 the tab rows are centred at 660 and 565, so the second ends at 525.
// The page area runs from 490 to -790, which leaves 35 between them.
constexpr Vector2 kPanelSize{1000, 1700};
constexpr Vector2 kTabSize{180, 80};
constexpr float kTabSpacing = 10;
constexpr int kTabsPerRow = 5;
constexpr float kFirstTabRowY = 660;
constexpr float kTabRowStep = 95;
constexpr Vector2 kPageAreaSize{940, 1280};
constexpr Vector2 kPageAreaPosition{0, -150};

// One row of tabs that close up when one of them is hidden.
GameObject* TabRow(GameObject* tabsObject, int row) {
    // Five tabs and four gaps make 5 * 180 + 4 * 10 = 940, the width of the page area. Row 0 sits
    // on the tabs object and row 1 lies 95 below it, outside that object's own height.
    GameObject* object = Kit::Area(tabsObject, "Row" + std::to_string(row + 1),
                                   {kTabSize.x * kTabsPerRow + kTabSpacing * (kTabsPerRow - 1), kTabSize.y},
                                   {0, -kTabRowStep * static_cast<float>(row)});
    auto* layout = object->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(kTabSpacing);
    layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    return object;
}

StoreTab Tab(GameObject* row, GameObject* pages, const std::string& name, const std::string& key) {
    StoreTab tab;
    // The position stays at zero because the row's layout group sets it.
    tab.button = Kit::ButtonAt(row, name + "Tab", "UI/button_grey", kTabSize, {0, 0}, key);
    tab.item = tab.button->gameObject()->AddComponent<Pelm::UI::SwitchableTabItem>();
    tab.item->SetButton(tab.button);
    Kit::TabLook(tab.button, tab.item);
    tab.page = Kit::Child(name + "Page", pages, true);
    Kit::Stretch(tab.page);
    // Shown from the page area, so a page whose tab was taken off stays hidden.
    Kit::ShowWhile(pages, tab.item, {{tab.page}});
    return tab;
}

}  // namespace

// Adds one more checker to the shared object on each call, so it must not be called twice for one
// tab. The store has to have its tabs and checker object set already, as BuildStore does before it
// calls the builders that take the whole store.
void CheckPageEmpty(const StoreScene& store, const StoreTab& tab, Common::Page* page) {
    auto* checker = store.emptyCheckers->AddComponent<PageEmptyChecker>();
    checker->SetTabs(store.tabs);
    checker->SetTabItem(tab.item);
    checker->SetPage(page);
}

StoreScene BuildStore(GameObject* canvas, StartLists& start) {
    StoreScene store;
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "ShopWindow", "store.title", kPanelSize);
    store.window = frame.object->AddComponent<ShopWindow>();
    store.window->SetCloseButtons({frame.close});

    GameObject* tabsObject = Kit::Area(frame.panel, "Tabs", {kPanelSize.x, kTabSize.y}, {0, kFirstTabRowY});
    GameObject* pages = Kit::Area(frame.panel, "Pages", kPageAreaSize, kPageAreaPosition);
    // The split into rows is made by hand below, five tabs each; kTabsPerRow sets the row's width
    // but does not limit how many tabs go in.
    GameObject* first = TabRow(tabsObject, 0);
    GameObject* second = TabRow(tabsObject, 1);
    store.calendar = Tab(first, pages, "FreeCalendar", "store.tab.calendar");
    store.tempOffer = Tab(first, pages, "TempOffer", "store.tab.temp_offer");
    store.specialOffers = Tab(first, pages, "SpecialOffers", "store.tab.special");
    store.daily = Tab(first, pages, "DailyOffer", "store.tab.daily");
    store.promo = Tab(first, pages, "Promo", "store.tab.promo");
    store.royalCourt = Tab(second, pages, "RoyalCourt", "store.tab.royal_court");
    store.managers = Tab(second, pages, "Managers", "store.tab.managers");
    store.artifactSets = Tab(second, pages, "ArtifactSets", "store.tab.artifact_sets");
    store.rareOreSets = Tab(second, pages, "RareOreSets", "store.tab.rare_ore_sets");
    store.gems = Tab(second, pages, "Gems", "store.tab.gems");
    store.tabs = tabsObject->AddComponent<Pelm::UI::SwitchableTabs>();
    std::vector<Engine::Ref<Pelm::UI::SwitchableTabItem>> items;
    // Same order as the tabs were made in, with the calendar first. A new tab has to be added here
    // as well, or the tabs component will not know it.
    for (const StoreTab* tab : {&store.calendar, &store.tempOffer, &store.specialOffers, &store.daily, &store.promo,
                                &store.royalCourt, &store.managers, &store.artifactSets, &store.rareOreSets,
                                &store.gems})
        items.emplace_back(tab->item);
    store.tabs->SetTabs(std::move(items));
    store.window->SetTempOfferTab(store.tempOffer.item);
    store.window->SetManagersTab(store.managers.item);
    // Comes after the panel's tabs and pages are made, as a sibling added later would follow the
    // block panel.
    frame.blockPanel->transform()->SetAsLastSibling();

    // Outside the window, so they wake when the pages are filled whether or not it is open.
    store.emptyCheckers = Kit::Child("ShopTabCheckers", canvas);
    // Switched off before any checker is added, so that the checkers do not look at pages that are
    // still unfilled.
    store.emptyCheckers->SetActive(false);
    store.window->SetEmptyCheckers(store.emptyCheckers);

    // The pages, in the tabs' order; each builder fills its tab's page area.
    // The free calendar.
    BuildFreeCalendarPage(store.calendar.page, start);
    // Takes the whole store and not just its page, so the window, tabs and checker object have to
    // be set by now.
    BuildTempOfferPage(store, start);

    BuildSpecialOffersPage(store, start);

    // The daily pack.

    // The promo packs.

    // The royal court's masters.
    store.window->SetRoyalCourtPage(BuildRoyalCourtStorePage(store.royalCourt.page));

    // The manager packs.

    // The artifact sets.
    store.window->SetArtifactSetsPage(
        BuildArtifactSetsStorePage(canvas, start, store.artifactSets.page, store.tabs, store.artifactSets.item).page);

    // The rare-ore sets.
    store.window->SetRareOreSetsPage(BuildRareOreStorePage(store.rareOreSets.page));

    // The gems.

    // The HUD's store button, on the first tab.
    store.storeButton = Kit::ButtonAt(canvas, "OpenStore", "UI/button_blue", {120, 120}, {0, 0}, "store.open");
    // The button is made after the window and would otherwise come later in the canvas, over it.
    store.storeButton->transform()->SetAsFirstSibling();
    GameObject* buttonObject = store.storeButton->gameObject();
    // Hidden at first; the state component below is given this object to show or hide. It sits on
    // that same inactive object and is started through the immediate list.
    buttonObject->SetActive(false);
    auto* opener = buttonObject->AddComponent<InGameStoreTabOpener>();
    opener->SetInGameStoreWindow(store.window);
    // The opener is tied to the calendar's tab, so if another tab becomes the first, this has to
    // change with it.
    opener->SetTabItem(store.calendar.item);
    opener->SetOpenButton(store.storeButton);
    store.storeState = buttonObject->AddComponent<InGameStoreState>();
    store.storeState->SetInGameStoreButton(buttonObject);

    // Built last, when the window and the offer's tab it may need are in the store.
    store.tempOfferChest = BuildTempOfferChest(canvas, store, start);

    start.Immediate.push_back(store.storeState);
    // Stands after the entries the page builders have added, and is entered for tearing down as
    // well.
    start.Spread.push_back(store.window);
    start.Destroyable.push_back(store.window);
    return store;
}

}  // namespace Game::Scenes
