/*
 * Builds the talents window, the button that opens it and the switch that gates this button, then
 * registers them in the scene's start lists. BuildTalentsWindow makes the frame, fills it from top
 * to bottom with the grid, the selected talent's panel and the requirements, and hands each part
 * to the window through a setter. The three helpers share one pattern: create objects, add a
 * display component, give it its texts and icons, then tie visibility to switches that the display
 * receives too. The bindings are made once here; later changes come through those switches.
 */
#include "game/scenes/TalentsWindowScene.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/checkers/NotFirstPrestigeLevelChecker.h"
#include "game/ui/widgets/UpgradeButton.h"
#include "game/ui/windows/talents/TalentsWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::FormattedLabel;
using Kit::Label;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::Windows::Talents;

constexpr Vector2 kPanelSize{1000, 1700};
constexpr Vector2 kItemSize{270, 190};
// Tiles are 270 wide and 300 apart, leaving 30 between columns; rows are 195 apart for tiles 190
// high, leaving 5. Change the item size and the steps together.
constexpr float kColumnStep = 300;
// Three rows centred in the grid's area, clear of the counter above and the selected panel below.
constexpr float kFirstRowY = 195;
constexpr float kRowStep = 195;
constexpr int kColumns = 3;
// The scene's talent grid, row by row: the first tier on top.
const std::vector<int> kGrid = {1, 2, 3, 4, 5, 6, 7, 8, 9};
// The three rows fill the requirements area to its lower edge: the last is centred at 2 - 136 =
// -134 and ends at -165, half of the area's 330. A fourth row needs a taller area.
constexpr int kRelatedRows = 3;

// Builds one tile. The id names the object and identifies the talent, while place decides only the
// position, so kGrid can be reordered freely.
TalentItem* Item(GameObject* grid, int id, int place) {
    // The column and row are worked out in whole numbers before the cast. Place 5 gives column 5 %
    // 3 - 1 = 1 and row 5 / 3 = 1, so the tile sits at (300, 0); place 0 sits at (-300, 195).
    const Vector2 position{kColumnStep * static_cast<float>(place % kColumns - kColumns / 2),
                           kFirstRowY - kRowStep * static_cast<float>(place / kColumns)};
    Engine::UI::Button* press = Kit::ButtonAt(grid, "Talent" + std::to_string(id), "UI/button_grey", kItemSize, position);
    GameObject* object = press->gameObject();
    auto* item = object->AddComponent<TalentItem>();
    item->SetId(id);
    item->SetSelectButton(press);

    // The selected mark lies under the icon and the level.
    GameObject* mark = Kit::Child("Selected", object, true);
    Kit::Stretch(mark, 6);
    Kit::Panel(mark, "UI/button_blue", false);
    item->SetIcon(Kit::Icon(object, {110, 110}, {0, 25}));
    item->SetLevelDisplay(FormattedLabel(object, "Level", "talents.level", {240, 44}, {0, -62}, 32));
    // A closed talent is dimmed.
    GameObject* closed = Kit::Child("Closed", object, true);
    // Later children are drawn over earlier ones, so making this panel after the icon and the
    // level is what lets it cover them.
    Kit::Stretch(closed);
    Kit::Panel(closed, "UI/panel_dark", false)->SetColor({1, 1, 1, 0.6f});

    auto* selected = object->AddComponent<Switch>();
    auto* open = object->AddComponent<Switch>();
    Kit::ShowWhile(object, selected, {{mark}});
    // The true inverts the condition: the dimming panel shows while the open switch is off.
    Kit::ShowWhile(object, open, {{closed, true}});
    item->SetSelectedSwitch(selected);
    item->SetOpenSwitch(open);
    return item;
}

SelectedTalentDisplay* SelectedPanel(GameObject* panel) {
    GameObject* object = Area(panel, "Selected", {940, 360}, {0, -225});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* display = object->AddComponent<SelectedTalentDisplay>();
    display->SetIcon(Kit::Icon(object, {150, 150}, {-370, 60}));
    display->SetNameDisplay(Label(object, "Name", "", {620, 64}, {90, 130}, 46));
    display->SetDescriptionDisplay(FormattedLabel(object, "Description", "", {620, 100}, {90, 45}, 34));
    display->SetLevelDisplay(FormattedLabel(object, "Level", "talents.level", {240, 56}, {-370, -70}, 36));

    // The button and the two labels made further down share the spot (200, -105), so the switches
    // have to decide which of them is visible.
    Engine::UI::Button* press = Kit::ButtonAt(object, "Upgrade", "UI/button", {380, 110}, {200, -105});
    auto* upgrade = press->gameObject()->AddComponent<Game::UI::UpgradeButton>();
    upgrade->SetButton(press);
    Label(press->gameObject(), "Label", "talents.upgrade", {360, 44}, {0, 22}, 32);
    upgrade->SetPriceTmp(Kit::TextOn(Area(press->gameObject(), "Price", {360, 44}, {0, -24}), 32));
    // This switch governs only whether the button can be pressed. Whether it is visible is decided
    // separately by the buyable condition below.
    auto* affordable = press->gameObject()->AddComponent<Switch>();
    upgrade->SetSwitch(affordable);
    Kit::PressableWhile(press, affordable);
    display->SetUpgradeButton(upgrade);

    auto* maximum = Label(object, "Maximum", "talents.maximum", {380, 60}, {200, -105}, 36);
    auto* closed = Label(object, "Closed", "talents.closed", {380, 60}, {200, -105}, 36);
    auto* maximumSwitch = object->AddComponent<Switch>();
    auto* openSwitch = object->AddComponent<Switch>();
    display->SetMaximumSwitch(maximumSwitch);
    display->SetOpenSwitch(openSwitch);
    // Nothing to buy on a closed or finished talent: the button is out of reach then.
    auto* buyable = object->AddComponent<Kit::AllOn>();
    // Both conditions must hold: open on and maximum off. An open talent at its maximum hides the
    // button and shows the maximum label; a closed one below its maximum shows the closed label
    // instead.
    buyable->Set({{openSwitch}, {maximumSwitch, true}});
    Kit::ShowWhile(object, buyable, {{press->gameObject()}});
    Kit::ShowWhile(object, maximumSwitch, {{maximum->gameObject()}});
    Kit::ShowWhile(object, openSwitch, {{closed->gameObject(), true}});
    return display;
}

