/*
 * Builds the crafting tab and the two windows it leads to, one for ore amounts and one for rarity
 * chances. Fixed parts are created at once, while groups, ore amounts and rarities come from row
 * functions handed to their displays as templates, which create a row under the parent they are
 * given. Both windows have to exist before the tab, because the tab's displays receive pointers to
 * them. The header of the chosen group is built by one function for the tab and the ore window,
 * and each gets its own instance.
 */
#include "game/scenes/ArtifactsCraftScene.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/artifacts/ArtifactCraftTab.h"
#include "game/ui/widgets/StandartMultiplier.h"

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

// The three row sizes also set the height of the areas that hold the rows, so changing one resizes
// its list but not the window around it.
constexpr Vector2 kGroupRowSize{300, 150};
constexpr Vector2 kOreRowSize{940, 170};
constexpr Vector2 kRarityRowSize{900, 110};

// A column of rows stacked from the top.
GameObject* Rows(GameObject* parent, const std::string& name, Vector2 size, Vector2 position, float spacing) {
    GameObject* rows = Area(parent, name, size, position);
    // The stack sets where each row goes, which is why the row templates place themselves at zero
    // and only their size matters.
    Kit::StackDown(rows, spacing);
    return rows;
}

// The groups in two rows of three, in the order they are made.
ArtifactGroupItem* GroupRow(GameObject* parent) {
    // Counted before the button is created, so the first group gets place 0. The parent must hold
    // nothing but groups, since any other child would shift the grid.
    const int place = parent->transform()->childCount();
    // The remainder picks the column and the quotient the row. Place 0 gives x -315, y 83 and
    // place 4 gives x 0, y -83. A seventh group would start a third row at y -249, below the area
    // made for two.
    const Vector2 at{(kGroupRowSize.x + 15) * static_cast<float>(place % 3 - 1),
                     (kGroupRowSize.y + 16) * (0.5f - static_cast<float>(place / 3))};
    Engine::UI::Button* press = Kit::ButtonAt(parent, "Group", "UI/panel_dark", kGroupRowSize, at);
    GameObject* object = press->gameObject();
    // Switched off before the item component is added and returned that way, so the row stays
    // hidden until whoever asked for it has filled it and activates it.
    object->SetActive(false);
    auto* item = object->AddComponent<ArtifactGroupItem>();
    item->SetSelectButton(press);
    item->SetIcon(Kit::Icon(object, {90, 90}, {-95, 10}));
    item->SetNameDisplay(Label(object, "Name", "", {190, 50}, {50, 35}, 30));
    item->SetCapacityArtifactsDisplay(FormattedLabel(object, "Capacity", "artifact.craft.stock", {190, 50}, {50, -30}, 30));
    return item;
}

// The chosen group: its icon and name, stock, quality and repairability chance.
SelectedArtifactGroupDisplay* GroupHeader(GameObject* parent, Vector2 position) {
    // Takes only a parent and a position because it serves two places. Its parts are laid out from
    // its own centre, so both copies look the same wherever they stand.
    GameObject* object = Area(parent, "Header", {940, 220}, position);
    Kit::Panel(object, "UI/panel_dark", false);
    auto* header = object->AddComponent<SelectedArtifactGroupDisplay>();
    header->SetIcon(Kit::Icon(object, {150, 150}, {-370, 0}));
    header->SetNameDisplay(Label(object, "Name", "", {460, 60}, {-40, 65}, 40));
    header->SetInStockDisplay(FormattedLabel(object, "InStock", "artifact.craft.stock", {200, 60}, {350, 65}, 40));
    header->SetArtifactQualityDisplay(
        FormattedLabel(object, "Quality", "artifact.craft.quality", {760, 50}, {80, -5}, 34));
    header->SetChanceRepairabilityDisplay(
        FormattedLabel(object, "Repairability", "artifact.craft.repairability", {760, 50}, {80, -65}, 34));
    return header;
}

