/*
 * Builds the research window with its three tabbed pages, the window for a product that is not
 * open yet, and the button that opens the first. Page builders create their component, a scrolled
 * list and a row template, and the window receives the finished pages through setters. Row and
 * button states are driven by switches: one switch can show a label, hide another and allow a
 * purchase at the same time. Step selectors and the upgrade tab's button come back through
 * reference parameters, because several owners need the same object. The research window is built
 * first, as the other two parts point to it.
 */
#include "game/scenes/ResearchWindowScene.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/purchased/DoubleBuyButton.h"
#include "framework/ui/switches/State.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/TimedUpgradeScene.h"
#include "game/ui/widgets/MultipleUpgradeButton.h"
#include "game/ui/widgets/ProgressBarDisplay.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/research/ResearchUpgradePage.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Label;
using Kit::Place;
using Pelm::Common::Purchased::DoubleBuyButton;
using Pelm::Switches::Common::Switch;
using namespace Game::UI;

constexpr Vector2 kPanelSize{1000, 1700};
constexpr Vector2 kPageSize{960, 1300};
constexpr float kPageY = -110;  // under the tabs
constexpr Vector2 kRowSize{940, 200};
constexpr Vector2 kKnowledgeRowSize{940, 180};

// A bar with its "current/target" text under it.
ProgressBarDisplay* ProgressAt(GameObject* parent, Vector2 size, Vector2 position) {
    GameObject* object = Area(parent, "Progress", size, position);
    Kit::Panel(object, "UI/bar_back", false);
    auto* display = object->AddComponent<ProgressBarDisplay>();
    display->SetProgressBar(Kit::FillBar(object));
    GameObject* text = Area(object, "Text", {size.x, size.y}, {0, 0});
    // The text area has the bar's own size and place, so the text lies over the bar. Its font
    // follows the bar's height: 44 gives 30.8, 40 gives 28.
    display->SetTextProgress(Kit::TextOn(text, size.y * 0.7f));
    return display;
}

// A gold price button: the gold icon and the price. Pressable only while the balance covers it and
// every other condition holds.
DoubleBuyButton* GoldButton(GameObject* parent, const std::string& name, Vector2 size, Vector2 position,
                            std::vector<Kit::Condition> conditions) {
    Engine::UI::Button* press = Kit::ButtonAt(parent, name, "UI/button", size, position);
    GameObject* object = press->gameObject();
    // Icon and price are placed from the width so that 3 units stay between them at any width. At
    // 210 the icon runs from -89 to -33 and the price from -30 to 90; at 340 they run from -154 to
    // -98 and from -95 to 155.
    GameObject* iconObject = Area(object, "Gold", {56, 56}, {-size.x / 2 + 44, 0});
    auto* icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetSprite("Icons/Currencies/gold");
    icon->SetRaycastTarget(false);
    GameObject* priceObject = Area(object, "Price", {size.x - 90, size.y - 20}, {30, 0});
    auto* buy = object->AddComponent<DoubleBuyButton>();
    buy->SetButton(press);
    buy->SetPriceTmp(Kit::TextOn(priceObject, 36));
    // The buy component is itself a condition, the one for the balance, and is added here so that
    // no caller has to pass it. The false takes the condition as it is, not reversed. The
    // parameter is a copy, so inserting into it and moving it away leave the caller's list alone.
    conditions.insert(conditions.begin(), Kit::Condition{buy, false});
    Kit::PressableWhileAll(press, std::move(conditions));
    return buy;
}

