/*
 * Puts the artifact feature together: the main window with its list and crafting tabs, the lock
 * window shown while artifacts are closed, the entry button with its unlock checker, and the bars
 * for the rare ores. One builder creates the windows in dependency order, since later ones take
 * pointers to earlier ones, and then fixes their order on the canvas. The bar builder runs after
 * it, because it needs the finished main window and its place among the siblings. Config is read
 * only for the lock window, whose grid grows with the number of regions required.
 */
#include "game/scenes/ArtifactsWindowScene.h"

#include <string>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "config/common/ConfigAssets.h"
#include "config/rareores/RareOreMiningConfigs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "game/scenes/ArtifactsCardScene.h"
#include "game/scenes/ArtifactsCraftScene.h"
#include "game/scenes/HudScene.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/artifacts/ArtifactsWindow.h"
#include "game/ui/hud/CanvasGroupSwitcher.h"
#include "game/ui/hud/CurrencySwitcher.h"
#include "game/ui/hud/RareOreCurrencyDisplay.h"
#include "game/ui/widgets/ValueDisplays.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Label;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::Artifacts;
using Game::Core::World::Artifacts::ArtifactType;

// Lowered under the bars' band, where the rare-ore bar shows while the window is open.
constexpr Vector2 kPanelSize{1000, 1560};
// The panel then spans y 630 to -930 on the canvas, while the lowest bars reach down to 760, so
// the two do not meet.
constexpr float kPanelY = -150;
constexpr Vector2 kPageSize{960, 1300};
// The page's upper edge comes to -110 + 650 = 540, exactly the lower edge of the tabs, which are
// centred at 780 - 190 = 590 and are 100 high. Move one and the other has to follow.
constexpr float kPageY = -110;  // under the tabs
constexpr Vector2 kRowSize{920, 190};
constexpr Vector2 kSlotSize{145, 145};
constexpr int kLockColumns = 4;
constexpr Vector2 kLockItemSize{200, 220};

// The slots and type tabs, left to right; the first type's list shows at every opening.
constexpr ArtifactType kTypes[] = {ArtifactType::Enlightenment, ArtifactType::Weapon, ArtifactType::Shield,
                                   ArtifactType::Ring,          ArtifactType::Armor,  ArtifactType::Necklace};
// Read by the same index as the types above, so both arrays must keep the same order and length.
// The loops over them run to 6 and the column formula centres six, so a new type means changing
// those too.
const char* const kTypeKeys[] = {"artifact.group.enlightenment", "artifact.group.weapon", "artifact.group.shield",
                                 "artifact.group.ring",          "artifact.group.armor",  "artifact.group.necklace"};

// Centres six columns around zero with a step of 157: index 0 gives -392.5 and index 5 gives
// 392.5. Slots and type tabs both use it, which keeps each slot right above the tab of its type.
float Column(int i) { return (kSlotSize.x + 12) * (static_cast<float>(i) - 2.5f); }