RareOreMiniItem* OreCell(GameObject* parent, int id, float x) {
    // The whole cell is the button; the item component, the icon, the amount and the mark all hang
    // from the button's object, so a press anywhere on the cell selects the ore.
    Engine::UI::Button* press = Kit::ButtonAt(parent, "Ore" + std::to_string(id), "UI/panel_dark", {280, 150}, {x, 0});
    GameObject* object = press->gameObject();
    auto* item = object->AddComponent<RareOreMiniItem>();
    item->SetId(id);
    item->SetSelectButton(press);
    item->SetIcon(Kit::Icon(object, {100, 100}, {-70, 0}));
    item->SetRequireOreDisplay(Label(object, "Amount", "", {120, 70}, {70, 0}, 44));
    auto* inStock = object->AddComponent<Switch>();
    auto* shortOf = Kit::Icon(object, {48, 48}, {110, 45}, "World/lock");
    // Inverted by the true: the mark is hidden while the stock covers the required amount and
    // shows once it does not.
    Kit::ShowWhile(object, inStock, {{shortOf->gameObject(), true}});
    item->SetAvailableOre(inStock);
    return item;
}

RareOreCraftingItem* OreAmountRow(GameObject* parent) {
    GameObject* object = Child("RareOre", parent, true);
    // Inactive from the start, as with the group rows: the list that calls this template has to
    // activate the row.
    object->SetActive(false);
    Kit::Place(object, kOreRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<RareOreCraftingItem>();
    item->SetIcon(Kit::Icon(object, {110, 110}, {-390, 0}));
    item->SetNameDisplay(Label(object, "Name", "", {300, 56}, {-170, 40}, 36));
    // The quality ores raise the quality, the repairability ore the chance of a repairable artifact.
    auto* quality = Label(object, "QualityCaption", "artifact.ores.quality", {300, 46}, {-170, -35}, 28);
    auto* repair = Label(object, "RepairabilityCaption", "artifact.ores.repairability", {300, 46}, {-170, -35}, 28);
    auto* bonus = object->AddComponent<Switch>();
    // The two captions share one spot. With the switch on the row reads as a quality ore, with it
    // off as the repairability ore, so whoever sets it decides which explanation the player sees.
    Kit::ShowWhile(object, bonus, {{quality->gameObject()}, {repair->gameObject(), true}});
    item->SetBonusSwitch(bonus);
    item->SetArtifactQualityDisplay(FormattedLabel(object, "Contribution", "artifact.ores.contribution", {160, 46}, {70, -35}, 30));
    // The minus button, the amount and the plus button sit side by side: x 120 to 220, 225 to 345
    // and 350 to 450. The amount has only 5 to spare on each side, so a wider number field would
    // run under the buttons.
    item->SetSubButton(Kit::ButtonAt(object, "Sub", "UI/zoom_minus", {100, 100}, {170, 15}));
    item->SetTargetVolumeDisplay(Label(object, "Amount", "", {120, 70}, {285, 15}, 44));
    item->SetAddButton(Kit::ButtonAt(object, "Add", "UI/zoom_plus", {100, 100}, {400, 15}));
    return item;
}

ArtifactRarityItem* RarityRow(GameObject* parent) {
    GameObject* object = Child("Rarity", parent, true);
    object->SetActive(false);
    // Only the size counts here; the stack of the rarity window moves the row to its place.
    Kit::Place(object, kRarityRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<ArtifactRarityItem>();
    item->SetIcon(Kit::Icon(object, {80, 80}, {-390, 0}));
    item->SetNameDisplay(Label(object, "Name", "", {460, 60}, {-90, 0}, 38));
    item->SetDroppedChanceDisplay(FormattedLabel(object, "Chance", "artifact.rarities.chance", {240, 60}, {310, 0}, 38));
    return item;
}

}  // namespace

RareOreCraftingWindow* BuildRareOreCraftingWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "RareOreCraftingWindow", "artifact.ores.title", {1000, 1240});
    auto* window = frame.object->AddComponent<RareOreCraftingWindow>();
    window->SetCloseButtons({frame.close});
    window->SetArtifactGroupDisplay(GroupHeader(frame.panel, {0, 380}));

    // The area covers y 150 to -610 in the window, under the header that ends at 270.
    GameObject* listObject = Area(frame.panel, "Amounts", {940, 760}, {0, -230});
    auto* list = listObject->AddComponent<RareOreCraftingDisplay>();
    Label(listObject, "StepCaption", "artifact.ores.step", {600, 60}, {-150, 330}, 34);
    list->SetMultiplier(Kit::StepSelector(listObject, "Step", {200, 90}, {330, 330}));
    // Room for exactly three ores: 3 * 170 + 2 * 16 = 542. The rows then reach from y 241 to -301,
    // clear of the step selector, whose lower edge is at 285. A fourth ore would need a taller
    // area and window.
    GameObject* rows = Rows(listObject, "Rows", {kOreRowSize.x, 3 * kOreRowSize.y + 2 * 16}, {0, -30}, 16);
    list->SetParentItems(rows);
    // The function itself is passed, not a finished row, so the list can make as many rows as it
    // has ores.
    list->SetItemTemplate(OreAmountRow);
    window->SetRareOreCraftingDisplay(list);
    frame.blockPanel->transform()->SetAsLastSibling();
    start.Spread.push_back(window);
    return window;
}