ResearchProductItem* ResearchRow(GameObject* parent) {
    GameObject* main = nullptr;
    // ListRow returns the item and sets main through the reference, so main is null before this
    // call. The visible parts go under main, the switches on the item's object.
    auto* item = Kit::ListRow<ResearchProductItem>(parent, "ResearchProduct", kRowSize, main);

    item->SetIcon(Kit::Icon(main, {140, 140}, {-385, 0}));
    item->SetName(Label(main, "Name", "", {380, 56}, {-110, 60}, 40));
    item->SetProgressBarDisplay(ProgressAt(main, {420, 44}, {-90, 0}));
    GameObject* timeObject = Area(main, "Time", {420, 44}, {-90, -58});
    item->SetTime(Kit::TextOn(timeObject, 32));
    // Lies exactly where the time text is, so the researched switch has to show one and hide the
    // other.
    auto* researchedLabel = Label(main, "Researched", "research.researched", {420, 44}, {-90, -58}, 32);
    auto* researchingLabel = Label(main, "Researching", "research.researching", {210, 44}, {355, 65}, 28);

    GameObject* object = item->gameObject();
    auto* researched = object->AddComponent<Switch>();
    Kit::ShowWhile(main, researched, {{researchedLabel->gameObject()}, {timeObject, true}});
    item->SetResearchedSwitch(researched);
    // Independent of the researched switch. With both off the row shows the time alone; with this
    // one on, the researching note appears above the buy button; with researched on, the time
    // gives way to the researched note and the button depends on the gold alone.
    auto* researching = object->AddComponent<Switch>();
    Kit::ShowWhile(main, researching, {{researchingLabel->gameObject()}});
    item->SetResearchingSwitch(researching);
    // Buying opens the product, so it waits for the research to end.
    item->SetBuyButton(GoldButton(main, "Buy", {210, 90}, {355, -25}, {{researched, false}}));
    return item;
}

KnowledgeProductItem* KnowledgeRow(GameObject* parent) {
    GameObject* main = nullptr;
    // A knowledge row has no switch and no button: it only shows values, so no part of it depends
    // on a state.
    auto* item = Kit::ListRow<KnowledgeProductItem>(parent, "KnowledgeProduct", kKnowledgeRowSize, main);

    item->SetIcon(Kit::Icon(main, {130, 130}, {-390, 0}));
    item->SetName(Label(main, "Name", "", {360, 56}, {-130, 50}, 40));
    item->SetLevel(FormattedLabel(main, "Level", "research.knowledge.level", {300, 50}, {280, 50}, 34));
    item->SetMultiplier(FormattedLabel(main, "Bonus", "research.knowledge.bonus", {300, 50}, {280, -10}, 34));
    item->SetProgressBarDisplay(ProgressAt(main, {560, 40}, {-50, -45}));
    return item;
}

ResearchPage* BuildResearchPage(GameObject* page, Pelm::UI::Multipliers::Multiplier*& productsStep) {
    auto* researchPage = page->AddComponent<ResearchPage>();

    // The research level and its upgrade.
    GameObject* levelObject = Area(page, "Level", {kPageSize.x, 190}, {0, 545});
    Kit::Panel(levelObject, "UI/panel_dark", false);
    auto* level = levelObject->AddComponent<ResearchLevelDisplay>();
    level->SetLevel(FormattedLabel(levelObject, "Level", "research.level", {320, 56}, {-290, 35}));
    level->SetSpeed(FormattedLabel(levelObject, "Speed", "research.speed", {320, 56}, {-290, -35}, 34));
    // One selector with two users: the level display gets it below, and the caller passes the same
    // pointer to the window. Making a second one for the window would let the step shown here
    // differ from the step the window works with.
    productsStep = Kit::StepSelector(levelObject, "UpgradeStep", {150, 90}, {-30, 0});
    level->SetMultiplier(productsStep);
    Engine::UI::Button* upgradePress = Kit::ButtonAt(levelObject, "Upgrade", "UI/button", {380, 110}, {250, 0});
    auto* upgrade = upgradePress->gameObject()->AddComponent<MultipleUpgradeButton>();
    upgrade->SetButton(upgradePress);
    upgrade->SetUpgradeCount(
        FormattedLabel(upgradePress->gameObject(), "Count", "research.upgrade", {360, 44}, {0, 22}, 32));
    upgrade->SetPriceTmp(Kit::TextOn(Area(upgradePress->gameObject(), "Price", {360, 44}, {0, -24}), 32));
    auto* affordable = upgradePress->gameObject()->AddComponent<Switch>();
    upgrade->SetSwitch(affordable);
    Kit::PressableWhile(upgradePress, affordable);
    level->SetUpgradeButton(upgrade);

    // The current research.
    GameObject* progressObject = Area(page, "Current", {kPageSize.x, 130}, {0, 375});
    auto* progress = progressObject->AddComponent<ResearchProgressDisplay>();
    // Whatever belongs to a running research goes under this object, because the activity switch
    // shows or hides it as a whole. A part added to progressObject itself would stay visible
    // beside the idle note.
    GameObject* active = Area(progressObject, "Active", {kPageSize.x, 130}, {0, 0});
    progress->SetSmallProductIcon(Kit::Icon(active, {100, 100}, {-400, 0}));
    GameObject* barObject = Area(active, "Bar", {700, 44}, {60, 22});
    Kit::Panel(barObject, "UI/bar_back", false);
    progress->SetProgressBar(Kit::FillBar(barObject));
    progress->SetTextProgres(Kit::TextOn(Area(active, "Points", {700, 44}, {60, -32}), 32));
    auto* idle = Label(progressObject, "Idle", "research.idle", {800, 60}, {0, 0});
    auto* activity = progressObject->AddComponent<Switch>();
    Kit::ShowWhile(progressObject, activity, {{active}, {idle->gameObject(), true}});
    progress->SetActivityProgressSwitch(activity);

    // The products still to research.
    const Kit::ScrolledList list = Kit::ScrollList(page, "List", {kPageSize.x - 20, 990}, {0, -150}, 12);
    researchPage->SetParentItems(list.content);
    researchPage->SetLayoutGroupDisplay(list.list);
    researchPage->SetItemTemplate(ResearchRow);
    researchPage->SetLevelDisplay(level);
    researchPage->SetProgressDisplay(progress);
    return researchPage;
}