// One artifact row: icon, coloured name, bonuses, durability, equip (or the equipped note) and open.
ArtifactItem* ArtifactRow(GameObject* parent) {
    GameObject* object = Child("Artifact", parent, true);
    // Inactive while it is wired and still inactive when returned; the list that uses this
    // template activates the row when it is ready.
    object->SetActive(false);
    Kit::Place(object, kRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<ArtifactItem>();
    item->SetIcon(Kit::Icon(object, {130, 130}, {-380, 10}));
    item->SetNameDisplay(Label(object, "Name", "", {470, 50}, {-60, 60}, 36));
    item->SetBonusesDisplay(Kit::TextOn(Area(object, "Bonuses", {470, 76}, {-60, 2}), 26));

    // Unlike on the card, the bar and the text stand side by side: the bar takes the left half, x
    // -300 to 0, and the text starts at 10.
    GameObject* durability = Area(object, "Durability", {600, 44}, {-120, -65});
    auto* display = durability->AddComponent<Game::UI::Display::ArtifactDurabilityDisplay>();
    GameObject* bar = Area(durability, "Bar", {300, 30}, {-150, 0});
    Kit::Panel(bar, "UI/bar_back", false);
    display->SetProgressBar(Kit::FillBar(bar));
    display->SetProgressTextDisplay(FormattedLabel(durability, "Text", "artifact.durability", {290, 44}, {155, 0}, 26));
    item->SetDurabilityDisplay(display);

    Engine::UI::Button* equip = Kit::ButtonAt(object, "Equip", "UI/button", {200, 75}, {340, 42}, "artifact.equip");
    item->SetSelectButton(equip);
    auto* equipped = Label(object, "Equipped", "artifact.equipped", {200, 75}, {340, 42}, 30);
    auto* active = object->AddComponent<Switch>();
    // Equip button and equipped note share one place. While the switch is on the note shows and
    // the button is gone, so an artifact in use cannot be equipped again from its row.
    Kit::ShowWhile(object, active, {{equipped->gameObject()}, {equip->gameObject(), true}});
    item->SetActiveSwitch(active);
    item->SetOpenButton(Kit::ButtonAt(object, "Open", "UI/button_blue", {200, 75}, {340, -48}, "artifact.open"));
    return item;
}

// The list tab: the equipped slots, the type tabs under them and the list of the chosen type.
ArtifactsTab* BuildListTab(GameObject* page, ArtifactWindow* artifactWindow) {
    auto* tab = page->AddComponent<ArtifactsTab>();

    GameObject* typesObject = Area(page, "Types", {kPageSize.x, 90}, {0, 440});
    std::vector<Engine::Ref<Pelm::UI::SwitchableTabItem>> typeTabs;
    // A second list of the same tabs as plain pointers. The first one is moved into the tab group
    // below and must not be read afterwards, yet the slots still need to find the tab of their
    // type.
    std::vector<ArtifactGroupTabItem*> typeTabOf;
    for (int i = 0; i < 6; ++i) {
        Engine::UI::Button* press = Kit::ButtonAt(typesObject, "Type" + std::to_string(i + 1), "UI/button_grey",
                                                  {kSlotSize.x, 80}, {Column(i), 0}, kTypeKeys[i]);
        auto* typeTab = press->gameObject()->AddComponent<ArtifactGroupTabItem>();
        typeTab->SetButton(press);
        // The type is what links a tab to its slot and its list; the caption comes from the
        // parallel key array.
        typeTab->SetArtifactType(kTypes[i]);
        Kit::TabLook(press, typeTab);
        typeTabs.emplace_back(typeTab);
        typeTabOf.push_back(typeTab);
    }
    auto* tabs = typesObject->AddComponent<Pelm::UI::SwitchableTabs>();
    tabs->SetTabs(std::move(typeTabs));

    // Built after the type tabs although it stands above them, because each slot takes a pointer
    // to its tab.
    GameObject* slotsObject = Area(page, "Slots", {kPageSize.x, kSlotSize.y}, {0, 565});
    auto* slots = slotsObject->AddComponent<ActiveArtifactsDisplay>();
    std::vector<Engine::Ref<ActiveArtifactItem>> slotItems;
    for (int i = 0; i < 6; ++i) {
        Engine::UI::Button* press = Kit::ButtonAt(slotsObject, "Slot" + std::to_string(i + 1), "UI/panel_dark",
                                                  kSlotSize, {Column(i), 0});
        GameObject* object = press->gameObject();
        auto* slot = object->AddComponent<ActiveArtifactItem>();
        slot->SetArtifactType(kTypes[i]);
        slot->SetSelectButton(press);
        // Slot and tab share the index, so the weapon slot gets the weapon tab and pressing the
        // slot can lead to that type's list.
        slot->SetSwitchableTabItem(typeTabOf[static_cast<std::size_t>(i)]);
        auto* icon = Kit::Icon(object, {110, 110}, {0, 0});
        slot->SetArtifactIcon(icon);
        auto* equipped = object->AddComponent<Switch>();
        // Off until an artifact is known to be equipped, so an empty slot shows neither icon nor
        // warning.
        equipped->SetIsOn(false);
        slot->SetActiveArtifactSwitch(equipped);
        // The broken warning shows only over an equipped artifact.
        GameObject* warningHost = Area(object, "WarningHost", kSlotSize, {0, 0});
        auto* warning = Kit::Icon(warningHost, {56, 56}, {45, 45}, "World/marker");
        auto* broken = warningHost->AddComponent<Switch>();
        broken->SetIsOn(false);
        // Two conditions are nested here: this switch shows the warning inside its host, and the
        // equipped switch shows the host. With broken on but equipped off the host is hidden and
        // the warning with it, so neither switch has to know about the other.
        Kit::ShowWhile(warningHost, broken, {{warning->gameObject()}});
        slot->SetWarningSwitch(broken);
        Kit::ShowWhile(object, equipped, {{icon->gameObject()}, {warningHost}});
        slotItems.emplace_back(slot);
    }
    slots->SetActiveArtifactItems(std::move(slotItems));
    tab->SetActiveArtifactsDisplay(slots);

    GameObject* listObject = Area(page, "ArtifactList", {kPageSize.x, 1010}, {0, -135});
    // Rows must go under the returned content object, not under the list object, or they would not
    // scroll. The empty note is placed outside the content for the opposite reason: it stays put.
    const Kit::ScrolledList scrolled = Kit::ScrollList(listObject, "List", {kRowSize.x + 20, 1010}, {0, 0}, 12);
    auto* list = listObject->AddComponent<ArtifactsDisplay>();
    list->SetArtifactWindow(artifactWindow);
    // The list receives the tab group, which is how the chosen type reaches it.
    list->SetSwitchableTabs(tabs);
    list->SetParentItems(scrolled.content);
    list->SetItemTemplate(ArtifactRow);
    auto* emptyNote = Label(listObject, "Empty", "artifact.list.empty", {800, 200}, {0, 300}, 40);
    auto* empty = listObject->AddComponent<Switch>();
    // Starts off so the note does not show before the list has been filled and found empty.
    empty->SetIsOn(false);
    Kit::ShowWhile(listObject, empty, {{emptyNote->gameObject()}});
    list->SetEmptyArtifactsSwitch(empty);
    tab->SetArtifactsDisplay(list);
    return tab;
}

ArtifactsWindow* BuildWindow(GameObject* canvas, ArtifactWindow* artifactWindow, RareOreCraftingWindow* oreWindow,
                             ArtifactRarityWindow* rarityWindow, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "ArtifactsWindow", "artifacts.title", kPanelSize);
    // The kit centres the panel, so it is placed again here with the same size and the lowered y.
    // Everything inside is positioned from the panel's centre and moves along.
    Kit::Place(frame.panel, kPanelSize, {0, kPanelY});
    auto* window = frame.object->AddComponent<ArtifactsWindow>();
    window->SetCloseButtons({frame.close});
    GameObject* tabsObject = Area(frame.panel, "Tabs", {kPageSize.x, 100}, {0, kPanelSize.y / 2 - 190});
    GameObject* pages = Area(frame.panel, "Pages", kPageSize, {0, kPageY});
    // Pages come back in the order of the entries given here: index 0 is the list page and index 1
    // the crafting page. Swapping the entries without swapping the two lines below would put each
    // tab's content under the other's caption.
    const Kit::TabbedPages tabbed = Kit::TabPages(
        tabsObject, pages, {{"List", "artifacts.tab.list"}, {"Craft", "artifacts.tab.craft"}}, {420, 90}, 440);
    window->SetArtifactsTab(BuildListTab(tabbed.pages[0], artifactWindow));
    window->SetArtifactCraftTab(BuildArtifactCraftTab(tabbed.pages[1], oreWindow, rarityWindow));
    frame.blockPanel->transform()->SetAsLastSibling();
    start.Spread.push_back(window);
    return window;
}