RequirementsTalentDisplay* RequirementsPanel(GameObject* panel) {
    GameObject* object = Area(panel, "Requirements", {940, 330}, {0, -640});
    auto* display = object->AddComponent<RequirementsTalentDisplay>();
    auto* heading = Label(object, "Heading", "talents.requirements", {900, 56}, {0, 135}, 38);
    auto* openSwitch = object->AddComponent<Switch>();
    // Only the heading follows the switch, and inverted: it shows while the talent is closed. The
    // counter and the rows are not bound to it here.
    Kit::ShowWhile(object, openSwitch, {{heading->gameObject(), true}});
    display->SetOpenSwitch(openSwitch);

    GameObject* counterObject = Area(object, "Counter", {900, 62}, {0, 70});
    Kit::Panel(counterObject, "UI/panel_dark", false);
    auto* counter = counterObject->AddComponent<ImprovedTalantsCounterItem>();
    Label(counterObject, "Name", "talents.levels_needed", {600, 50}, {-130, 0}, 32);
    counter->SetCounterValueDisplay(Kit::TextOn(Area(counterObject, "Value", {200, 50}, {330, 0}), 32));
    display->SetTalantsCounterItem(counter);

    std::vector<RelatedTalentItem*> rows;
    for (int i = 0; i < kRelatedRows; ++i) {
        GameObject* rowObject = Area(object, "Related" + std::to_string(i + 1), {900, 62},
                                     {0, 2 - 68 * static_cast<float>(i)});
        Kit::Panel(rowObject, "UI/panel_dark", false);
        auto* row = rowObject->AddComponent<RelatedTalentItem>();
        row->SetIcon(Kit::Icon(rowObject, {54, 54}, {-415, 0}));
        row->SetNameDisplay(Label(rowObject, "Name", "", {560, 50}, {-90, 0}, 32));
        row->SetLevelRequirementDisplay(Kit::TextOn(Area(rowObject, "Value", {200, 50}, {330, 0}), 32));
        rows.push_back(row);
    }
    display->SetRelatedTalentItems(rows);
    return display;
}

}  // namespace

TalentsWindowScene BuildTalentsWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "TalentsWindow", "talents.title", kPanelSize);
    auto* window = frame.object->AddComponent<TalentsWindow>();
    window->SetCloseButtons({frame.close});

    // The lowest tiles end at 270 - 20 - 195 - 95 = -40 in the panel, and the selected panel
    // begins at -225 + 180 = -45. Only 5 units part them, so moving or resizing either one affects
    // the other.
    GameObject* gridObject = Area(frame.panel, "Talents", {kPanelSize.x, 820}, {0, 270});
    auto* talents = gridObject->AddComponent<TalentsDisplay>();
    talents->SetImprovedTalentsCounterDisplay(
        FormattedLabel(gridObject, "Counter", "talents.levels_bought", {900, 56}, {0, 365}, 36));
    std::vector<TalentItem*> items;
    GameObject* grid = Area(gridObject, "Grid", {kPanelSize.x, 600}, {0, -20});
    for (std::size_t place = 0; place < kGrid.size(); ++place)
        items.push_back(Item(grid, kGrid[place], static_cast<int>(place)));
    talents->SetTalentItems(items);

    window->SetTalentsDisplay(talents);
    window->SetSelectedTalentDisplay(SelectedPanel(frame.panel));
    window->SetRequirementsTalentDisplay(RequirementsPanel(frame.panel));
    // Runs after the window's parts are built, so that the block panel is the last among its
    // siblings and is drawn over them.
    frame.blockPanel->transform()->SetAsLastSibling();

    Engine::UI::Button* open =
        Kit::WindowOpenButton(canvas, "OpenTalents", {200, 110}, {0, -870}, "talents.open", window);
    // The button waits for the first prestige; the checker's object stays on to follow it.
    GameObject* checkerObject = Kit::Child("TalentsAvailability", canvas, true);
    checkerObject->transform()->SetAsFirstSibling();
    auto* available = checkerObject->AddComponent<Switch>();
    // Off until the checker reports otherwise, so the open button does not count as available at
    // the start.
    available->SetState(false);
    auto* checker = checkerObject->AddComponent<Game::Checkers::NotFirstPrestigeLevelChecker>();
    checker->SetSwitch(available);
    Kit::ShowWhile(checkerObject, available, {{open->gameObject()}});

    start.Spread.push_back(checker);
    start.Spread.push_back(window);
    start.Destroyable.push_back(window);
    // The values are matched to the struct's fields by position: window, openButton,
    // afterFirstPrestige.
    return {window, open, available};
}

}  // namespace Game::Scenes