KnowledgePage* BuildKnowledgePage(GameObject* page) {
    auto* knowledgePage = page->AddComponent<KnowledgePage>();
    // The list has the page to itself, less 10 at each side: 940 by 1280. Six rows of 180 with
    // their five gaps take 1140; a seventh makes it 1332, more than the height.
    const Kit::ScrolledList list = Kit::ScrollList(page, "List", {kPageSize.x - 20, kPageSize.y - 20}, {0, 0}, 12);
    knowledgePage->SetParentItems(list.content);
    knowledgePage->SetLayoutGroupDisplay(list.list);
    knowledgePage->SetItemTemplate(KnowledgeRow);
    return knowledgePage;
}

ResearchTreeWindow* BuildResearchWindow(GameObject* canvas, StartLists& start, GameObject*& upgradeTab) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "ResearchWindow", "research.title", kPanelSize);
    auto* window = frame.object->AddComponent<ResearchTreeWindow>();
    window->SetCloseButtons({frame.close});

    // The three tabs and their pages; the research page comes first at every opening.
    GameObject* tabsObject = Area(frame.panel, "Tabs", {kPageSize.x, 100}, {0, kPanelSize.y / 2 - 190});
    GameObject* pages = Area(frame.panel, "Pages", kPageSize, {0, kPageY});
    const Kit::TabbedPages tabbed = Kit::TabPages(tabsObject, pages,
                                                  {{"Research", "research.tab.research"},
                                                   {"Knowledge", "research.tab.knowledge"},
                                                   {"Upgrade", "research.tab.upgrade"}},
                                                  {300, 90}, 310);
    GameObject* const page[] = {tabbed.pages[0], tabbed.pages[1], tabbed.pages[2]};
    // Index 2 is the Upgrade tab, third in the list above; a tab put in front of it shifts this
    // index and those of the pages. The caller gets the tab's button, not its page.
    upgradeTab = tabbed.buttons[2]->gameObject();

    // Two separate selectors, one for the research level and one for the improvements. Both
    // pointers are null until the page builders fill them, so the window's setters have to come
    // after those calls.
    Pelm::UI::Multipliers::Multiplier* productsStep = nullptr;
    ResearchPage* researchPage = BuildResearchPage(page[0], productsStep);
    KnowledgePage* knowledgePage = BuildKnowledgePage(page[1]);
    GameObject* upgradeObject = Area(page[2], "Upgrade", kTimedUpgradePageSize, {0, kPageSize.y / 2 - 300});
    Pelm::UI::Multipliers::Multiplier* improvementsStep = nullptr;
    auto* upgradePage = BuildTimedUpgradePage<ResearchUpgradePage, ResearchUpgradeProductItem>(
        upgradeObject, "upgrade.speed", improvementsStep);

    window->SetResearchPage(researchPage);
    window->SetKnowledgePage(knowledgePage);
    window->SetUpgradePage(upgradePage);
    window->SetProductsMultiplier(productsStep);
    window->SetImprovementsMultiplier(improvementsStep);
    frame.blockPanel->transform()->SetAsLastSibling();

    // Only the window is started from a list, but the window and its three pages each have an
    // entry in Destroyable. A further page that has to be destroyed needs its own entry too.
    start.Spread.push_back(window);
    start.Destroyable.push_back(window);
    start.Destroyable.push_back(researchPage);
    start.Destroyable.push_back(knowledgePage);
    start.Destroyable.push_back(upgradePage);
    return window;
}