ArtifactsLockWindow* BuildLockWindow(GameObject* canvas) {
    using Game::Core::World::RareOres::Data::Paths;
    using Game::Core::World::RareOres::Data::RareMineConfig;
    int lastRegion = 0;
    // Looks for the mine with Id 1 and takes the region that opens it. The loop does not stop at a
    // match, so with two such mines the later one counts.
    for (const auto& mine : Config::LoadFolder<RareMineConfig>(Paths::RareMines))
        if (mine.Asset->Id == 1) lastRegion = mine.Asset->RegionIdToOpen;
    // The value stays 0 when no mine matched, and a matched mine with a region below 1 ends here
    // too. Past this point there is at least one region, so the grid has at least one row.
    if (lastRegion < 1)
        Config::ThrowBrokenAsset(Paths::RareMines, "RareMineConfig.Id",
                                 "no rare mine has the Id 1 (its region unlocks the artifacts)");

    // Division rounded up: 4 regions give (4 + 3) / 4 = 1 row, 5 give 2 and 8 still give 2.
    const int rows = (lastRegion + kLockColumns - 1) / kLockColumns;
    const float gridHeight = (kLockItemSize.y + 20) * static_cast<float>(rows);
    // The window grows with the grid: two rows make a grid height of 480 and a window height of
    // 900. The fixed 420 leaves room for the title and the requirement text above the grid and a
    // margin below it.
    Kit::WindowFrame frame =
        Kit::CenteredWindow(canvas, "ArtifactsLockWindow", "artifacts.lock.title", {kPanelSize.x, gridHeight + 420});
    auto* window = frame.object->AddComponent<ArtifactsLockWindow>();
    window->SetCloseButtons({frame.close});
    window->SetArtifactRequiredDisplay(
        FormattedLabel(frame.panel, "RegionsRequired", "artifacts.lock.regions", {880, 130}, {0, gridHeight / 2 + 30}, 40));
    std::vector<Engine::Ref<Game::UI::Windows::RegionRequiredProductItem>> items;
    for (int i = 0; i < lastRegion; ++i) {
        // Columns are centred for a full row of four: x -330, -110, 110 and 330. A last row that
        // is not full keeps these places and so starts at the left.
        const float x = (kLockItemSize.x + 20) * (static_cast<float>(i % kLockColumns) - (kLockColumns - 1) / 2.0f);
        // Rows run downwards from below the text. With two rows the first is at 240 - 110 - 120 =
        // 10 and the second at -230, so region 5, index 4, stands at x -330, y -230.
        const float y = gridHeight / 2 - 110 - (kLockItemSize.y + 20) * (0.5f + static_cast<float>(i / kLockColumns));
        GameObject* object = Area(frame.panel, "Region" + std::to_string(i + 1), kLockItemSize, {x, y});
        Kit::Panel(object, "UI/panel_dark", false);
        auto* item = object->AddComponent<Game::UI::Windows::RegionRequiredProductItem>();
        item->SetIcon(Kit::Icon(object, {140, 140}, {0, 15}));
        auto* lock = Kit::Icon(object, {64, 64}, {60, -65}, "World/lock");
        auto* open = Label(object, "Open", "artifacts.lock.open", {190, 44}, {0, -80}, 30);
        auto* available = object->AddComponent<Switch>();
        item->SetAvailableSwitch(available);
        // The open caption and the lock replace each other: the caption while the region is
        // available, the lock while it is not.
        Kit::ShowWhile(object, available, {{open->gameObject()}, {lock->gameObject(), true}});
        items.emplace_back(item);
    }
    // Items are handed over in region order, index 0 for region 1. They are given no region number
    // here, so this order must be kept.
    window->SetProductItems(std::move(items));
    frame.blockPanel->transform()->SetAsLastSibling();
    return window;
}