ArtifactRarityWindow* BuildArtifactRarityWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "ArtifactRarityWindow", "artifact.rarities.title", {1000, 1120});
    auto* window = frame.object->AddComponent<ArtifactRarityWindow>();
    window->SetCloseButtons({frame.close});
    window->SetArtifactQualityDisplay(
        FormattedLabel(frame.panel, "Quality", "artifact.rarities.quality", {900, 60}, {0, 400}, 38));
    // Sized for six rarities: 6 * 110 + 5 * 14 = 730, which puts the top of the list at y 305,
    // under the quality line that ends at 370.
    GameObject* rows = Rows(frame.panel, "Rows", {kRarityRowSize.x, 6 * kRarityRowSize.y + 5 * 14}, {0, -60}, 14);
    window->SetParentItems(rows);
    window->SetItemTemplate(RarityRow);
    frame.blockPanel->transform()->SetAsLastSibling();
    start.Spread.push_back(window);
    return window;
}

ArtifactCraftTab* BuildArtifactCraftTab(GameObject* page, RareOreCraftingWindow* oreWindow,
                                        ArtifactRarityWindow* rarityWindow) {
    auto* tab = page->AddComponent<ArtifactCraftTab>();

    // Two rows of three groups.
    GameObject* groupsObject = Area(page, "Groups", {960, 2 * kGroupRowSize.y + 16}, {0, 470});
    auto* groups = groupsObject->AddComponent<ArtifactGroupsDisplay>();
    // The display's own object is the parent of the groups. Nothing else may be added under it,
    // because the group template works out its grid place from the number of children.
    groups->SetParentItems(groupsObject);
    groups->SetItemTemplate(GroupRow);
    tab->SetArtifactGroupsDisplay(groups);

    // Kept in a variable because two components need the same header: the tab itself, and the ore
    // display further down.
    SelectedArtifactGroupDisplay* header = GroupHeader(page, {0, 190});
    tab->SetSelectedArtifactGroupDisplay(header);

    GameObject* oresObject = Area(page, "Ores", {940, 210}, {0, -70});
    Label(oresObject, "Caption", "artifact.craft.ores", {900, 50}, {0, 85}, 32);
    GameObject* cells = Area(oresObject, "Cells", {940, 150}, {0, -25});
    auto* ores = oresObject->AddComponent<RareOresCraftingDisplay>();
    std::vector<Engine::Ref<RareOreMiniItem>> items;
    // Ids 1, 2 and 3 go to x -310, 0 and 310; cells 280 wide leave gaps of 30.
    for (int id = 1; id <= 3; ++id) items.emplace_back(OreCell(cells, id, -310.0f + 310.0f * static_cast<float>(id - 1)));
    ores->SetRareOreMiniItems(std::move(items));
    // The ore display holds the amounts window and the tab's header, so the cells, the window and
    // the chosen group are linked through this one component.
    ores->SetRareOreCraftingWindow(oreWindow);
    ores->SetSelectedArtifactGroupDisplay(header);
    tab->SetRareOresCraftingDisplay(ores);

    GameObject* panelObject = Area(page, "Craft", {940, 140}, {0, -300});
    auto* panel = panelObject->AddComponent<ArtifactCraftingDisplay>();
    Engine::UI::Button* craft = Kit::ButtonAt(panelObject, "CraftButton", "UI/button", {440, 120}, {-230, 0}, "artifact.craft");
    auto* craftSwitch = craft->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    craftSwitch->SetButton(craft);
    // Pressing is tied to the switch, and the panel receives the switch below, so it governs the
    // craft button through it. The rarities button has no such switch and is handed over directly.
    Kit::PressableWhile(craft, craftSwitch);
    panel->SetAvailableCraftSwitch(craftSwitch);
    panel->SetRaritiesButton(
        Kit::ButtonAt(panelObject, "Rarities", "UI/button_blue", {440, 120}, {230, 0}, "artifact.craft.rarities"));
    panel->SetArtifactRarityWindow(rarityWindow);
    tab->SetArtifactCraftingDisplay(panel);
    return tab;
}

}  // namespace Game::Scenes
