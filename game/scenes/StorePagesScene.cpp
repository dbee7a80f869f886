/*
 * Builds the contents of three store pages: the royal court's offers, the artifact sets and the
 * rare-ore sets. The first two put a page component on the given page area and give it a column to
 * fill and a function that builds one row. The rare-ore page instead gets one fixed browser, with
 * a row built here for each configured ore. The artifact page also gets a details window on the
 * canvas, made first because the page refers to it, and a component on the tab's object; these two
 * go on the caller's spread list.
 */
#include "game/scenes/StorePagesScene.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "config/rareores/RareOreMiningConfigs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/store/pages/ArtifactSetDetailsWindow.h"
#include "game/ui/store/pages/ArtifactSetsPage.h"
#include "game/ui/store/pages/RareOreSetsPage.h"
#include "game/ui/store/pages/RoyalCourtPage.h"
#include "game/ui/widgets/StandartMultiplier.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::FormattedLabel;
using Kit::Label;
using namespace Game::Purchasing::UI::Windows::InGameStore;
using Game::Purchasing::UI::Windows::ArtifactSetDetails::ArtifactPreviewItem;
using Game::Purchasing::UI::Windows::ArtifactSetDetails::ArtifactSetDetailsWindow;

// Equal to the width of the page area in StoreScene.cpp but kept as a constant of its own, so a
// change to one has to be made in the other.
constexpr float kPageWidth = 940;
constexpr float kRowSpacing = 16;
constexpr Vector2 kCourtRowSize{kPageWidth, 290};
constexpr Vector2 kSetRowSize{kPageWidth, 330};
constexpr Vector2 kPriceSize{220, 110};
constexpr Vector2 kDetailsPanelSize{1000, 1700};
constexpr Vector2 kPreviewRowSize{900, 170};

// A price button for a store product, its price on it.
Pelm::Purchasing::PurchaseButton* PriceButton(GameObject* parent, Vector2 size, Vector2 position) {
    Engine::UI::Button* press = Kit::ButtonAt(parent, "Buy", "UI/button", size, position);
    // The purchase component sits on the pressed object itself, and the price is a child label 20
    // smaller each way: a 220 by 110 button gets a 200 by 90 label. Both sides of the size
    // therefore have to be above 20.
    auto* purchase = press->gameObject()->AddComponent<Pelm::Purchasing::PurchaseButton>();
    purchase->SetPriceDisplay(
        FormattedLabel(press->gameObject(), "Price", "staff.real.price", {size.x - 20, size.y - 20}, {0, 0}, 40));
    return purchase;
}

// A column of rows from the top of the page.
GameObject* RowsFromTop(GameObject* page, float top, float height) {
    // The position is a centre, so half the height comes off the top. For the court that is 620 -
    // 1208 / 2 = 16, and the column runs from 620 to -588 in a page that ends at -640.
    GameObject* rows = Area(page, "Rows", {kPageWidth, height}, {0, top - height / 2});
    // Callers count this same spacing into the height they pass; a different value here would make
    // the rows miss the column's end.
    Kit::StackDown(rows, kRowSpacing);
    return rows;
}