ProductNotOpenWindow* BuildProductNotOpenWindow(GameObject* canvas, FactoryWindow* factoryWindow,
                                                ResearchTreeWindow* researchWindow, StartLists& start) {
    constexpr Vector2 kSize{900, 860};
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "ProductNotOpenWindow", "product.not.open", kSize);
    auto* window = frame.object->AddComponent<ProductNotOpenWindow>();
    window->SetCloseButtons({frame.close});

    GameObject* itemObject = Area(frame.panel, "Product", {820, 660}, {0, -60});
    auto* item = itemObject->AddComponent<ProductNotOpenItem>();
    item->SetIcon(Kit::Icon(itemObject, {220, 220}, {0, 170}));
    item->SetName(Label(itemObject, "Name", "", {700, 70}, {0, 10}, 48));
    auto* researchedLabel = Label(itemObject, "Researched", "product.researched", {700, 56}, {0, -70}, 36);
    auto* notResearchedLabel = Label(itemObject, "NotResearched", "product.not_researched", {700, 56}, {0, -70}, 36);
    auto* researched = itemObject->AddComponent<Switch>();
    // This switch has two uses: it picks one of the two notes at the same place, and it is a
    // condition of the buy button below. Buy can therefore be pressed only while the researched
    // note is the one shown and the gold covers the price.
    Kit::ShowWhile(itemObject, researched, {{researchedLabel->gameObject()}, {notResearchedLabel->gameObject(), true}});
    item->SetResearchedSwitch(researched);
    item->SetBuyButton(GoldButton(itemObject, "Buy", {340, 110}, {-190, -220}, {{researched, false}}));
    // No condition is tied to this button here, so it does not depend on the researched switch as
    // Buy does.
    item->SetSelectButton(
        Kit::ButtonAt(itemObject, "Select", "UI/button_blue", {340, 110}, {190, -220}, "product.to_research"));

    window->SetProductItem(item);
    window->SetFactoryWindow(factoryWindow);
    window->SetResearchWindow(researchWindow);
    frame.blockPanel->transform()->SetAsLastSibling();
    start.Spread.push_back(window);
    return window;
}

}  // namespace

ResearchWindowScene BuildResearchWindows(GameObject* canvas, FactoryWindow* factoryWindow, StartLists& start) {
    ResearchWindowScene scene;
    // Has to come first, since the next two calls take scene.research. It also fills
    // scene.upgradeTab through the reference. The window for products not open is added to the
    // canvas after it and so lies over it.
    scene.research = BuildResearchWindow(canvas, start, scene.upgradeTab);
    scene.productNotOpen = BuildProductNotOpenWindow(canvas, factoryWindow, scene.research, start);
    scene.openButton =
        Kit::WindowOpenButton(canvas, "OpenResearch", {200, 110}, {-200, -870}, "research.open", scene.research);

    return scene;
}

}  // namespace Game::Scenes