// The open button with its lock while the artifacts are closed, and the checker behind it.
void BuildEntry(GameObject* canvas, ArtifactsScene& scene, StartLists& start) {
    GameObject* object = Child("ArtifactsEntry", canvas, true);
    // Kept inactive until the checker and the state have their references, and activated at the
    // end of the function. Activating earlier would let them run half wired.
    object->SetActive(false);
    // First among the siblings, so the button lies under every window of the canvas.
    object->transform()->SetAsFirstSibling();
    Kit::Place(object, {200, 110}, {0, 0});
    scene.openButton = Kit::ButtonAt(object, "OpenArtifacts", "UI/button_blue", {200, 110}, {0, 0}, "artifacts.open");
    auto* lock = Kit::Icon(scene.openButton->gameObject(), {56, 56}, {32, 32}, "World/lock");

    scene.unlockChecker = object->AddComponent<ArtifactsUnlockChecker>();
    // Reads the two windows from the scene, so both must be stored there before this function is
    // called.
    scene.unlockChecker->SetArtifactsWindow(scene.window);
    scene.unlockChecker->SetArtifactsLockWindow(scene.lock);
    scene.unlockChecker->SetOpenArtifactsButton(scene.openButton);
    auto* available = object->AddComponent<Switch>();
    available->SetIsOn(false);
    // Connects the two sides: it takes the checker's result and sets the switch, and the lock on
    // the button follows the switch.
    auto* state = object->AddComponent<ArtifactAvailableState>();
    state->SetArtifactsUnlockChecker(scene.unlockChecker);
    state->SetOpenSwitch(available);
    // On the button, so that the lock goes with it into the HUD.
    scene.openButton->gameObject()->AddComponent<Kit::ShownWhile>()->Set(available, {{lock->gameObject(), true}});
    object->SetActive(true);
    start.Spread.push_back(scene.unlockChecker);
    start.Destroyable.push_back(scene.unlockChecker);
}

