/*
 * Builds the achievements window by code, along with the button that opens it and the marker on
 * that button. The static parts are made once: the last-opened block on top and one scrolled list
 * below it. The list's rows come from OpenRow and ReceivedRow, which are handed to the window as
 * templates. Finally the window and the marker's checker are put on the start lists, which the
 * caller has to run.
 */
#include "game/scenes/AchievementsWindowScene.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/State.h"
#include "game/scenes/HudScene.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/achievements/AchievementsWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::Label;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::Windows::Achievements;

constexpr Vector2 kPanelSize{1000, 1700};
constexpr float kRowWidth = 940;
constexpr Vector2 kOpenRowSize{kRowWidth, 150};
constexpr Vector2 kReceivedRowSize{kRowWidth, 90};
constexpr float kRowSpacing = 10;

// A column inside the list whose height follows its rows.
GameObject* Column(GameObject* list, const std::string& name) {
    GameObject* column = Kit::Child(name, list, true);
    // The zero height is only a starting value, since the fitter sets it from the stacked rows:
    // two rows of 150 with a gap of 10 need 310.
    Kit::Place(column, {kRowWidth, 0}, {0, 0});
    Kit::StackDown(column, kRowSpacing);
    column->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    return column;
}

AchievementItem* OpenRow(GameObject* parent) {
    GameObject* object = Kit::Child("Achievement", parent, true);
    // The row is handed back inactive, so the user of the template has to activate it once it is
    // filled.
    object->SetActive(false);
    Kit::Place(object, kOpenRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<AchievementItem>();
    // The parts share a row 940 wide, so x runs from -470 to 470: the texts take -450 to 150, the
    // icon 220 to 280 and the reward 290 to 410. A wider text would run into the icon.
    item->SetDescriptionDisplay(Kit::TextOn(Area(object, "Description", {600, 60}, {-150, 35}), 36));
    item->SetProgressDisplay(Kit::TextOn(Area(object, "Progress", {600, 50}, {-150, -35}), 32));
    // Every configured reward is in gems.
    item->SetRewardIcon(Kit::Icon(object, {60, 60}, {250, 35}, "Icons/Rewards/gems"));
    item->SetRewardDisplay(Kit::TextOn(Area(object, "Reward", {120, 50}, {350, 35}), 34));

    Engine::UI::Button* receive =
        Kit::ButtonAt(object, "Receive", "UI/button", {240, 64}, {320, -38}, "achievements.receive");
    item->SetReceiveButton(receive);
    auto* complete = object->AddComponent<Switch>();
    // Starts as not complete, so the button stays hidden until the item sets the switch.
    complete->SetState(false);
    // Nothing to receive before the goal is met.
    Kit::ShowWhile(object, complete, {{receive->gameObject()}});
    item->SetCompleteSwitch(complete);
    return item;
}

// Received rows carry only a description: there is no progress left to show and nothing to press.
AchievementReceiveItem* ReceivedRow(GameObject* parent) {
    GameObject* object = Kit::Child("Received", parent, true);
    object->SetActive(false);
    Kit::Place(object, kReceivedRowSize, {0, 0});
    Kit::Panel(object, "UI/button_grey", false);
    auto* item = object->AddComponent<AchievementReceiveItem>();
    item->SetDescriptionDisplay(Kit::TextOn(Area(object, "Description", {860, 60}, {0, 0}), 34));
    return item;
}

LastOpenAchievementItem* LastOpen(GameObject* panel) {
    GameObject* object = Area(panel, "LastOpen", {kRowWidth, 220}, {0, 590});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<LastOpenAchievementItem>();
    Label(object, "Heading", "achievements.last", {900, 56}, {0, 65}, 36);
    // Sits at the same place as the description below, so only one of the two may show at a time.
    auto* none = Label(object, "None", "achievements.none", {900, 60}, {0, -10}, 34);
    GameObject* description = Area(object, "Description", {900, 60}, {0, -10});
    item->SetDescriptionDisplay(Kit::TextOn(description, 38));
    auto* shared = Label(object, "Shared", "achievements.shared", {300, 44}, {300, -75}, 30);

    auto* opened = object->AddComponent<Switch>();
    opened->SetState(false);
    auto* share = object->AddComponent<Switch>();
    share->SetState(false);
    // Both hang on one switch, with None inverted by the `true`: the description shows once an
    // achievement has been opened, the None text until then.
    Kit::ShowWhile(object, opened, {{description}, {none->gameObject(), true}});
    Kit::ShowWhile(object, share, {{shared->gameObject()}});
    item->SetAchievementOpenedSwitch(opened);
    item->SetAchievementShareSwitch(share);
    // No posting service: no share button.
    return item;
}

}  // namespace

AchievementsWindowScene BuildAchievementsWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "AchievementsWindow", "achievements.title", kPanelSize);
    auto* window = frame.object->AddComponent<AchievementsWindow>();
    window->SetCloseButtons({frame.close});
    window->SetLastOpenAchievementItem(LastOpen(frame.panel));

    // One scrolled column: the open achievements first, the received ones under them.
    const Kit::ScrolledList list = Kit::ScrollList(frame.panel, "List", {kRowWidth, 1280}, {0, -160}, 16);
    // The order of creation is the order on screen, so each heading must be made just before its
    // column.
    Label(list.content, "OpenHeading", "achievements.open_list", {kRowWidth, 60}, {0, 0}, 38);
    GameObject* open = Column(list.content, "Open");
    Label(list.content, "ReceivedHeading", "achievements.received_list", {kRowWidth, 60}, {0, 0}, 38);
    GameObject* received = Column(list.content, "Received");
    window->SetParentItems(list.content);
    window->SetAchievementParentItems(open);
    window->SetAchievementReceiveParentItems(received);
    window->SetAchievementItemTemplate(OpenRow);
    window->SetAchievementReceiveItemTemplate(ReceivedRow);
    // The block panel came with the frame, before the content added above; it has to be last again
    // to lie over that content.
    frame.blockPanel->transform()->SetAsLastSibling();

    Engine::UI::Button* openButton =
        Kit::WindowOpenButton(canvas, "OpenAchievements", {120, 120}, {0, 0}, "achievements.open", window);
    // The checker sits on the open button rather than in the window, so the marker does not depend
    // on the window being open.
    auto* checker = openButton->gameObject()->AddComponent<AchievementCompletedChecker>();
    checker->SetMarker(HudMarker(openButton->gameObject(), {45, 45}));

    // The checker goes on both lists, as it needs tear-down as well as a start; the window is only
    // started.
    start.Spread.push_back(window);
    start.Spread.push_back(checker);
    start.Destroyable.push_back(checker);
    return {window, openButton};
}

}  // namespace Game::Scenes