// Serves as the row template of the court page: it takes the parent and returns a new row, still
// inactive, with its parts already handed to the item.
RoyalCourtOfferItem* CourtRow(GameObject* parent) {
    GameObject* object = Kit::Child("Offer", parent, true);
    object->SetActive(false);
    Kit::Place(object, kCourtRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<RoyalCourtOfferItem>();
    item->SetIcon(Kit::Icon(object, {170, 170}, {-365, 0}));
    item->SetNameDisplay(Label(object, "Name", "", {540, 60}, {-25, 95}, 42));
    item->SetBonusTextDisplay(Kit::TextOn(Area(object, "Bonuses", {540, 160}, {-25, -40}), 32));
    item->SetPurchaseButton(PriceButton(object, kPriceSize, {335, 0}));
    return item;
}

// Six slots centred on the parent, with i - 2.5 running from -2.5 to 2.5. With a step of 106 the
// centres are -265, -159, -53, 53, 159 and 265, and slots of 96 leave gaps of 10. The step has to
// exceed the size or the slots overlap. The returned icons are 10 smaller than their slot panels,
// so a rim of the panel shows.
ArtifactSlotIcons SlotIcons(GameObject* parent, float y, float size, float step) {
    auto slot = [&](const char* name, int i) {
        GameObject* area = Area(parent, name, {size, size}, {(static_cast<float>(i) - 2.5f) * step, y});
        Kit::Panel(area, "UI/panel", false);
        return Kit::Icon(area, {size - 10, size - 10}, {0, 0});
    };
    ArtifactSlotIcons icons;
    icons.enlightenment = slot("Enlightenment", 0);
    icons.weapon = slot("Weapon", 1);
    icons.shield = slot("Shield", 2);
    icons.ring = slot("Ring", 3);
    icons.armor = slot("Armor", 4);
    icons.necklace = slot("Necklace", 5);
    return icons;
}

// Row template of the artifact sets page. The left part holds the texts and slots, the right part
// the details button above the price button: 115 to 25 and -20 to -130 in a row that reaches from
// 165 to -165.
ArtifactSetItem* SetRow(GameObject* parent) {
    GameObject* object = Kit::Child("Set", parent, true);
    object->SetActive(false);
    Kit::Place(object, kSetRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<ArtifactSetItem>();
    item->SetNameDisplay(Label(object, "Name", "", {640, 60}, {-130, 125}, 44));
    item->SetRareDisplay(Label(object, "Rarity", "", {300, 46}, {-300, 65}, 34));
    item->SetDurabilityDisplay(
        FormattedLabel(object, "Durability", "store.artifacts.durability", {320, 46}, {30, 65}, 34));
    auto* repairable = object->AddComponent<Pelm::Switches::Common::Switch>();
    // Starts off, so a row reads as unrepairable until the item sets the switch.
    repairable->SetState(false);
    auto* yes = Label(object, "Repairable", "artifact.repairable", {640, 44}, {-130, 15}, 30);
    auto* no = Label(object, "Unrepairable", "artifact.unrepairable", {640, 44}, {-130, 15}, 30);
    // Both labels lie on the same spot, so exactly one may show at a time. The true flag reverses
    // the rule for the second, which shows while the switch is off.
    Kit::ShowWhile(object, repairable, {{yes->gameObject()}, {no->gameObject(), true}});
    item->SetRepairabilitySwitch(repairable);
    GameObject* slots = Area(object, "Slots", {640, 110}, {-130, -85});
    // Six slots take 5 * 106 + 96 = 626 of the area's 640.
    item->SetSlotIcons(SlotIcons(slots, 0, 96, 106));
    item->SetOpenDetailsButton(
        Kit::ButtonAt(object, "Details", "UI/button_blue", {220, 90}, {335, 70}, "store.artifacts.details"));
    item->SetPurchaseButton(PriceButton(object, kPriceSize, {335, -75}));
    return item;
}

ArtifactPreviewItem* PreviewRow(GameObject* parent) {
    GameObject* object = Kit::Child("Artifact", parent, true);
    object->SetActive(false);
    Kit::Place(object, kPreviewRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<ArtifactPreviewItem>();
    item->SetIcon(Kit::Icon(object, {140, 140}, {-365, 0}));
    item->SetNameDisplay(Label(object, "Name", "", {680, 50}, {80, 52}, 38));
    item->SetBonusesDisplay(Kit::TextOn(Area(object, "Bonuses", {680, 100}, {80, -25}), 28));
    return item;
}

// Built from the top down in a panel that reaches from 850 to -850: name, slots, one column of
// artifact rows, and the price button at the bottom from -680 to -800.
ArtifactSetDetailsWindow* DetailsWindow(GameObject* canvas) {
    Kit::WindowFrame frame =
        Kit::CenteredWindow(canvas, "ArtifactSetDetailsWindow", "store.artifacts.details_title", kDetailsPanelSize);
    auto* window = frame.object->AddComponent<ArtifactSetDetailsWindow>();
    window->SetCloseButtons({frame.close});
    window->SetNameDisplay(Label(frame.panel, "Name", "", {900, 64}, {0, 690}, 46));
    window->SetSlotIcons(SlotIcons(Area(frame.panel, "Slots", {900, 120}, {0, 590}), 0, 110, 130));
    // Room for six rows, one for each slot, with five gaps: 6 * 170 + 5 * 10 = 1070. Hung from
    // 510, the column ends at -560. The 10 has to match the spacing given to StackDown below.
    const float rows = 6 * kPreviewRowSize.y + 5 * 10;
    GameObject* list = Area(frame.panel, "Artifacts", {kPreviewRowSize.x, rows}, {0, 510 - rows / 2});
    Kit::StackDown(list, 10);
    window->SetParentItems(list);
    window->SetItemTemplate(PreviewRow);
    window->SetPurchaseButton(PriceButton(frame.panel, {300, 120}, {0, -740}));
    // Has to stay after the parts are built, since a sibling added later would come after the
    // block panel.
    frame.blockPanel->transform()->SetAsLastSibling();
    return window;
}

}  // namespace

// Room for four rows: 4 * 290 + 3 * 16 = 1208. The page component is returned for the store window
// and enters no start list here.
RoyalCourtPage* BuildRoyalCourtStorePage(GameObject* page) {
    auto* court = page->AddComponent<RoyalCourtPage>();
    court->SetParentItems(RowsFromTop(page, 620, 4 * kCourtRowSize.y + 3 * kRowSpacing));
    court->SetItemTemplate(CourtRow);
    return court;
}

ArtifactSetsStorePage BuildArtifactSetsStorePage(GameObject* canvas, StartLists& start, GameObject* page,
                                                 Pelm::UI::SwitchableTabs* tabs, Pelm::UI::SwitchableTabItem* tab) {
    ArtifactSetsStorePage built;
    // Made before the page component is set up, which is given a pointer to it.
    built.detailsWindow = DetailsWindow(canvas);
    built.page = page->AddComponent<ArtifactSetsPage>();
    built.page->SetArtifactSetDetailsWindow(built.detailsWindow);
    // Three rows take 3 * 330 + 2 * 16 = 1022. They start at 540, lower than the court's, because
    // the notice below takes 635 to 545.
    built.page->SetParentItems(RowsFromTop(page, 540, 3 * kSetRowSize.y + 2 * kRowSpacing));
    built.page->SetItemTemplate(SetRow);

    // Until the artifacts are within reach the page says how to get there.
    auto* available = page->AddComponent<Pelm::Switches::Common::Switch>();
    // Starts on, so the notice is hidden until the activity component, which is handed this
    // switch, turns it off.
    available->SetState(true);
    auto* notice = Label(page, "Locked", "store.artifacts.locked", {900, 90}, {0, 590}, 32);
    Kit::ShowWhile(page, available, {{notice->gameObject(), true}});

    // Needs both the tab and the tabs component to exist, so the caller has to make the tab row
    // before it builds this page.
    built.activity = tab->gameObject()->AddComponent<ArtifactsPageActivity>();
    built.activity->SetTabs(tabs);
    built.activity->SetTabItem(tab);
    built.activity->SetAvailableSwitch(available);
    built.activity->SetPage(built.page);
    // BuildStore adds the store window to the same list after this call, so these two stand before
    // it.
    start.Spread.push_back(built.activity);
    start.Spread.push_back(built.detailsWindow);
    return built;
}

// The page component holds a single set item; the item holds the customizer, and the customizer
// holds the ore rows. The arrows go to the item, the points and the step selector to the
// customizer.
Game::Purchasing::UI::Windows::InGameStore::RareOre::RareOreSetsPage* BuildRareOreStorePage(GameObject* page) {
    using namespace Game::Purchasing::UI::Windows::InGameStore::RareOre;
    auto* pageComponent = page->AddComponent<RareOreSetsPage>();
    GameObject* object = Area(page, "Sets", {kPageWidth, 1280}, {0, 0});
    auto* item = object->AddComponent<RareOreSetItem>();
    pageComponent->SetRareOreSetItem(item);
    item->SetNameDisplay(Label(object, "Name", "", {640, 76}, {0, 570}, 48));
    item->SetPreviousSetButton(Kit::ButtonAt(object, "Previous", "UI/arrow_left", {100, 100}, {-400, 570}));
    item->SetNextSetButton(Kit::ButtonAt(object, "Next", "UI/arrow_right", {100, 100}, {400, 570}));
    Label(object, "Hint", "store.rareore.hint", {900, 60}, {0, 480}, 30);

    auto* customizer = object->AddComponent<RareOreSetCustomizer>();
    item->SetSetCustomizer(customizer);
    customizer->SetFreePointsDisplay(FormattedLabel(object, "Points", "store.rareore.points", {560, 70}, {-140, 385}, 40));
    customizer->SetMultiplier(Kit::StepSelector(object, "Step", {200, 90}, {340, 385}));

    // A row an ore; rarer ores cost more points.
    constexpr int kPrices[] = {1, 2, 4};
    std::vector<Engine::Ref<RareOreCustomizer>> rows;
    const auto ores = Game::Core::World::RareOres::Data::RareOreConfig::LoadAll();
    for (std::size_t i = 0; i < ores.size(); ++i) {
        const auto& ore = *ores[i];
        // The price follows the ore's place in the loaded list, not its id, so reordering the
        // configuration changes prices. The index stops at the last entry: places 0, 1, 2 and 3
        // cost 1, 2, 4 and 4.
        const int price = kPrices[std::min<std::size_t>(i, std::size(kPrices) - 1)];
        // Rows are 200 high and 220 apart, which leaves gaps of 20. Three ores are centred at 230,
        // 10 and -210, so the last ends at -310, above the price button's top at -460.
        GameObject* row = Area(object, "Ore" + std::to_string(ore.Id), {900, 200},
                               {0, 230 - 220 * static_cast<float>(i)});
        Kit::Panel(row, "UI/panel_dark", false);
        auto* oreCustomizer = row->AddComponent<RareOreCustomizer>();
        oreCustomizer->SetRareOreId(ore.Id);
        oreCustomizer->SetPricePerOne(price);
        oreCustomizer->SetStep(1);
        Kit::Icon(row, {140, 140}, {-370, 0}, ore.Icon);
        Label(row, "Name", ore.Name, {320, 60}, {-140, 40}, 40);
        // The cost is written once, from the same value as the customizer's price; code that
        // changes that price later has to update this label too.
        FormattedLabel(row, "Cost", "store.rareore.cost", {320, 46}, {-140, -35}, 30)->SetValue(price);
        // The take-back button, the count and the add button meet edge to edge: 65 to 175, 175 to
        // 325 and 325 to 435, inside a half width of 450.
        oreCustomizer->SetSubButton(Kit::ButtonAt(row, "Sub", "UI/arrow_down", {110, 110}, {120, 0}));
        oreCustomizer->SetCountDisplay(Label(row, "Count", "", {150, 80}, {250, 0}, 48));
        oreCustomizer->SetAddButton(Kit::ButtonAt(row, "Add", "UI/arrow_up", {110, 110}, {380, 0}));
        rows.emplace_back(oreCustomizer);
    }
    // Handed over after the loop, when the list is complete; without any ores it is empty. The
    // local vector must not be used after the move.
    customizer->SetCustomizers(std::move(rows));
    item->SetPurchaseButton(PriceButton(object, {320, 120}, {0, -520}));
    return pageComponent;
}

}  // namespace Game::Scenes
