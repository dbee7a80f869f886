/*
 * Builds the artifact card, the artifact window with its destroy confirmation, and the crafted
 * popup. The builders create objects through the kit helpers, add a component to them and hand it
 * its parts through setters, so the components start with their references in place. Both the
 * artifact window and the popup get a card of their own from the same card builder. What has to be
 * started goes onto the caller's start lists, in the order the builders are called.
 */
#include "game/scenes/ArtifactsCardScene.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/artifacts/ArtifactCraftTab.h"
#include "game/ui/artifacts/ArtifactItem.h"
#include "game/ui/artifacts/ArtifactWindow.h"
#include "game/ui/widgets/StandartMultiplier.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::FormattedLabel;
using Kit::Label;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::Artifacts;

// Positions inside the panel count from its centre, so y runs from -780 to 780. Top to bottom: the
// card covers 630 to 230, the repairability note 200 to 140, the restoration 0 to -520 and the
// destroy button -590 to -690. A taller part needs its neighbours moved as well.
constexpr Vector2 kPanelSize{1000, 1560};
constexpr Vector2 kCardSize{940, 400};

// One ore's cost of a restoration: the ore's icon and the cost, marked while the stock falls short.
RareOreDurabilityItem* CostCell(GameObject* parent, int oreId, float x) {
    GameObject* object = Area(parent, "Ore" + std::to_string(oreId), {260, 120}, {x, 40});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<RareOreDurabilityItem>();
    item->SetRareOreId(oreId);
    item->SetIcon(Kit::Icon(object, {90, 90}, {-70, 0}));
    item->SetCountDisplay(Kit::TextOn(Area(object, "Count", {130, 70}, {60, 0}), 44));
    auto* enough = object->AddComponent<Switch>();
    auto* shortOf = Kit::Icon(object, {48, 48}, {105, 40}, "World/lock");
    // The true beside an object turns the condition round: the mark shows while the switch is off,
    // that is, while the stock does not cover the cost.
    Kit::ShowWhile(object, enough, {{shortOf->gameObject(), true}});
    item->SetAvailableCountSwitch(enough);
    return item;
}

// The restoration: always shown while the window is, so it keeps counting; its section only while a cycle fits.
DurabilityRestorationDisplay* BuildRestoration(GameObject* panel) {
    GameObject* object = Area(panel, "Restoration", {940, 520}, {0, -260});
    auto* display = object->AddComponent<DurabilityRestorationDisplay>();
    GameObject* section = Area(object, "Section", {940, 520}, {0, 0});
    Kit::Panel(section, "UI/panel_dark", false);
    display->SetRestoreCountDisplay(
        FormattedLabel(section, "Amount", "artifact.restore.amount", {560, 70}, {-170, 190}, 38));
    display->SetMultiplier(Kit::StepSelector(section, "Step", {200, 90}, {330, 190}));
    std::vector<Engine::Ref<RareOreDurabilityItem>> cells;
    // Ids 1, 2 and 3 land at x -300, 0 and 300. With cells 260 wide that leaves 40 between them
    // and keeps the row inside the 940 of the section.
    for (int id = 1; id <= 3; ++id) cells.emplace_back(CostCell(section, id, -300.0f + 300.0f * static_cast<float>(id - 1)));
    display->SetDurabilityItems(std::move(cells));

    Engine::UI::Button* restore = Kit::ButtonAt(section, "Restore", "UI/button", {420, 110}, {0, -150}, "artifact.restore");
    // The display gets this switch instead of the bare button. The switch holds the button, and
    // the call below ties whether it can be pressed to the switch's state.
    auto* restoreSwitch = restore->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    restoreSwitch->SetButton(restore);
    Kit::PressableWhile(restore, restoreSwitch);
    display->SetRestoreButton(restoreSwitch);

    auto* available = object->AddComponent<Switch>();
    // Set off before the section is tied to it, so the section stays hidden until the display
    // finds that a cycle fits.
    available->SetIsOn(false);
    Kit::ShowWhile(object, available, {{section}});
    display->SetAvailableRestoreSwitch(available);
    return display;
}

ArtifactDestroyWindow* BuildDestroyWindow(GameObject* canvas) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "ArtifactDestroyWindow", "artifact.destroy.title", {900, 620});
    auto* window = frame.object->AddComponent<ArtifactDestroyWindow>();
    window->SetCloseButtons({frame.close});
    Label(frame.panel, "Question", "artifact.destroy.question", {800, 200}, {0, 40}, 40);
    window->SetDestroyButton(
        Kit::ButtonAt(frame.panel, "Destroy", "UI/button", {420, 110}, {0, -190}, "artifact.destroy.confirm"));
    // Moved last among its siblings once the content is in place, so it lies over everything added
    // before it. Content added after this call would end up above it.
    frame.blockPanel->transform()->SetAsLastSibling();
    return window;
}

}  // namespace