// A bar of the rare-ore group: its back, icon and the number its display fills.
Game::UI::Display::ValueDisplay::IntScnValueDisplay* OreBar(GameObject* bars, const std::string& name,
                                                            const std::string& icon, Vector2 position) {
    constexpr Vector2 kBarSize{500, 80};
    GameObject* bar = Area(bars, name, kBarSize, position);
    Kit::Panel(bar, "UI/bar_back", false);
    // Measured from the bar's left end: -250 + 46 = -204, so the icon ends at -172. The number's
    // field starts at -155 and does not overlap it.
    Kit::Icon(bar, {64, 64}, {-kBarSize.x / 2 + 46, 0}, icon);
    auto* display = bar->AddComponent<Game::UI::Display::ValueDisplay::IntScnValueDisplay>();
    display->SetValueDisplay(Kit::TextOn(Area(bar, "Value", {kBarSize.x - 110, 64}, {40, 0}), 38));
    return display;
}

}  // namespace

ArtifactsScene BuildArtifactsWindows(GameObject* canvas, StartLists& start) {
    ArtifactsScene scene;
    // The lock window first: a data set without rare mine 1 stops here, before anything else.
    scene.lock = BuildLockWindow(canvas);
    // These windows come before the main one because its tabs take pointers to them. The order of
    // the calls is also the order on the start list.
    const ArtifactCardWindows card = BuildArtifactWindow(canvas, start);
    scene.artifact = card.artifact;
    scene.destroy = card.destroy;
    scene.oreAmounts = BuildRareOreCraftingWindow(canvas, start);
    scene.rarities = BuildArtifactRarityWindow(canvas, start);
    scene.crafted = BuildCraftedArtifactWindow(canvas, start);
    scene.window = BuildWindow(canvas, scene.artifact, scene.oreAmounts, scene.rarities, start);
    // The windows it opens come over it.
    scene.window->transform()->SetSiblingIndex(scene.artifact->transform()->GetSiblingIndex());
    // Comes last because the entry needs the finished main window and lock window. Its move to the
    // first place shifts all the windows alike and leaves their order as it was.
    BuildEntry(canvas, scene, start);
    return scene;
}

RareOreBar BuildRareOreBar(const HudScene& hud, ArtifactsWindow* window, StartLists& start) {
    RareOreBar bar;
    // Right over the artifacts window's backdrop, under the windows it opens.
    GameObject* bars = Child("RareOreBars", hud.root->transform()->parent()->gameObject(), true);
    Kit::Stretch(bars);
    // The index only makes sense if the main window has the same parent as these bars, so the HUD
    // root must sit directly on the windows' canvas. With the main window at 5 the bars go to 6
    // and the artifact window moves to 7.
    bars->transform()->SetSiblingIndex(window->transform()->GetSiblingIndex() + 1);
    auto* group = bars->AddComponent<Engine::UI::CanvasGroup>();
    // The object is stretched over the whole canvas, so the group lets presses through to the
    // windows beneath.
    group->SetBlocksRaycasts(false);
    auto* display = bars->AddComponent<Game::UI::Hud::RareOreCurrencyDisplay>();
    // The setters go by name and the icons by number, so each pair has to be kept: ore 1 with
    // Crafton, 2 with Omeril, 3 with Berlon. The bars form two rows of two, with 30 between the
    // columns and 10 between the rows.
    display->SetCraftonCurrencyDisplay(OreBar(bars, "RareOre1", "Icons/RareOres/ore_1", {-265, 890}));
    display->SetOmerilCurrencyDisplay(OreBar(bars, "RareOre2", "Icons/RareOres/ore_2", {265, 890}));
    display->SetBerlonCurrencyDisplay(OreBar(bars, "RareOre3", "Icons/RareOres/ore_3", {-265, 800}));
    display->SetGemsCurrencyDisplay(OreBar(bars, "Gems", "Icons/Currencies/gem", {265, 800}));
    bar.rareOreCurrency = bars->AddComponent<Game::UI::Hud::CanvasGroupSwitcher>();
    bar.rareOreCurrency->SetCanvasGroup(group);
    // Sits on the HUD root, not on the bars. It knows the window and both currency groups, so it
    // can exchange the general one for the rare-ore one as the window opens and closes.
    bar.currencySwitcher = hud.root->AddComponent<Game::UI::Hud::CurrencySwitcher>();
    bar.currencySwitcher->SetArtifactsWindow(window);
    bar.currencySwitcher->SetGeneralCurrency(hud.generalCurrency);
    bar.currencySwitcher->SetRareOreCurrency(bar.rareOreCurrency);
    // The display goes onto the immediate list, unlike the windows, which are queued on the
    // frame-spread one.
    start.Immediate.push_back(display);
    return bar;
}

}  // namespace Game::Scenes
