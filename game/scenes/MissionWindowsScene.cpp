/*
 * Builds the two mission windows, the buttons that open them and the components that drive both,
 * then enters those components in the scene's start and teardown lists. Row builders assemble one
 * mission row each and hand back its item component with the texts, buttons and switch already
 * plugged in. The training window gets its single row at once, while the daily display receives
 * the builders as functions and a parent to fill. Windows come first because the open buttons need
 * them, and the buttons come before the handler and markers that refer to them.
 */
#include "game/scenes/MissionWindowsScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "game/scenes/HudScene.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/checkers/FirstUpgradePrestigeAvailableChecker.h"
#include "game/ui/missions/MissionMarkers.h"
#include "game/ui/missions/MissionsWindow.h"
#include "game/ui/missions/TrainingMissionsHandler.h"
#include "game/ui/missions/TrainingMissionsWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Label;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::Windows;

constexpr Vector2 kTrainingPanelSize{1000, 720};
constexpr Vector2 kDailyPanelSize{1000, 1240};
constexpr Vector2 kDailyRowSize{940, 220};
constexpr float kDailyRowSpacing = 16;
constexpr int kDailyRows = 4;  // room for the day's set
constexpr Vector2 kOpenButtonSize{120, 120};
// Offset from the button's centre: 120 / 2 - 14 = 46 on both axes, which puts the marker's centre
// 14 units in from the two edges. It follows the button size if that changes.
constexpr Vector2 kMarkerCorner{kOpenButtonSize.x / 2 - 14, kOpenButtonSize.y / 2 - 14};

// The reward's badge (the same for every kind of reward) and its count.
Pelm::Localizations::FormattedLocalizedTmp* Reward(GameObject* row, Vector2 position, Engine::UI::Image*& icon) {
    icon = Kit::Icon(row, {70, 70}, position, "UI/bar_fill");
    return FormattedLabel(row, "Reward", "missions.reward", {300, 60}, {position.x + 200, position.y}, 34);
}

TrainingMissions::MissionItem* TrainingRow(GameObject* panel) {
    GameObject* object = Area(panel, "Mission", {940, 440}, {0, -70});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<TrainingMissions::MissionItem>();
    item->SetDescription(Kit::TextOn(Area(object, "Description", {880, 130}, {0, 130}), 44));
    item->SetProgressDisplay(Kit::TextOn(Area(object, "Progress", {880, 70}, {0, 20}), 38));
    Engine::UI::Image* icon = nullptr;
    item->SetRewardDisplay(Reward(object, {-390, -130}, icon));
    item->SetRewardIcon(icon);

    // Solve and Collect share one size and position, so only one may be visible at a time. The
    // switch below sees to that: Collect follows its state and Solve, flagged true, follows the
    // opposite. Moving one button alone breaks the overlap but not the switching.
    Engine::UI::Button* solve = Kit::ButtonAt(object, "Solve", "UI/button_blue", {300, 110}, {280, -130}, "missions.solve");
    Engine::UI::Button* collect = Kit::ButtonAt(object, "Collect", "UI/button", {300, 110}, {280, -130}, "missions.collect");
    auto* complete = object->AddComponent<Switch>();
    Kit::ShowWhile(object, complete, {{collect->gameObject()}, {solve->gameObject(), true}});
    item->SetCompleteSwitch(complete);
    item->SetSolveButton(solve);
    item->SetCollectButton(collect);
    return item;
}

// One row of a mission of the day, built inactive.
Missions::DailyMissionItem* DailyRow(GameObject* parent) {
    GameObject* object = Child("DailyMission", parent, true);
    object->SetActive(false);
    Kit::Place(object, kDailyRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<Missions::DailyMissionItem>();
    item->SetDescription(Kit::TextOn(Area(object, "Description", {600, 90}, {-150, 55}), 38));
    item->SetProgressDisplay(Kit::TextOn(Area(object, "Progress", {600, 56}, {-150, -15}), 32));
    Engine::UI::Image* icon = nullptr;
    item->SetRewardDisplay(Reward(object, {-405, -70}, icon));
    item->SetRewardIcon(icon);
    Engine::UI::Button* collect = Kit::ButtonAt(object, "Collect", "UI/button", {260, 100}, {320, 0}, "missions.collect");
    auto* complete = object->AddComponent<Switch>();
    Kit::ShowWhile(object, complete, {{collect->gameObject()}});
    item->SetCompleteSwitch(complete);
    item->SetCollectButton(collect);
    return item;
}

// The row that stands for a mission collected today, built inactive.
Missions::DailyMissionCompletedItem* DailyPlaceholder(GameObject* parent) {
    GameObject* object = Child("CompletedMission", parent, true);
    object->SetActive(false);
    Kit::Place(object, kDailyRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false)->SetColor({1, 1, 1, 0.6f});
    Label(object, "Label", "missions.daily.done", {880, 80}, {0, 0}, 38);
    return object->AddComponent<Missions::DailyMissionCompletedItem>();
}

}  // namespace