ArtifactDisplay* BuildArtifactCard(GameObject* parent, Vector2 position) {
    GameObject* object = Area(parent, "Card", kCardSize, position);
    Kit::Panel(object, "UI/panel_dark", false);
    auto* card = object->AddComponent<ArtifactDisplay>();
    card->SetIcon(Kit::Icon(object, {220, 220}, {-330, 50}));
    card->SetNameDisplay(Label(object, "Name", "", {620, 70}, {140, 140}, 44));
    card->SetBonusesDisplay(Kit::TextOn(Area(object, "Bonuses", {620, 150}, {140, 20}), 34));

    GameObject* durability = Area(object, "Durability", {880, 110}, {0, -130});
    auto* display = durability->AddComponent<Game::UI::Display::ArtifactDurabilityDisplay>();
    // The bar and its text share the strip without touching: the bar covers y 10 to 50 and the
    // text -55 to -5, both measured from the strip's centre.
    GameObject* bar = Area(durability, "Bar", {880, 40}, {0, 30});
    Kit::Panel(bar, "UI/bar_back", false);
    display->SetProgressBar(Kit::FillBar(bar));
    display->SetProgressTextDisplay(FormattedLabel(durability, "Text", "artifact.durability", {700, 50}, {0, -30}, 32));
    card->SetDurabilityDisplay(display);
    return card;
}

ArtifactCardWindows BuildArtifactWindow(GameObject* canvas, StartLists& start) {
    ArtifactCardWindows windows;
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "ArtifactWindow", "", kPanelSize);
    auto* window = frame.object->AddComponent<ArtifactWindow>();
    window->SetCloseButtons({frame.close});
    window->SetHeadDisplay(frame.title);
    window->SetArtifactDisplay(BuildArtifactCard(frame.panel, {0, 430}));

    auto* repairable = frame.panel->AddComponent<Switch>();
    auto* canRepair = Label(frame.panel, "Repairable", "artifact.repairable", {900, 60}, {0, 170}, 36);
    auto* cannotRepair = Label(frame.panel, "Unrepairable", "artifact.unrepairable", {900, 60}, {0, 170}, 36);
    // Both notes occupy the same place, so exactly one may show: the first while the switch is on,
    // the second while it is off.
    Kit::ShowWhile(frame.panel, repairable, {{canRepair->gameObject()}, {cannotRepair->gameObject(), true}});
    window->SetCanBeRepairabilitySwitch(repairable);

    window->SetRestorationDisplay(BuildRestoration(frame.panel));
    window->SetDestroyButton(
        Kit::ButtonAt(frame.panel, "Destroy", "UI/button_grey", {420, 100}, {0, -640}, "artifact.destroy"));
    frame.blockPanel->transform()->SetAsLastSibling();

    // Built after the artifact window so that it joins the canvas later and lies over it. It goes
    // onto no start list here; the artifact window holds the reference to it.
    windows.destroy = BuildDestroyWindow(canvas);
    window->SetDestroyWindow(windows.destroy);
    windows.artifact = window;
    start.Spread.push_back(window);
    return windows;
}

CraftedArtifactWindow* BuildCraftedArtifactWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "CraftedArtifactWindow", "artifact.crafted.title", {1000, 760});
    auto* window = frame.object->AddComponent<CraftedArtifactWindow>();
    window->SetArtifactDisplay(BuildArtifactCard(frame.panel, {0, 20}));
    Engine::UI::Button* fine = Kit::ButtonAt(frame.panel, "Fine", "UI/button", {420, 100}, {0, -290}, "artifact.crafted.fine");
    // The corner button and the wide one are both registered as close buttons, so either dismisses
    // the popup.
    window->SetCloseButtons({frame.close, fine});
    frame.blockPanel->transform()->SetAsLastSibling();

    auto* checker = frame.object->AddComponent<CraftedArtifactChecker>();
    checker->SetCraftedArtifactWindow(window);
    // The checker is queued, not the window it opens. It is also listed for teardown, so both
    // entries have to stay together if the checker is ever replaced.
    start.Spread.push_back(checker);
    start.Destroyable.push_back(checker);
    return window;
}

}  // namespace Game::Scenes