MissionWindowsScene BuildMissionWindows(GameObject* canvas, const MissionWindowTargets& targets, StartLists& start) {
    MissionWindowsScene scene;

    Kit::WindowFrame training = Kit::CenteredWindow(canvas, "TrainingMissionsWindow", "missions.training.title",
                                                    kTrainingPanelSize);
    scene.training = training.object->AddComponent<TrainingMissions::TrainingMissionsWindow>();
    scene.training->SetCloseButtons({training.close});
    scene.training->SetMissionItem(TrainingRow(training.panel));
    // Done after the row is added: the last sibling is drawn over the ones before it, so the block
    // panel covers its siblings when it is shown. The daily window below keeps the same order.
    training.blockPanel->transform()->SetAsLastSibling();

    Kit::WindowFrame daily =
        Kit::CenteredWindow(canvas, "DailyMissionsWindow", "missions.daily.title", kDailyPanelSize);
    scene.daily = daily.object->AddComponent<Missions::MissionsWindow>();
    scene.daily->SetCloseButtons({daily.close});
    // Height for four rows and the three gaps between them: 4 * 220 + 3 * 16 = 928. Centred at -60
    // in a panel 1240 high, it spans 404 to -524, which leaves the top for the title. Raise
    // kDailyRows and the panel height together.
    GameObject* rows = Area(daily.panel, "Missions",
                            {kDailyRowSize.x, kDailyRows * kDailyRowSize.y + (kDailyRows - 1) * kDailyRowSpacing},
                            {0, -60});
    Kit::StackDown(rows, kDailyRowSpacing);
    auto* display = rows->AddComponent<Missions::DailyMissionsDisplay>();
    display->SetParentItems(rows);
    // Both setters take the builder function itself and not a finished row, so no daily row exists
    // yet at this point. The functions return inactive rows, which have to be activated after they
    // are filled.
    display->SetDailyMissionItemTemplate(DailyRow);
    display->SetMissionCompletedItem(DailyPlaceholder);
    scene.daily->SetDailyMissionsDisplay(display);
    daily.blockPanel->transform()->SetAsLastSibling();

    // The open buttons, with their markers; the training button waits for the handler.
    scene.dailyButton = Kit::WindowOpenButton(canvas, "OpenDailyMissions", kOpenButtonSize, {0, 0},
                                              "missions.daily.open", scene.daily);
    scene.trainingButton = Kit::WindowOpenButton(canvas, "OpenTrainingMissions", kOpenButtonSize, {0, 0},
                                                 "missions.training.open", scene.training);
    scene.trainingButton->gameObject()->SetActive(false);

    // The handler, the marker checkers and the prestige checker live on an object of their own.
    // They therefore don't sit on the training button, which is hidden at this point, or on a
    // window that opens and closes.
    GameObject* logic = Child("Missions", canvas, true);
    logic->transform()->SetAsFirstSibling();
    scene.handler = logic->AddComponent<TrainingMissions::TrainingMissionsHandler>();
    scene.handler->SetTrainingMissionsWindow(scene.training);
    scene.handler->SetTrainingMissionsButton(scene.trainingButton->gameObject());
    scene.handler->SetFactoryWindow(targets.factory);
    scene.handler->SetExpeditionWindow(targets.expedition);
    scene.handler->SetProductNotOpenWindow(targets.productNotOpen);
    auto* trainingMarker = logic->AddComponent<TrainingMissions::TrainingMissionCompleteChecker>();
    trainingMarker->SetMarker(HudMarker(scene.trainingButton->gameObject(), kMarkerCorner));
    auto* dailyMarker = logic->AddComponent<Missions::MissionCompletedChecker>();
    dailyMarker->SetMarket(HudMarker(scene.dailyButton->gameObject(), kMarkerCorner));

    // The prestige button waits until the first prestige is within reach.
    auto* available = logic->AddComponent<Switch>();
    // Off before the button is bound to it, so the button is tied to a false state until the
    // checker turns the switch on.
    available->SetState(false);
    auto* prestige = logic->AddComponent<Game::Checkers::FirstUpgradePrestigeAvailableChecker>();
    prestige->SetAvailableSwitch(available);
    // This target may be null; the checker is still built and listed, and its switch then has no
    // button to show. The other targets are handed to the handler as they come, null included.
    if (targets.prestigeButton) Kit::ShowWhile(logic, available, {{targets.prestigeButton->gameObject()}});

    // The windows are listed ahead of the handler and checkers, so the training window precedes
    // the handler that holds it. A new component that needs both starting and teardown has to be
    // added to both lists.
    start.Spread.push_back(scene.training);
    start.Spread.push_back(scene.daily);
    start.Spread.push_back(scene.handler);
    start.Spread.push_back(trainingMarker);
    start.Spread.push_back(dailyMarker);
    start.Spread.push_back(prestige);
    start.Destroyable.push_back(scene.handler);
    start.Destroyable.push_back(trainingMarker);
    start.Destroyable.push_back(dailyMarker);
    start.Destroyable.push_back(prestige);
    return scene;
}

}  // namespace Game::Scenes
