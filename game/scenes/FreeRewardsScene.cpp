/*
 * Builds five offers that pay out for a rewarded ad, each a centred window with an ad button, and
 * the HUD buttons that open four of them. A shared helper makes the window frame, the caller fills
 * its panel, and the block panel is moved last. Checkers and activators live under one logic
 * object, which stays hidden until all five builders have run, so they wake with their fields set.
 * The builders record what they make in the returned scene and queue what must be started or
 * destroyed in the caller's StartLists.
 */
#include "game/scenes/FreeRewardsScene.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/switches/states/TimerActivityState.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "framework/ui/timers/TimerTimeDisplay.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/store/adoffers/GoldOfferActivator.h"
#include "game/ui/store/adoffers/GoldOfferWindow.h"
#include "game/ui/store/adoffers/InspirationAdsBonusesActivator.h"
#include "game/ui/store/adoffers/InspirationAdsBonusesWindow.h"
#include "game/ui/store/adoffers/NotEnoughManagerChecker.h"
#include "game/ui/store/adoffers/NotEnoughMastersWindow.h"
#include "game/ui/store/freerewards/FreeBonusesWindow.h"
#include "game/ui/store/freerewards/FreeOfferChecker.h"
#include "game/ui/store/freerewards/FreeOfferWindow.h"
#include "game/ui/windows/rewards/RewardOfferItem.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Label;
using Game::Purchasing::GoldOfferActivator;
using Game::Purchasing::GoldOfferWindow;
namespace Free = Game::Purchasing::UI;
using namespace Game::Purchasing::UI::Windows::InspirationAdsBonuses;
using Purchase::Windows::NotEnoughMasters::NotEnoughMastersWindow;

// Positions inside a window are offsets from the panel's centre, so content has 450 to each side.
// In the chest window the lowest row, at -140 and 110 high, ends at -195, and the ad button, at
// -320 and 130 high, begins at -255, which leaves 60 between them.
constexpr Vector2 kPanelSize{900, 900};
constexpr Vector2 kRowSize{760, 110};
constexpr Vector2 kAdButtonSize{520, 130};
constexpr float kAdButtonY = -320;
constexpr Vector2 kOpenButtonSize{120, 120};
// Where the open buttons stand until the HUD takes them into its side columns.
constexpr float kOpenButtonX = -440;
// The faces of every rewarded-ad button here: an ad, a coupon, or free.
constexpr const char* kAdFaces = "store.ad";

// The button that takes the window's reward for a rewarded ad.
Pelm::Ads::UI::AdsButtonsState* AdButton(GameObject* panel, float y = kAdButtonY) {
    // Returns the ad state, not the button: the window works with the state, and PressableWhile
    // makes the button follow it. Only the inspiration window passes its own `y`, because its two
    // tall columns reach further down.
    Engine::UI::Button* press = Kit::ButtonAt(panel, "Watch", "UI/button", kAdButtonSize, {0, y});
    auto* ads = Kit::AdFaces(press, kAdFaces, {480, 100}, {0, 0}, 40);
    Kit::PressableWhile(press, ads);
    return ads;
}

// A row of what the window gives: an icon and its text.
Pelm::Localizations::FormattedLocalizedTmp* GiftRow(GameObject* panel, const std::string& name, const std::string& key,
                                                    const std::string& icon, float y) {
    // Only the label is returned, since the icon and the panel stay fixed while the window fills
    // in the amount. Rows are 110 high, so the chest's steps of 130 between them leave gaps of 20.
    GameObject* row = Area(panel, name, kRowSize, {0, y});
    Kit::Panel(row, "UI/panel_dark", false);
    Kit::Icon(row, {84, 84}, {-320, 0}, icon);
    return FormattedLabel(row, "Amount", key, {580, 90}, {50, 0}, 40);
}

// The frame's close button, its backdrop and block panel last.
template <class W>
W* Frame(GameObject* canvas, const char* name, const char* titleKey, Kit::WindowFrame& frame,
         Vector2 size = kPanelSize) {
    // `frame` is an output: the caller needs its panel for the content and its block panel for the
    // final reordering. W can be any window component that has SetCloseButtons.
    frame = Kit::CenteredWindow(canvas, name, titleKey, size);
    auto* window = frame.object->AddComponent<W>();
    window->SetCloseButtons({frame.close});
    return window;
}

void BuildChest(GameObject* canvas, GameObject* logic, FreeRewardsScene& scene, StartLists& start) {
    Kit::WindowFrame frame;
    auto* window = Frame<Free::FreeOfferWindow>(canvas, "FreeOfferWindow", "store.chest.title", frame);
    Label(frame.panel, "Description", "store.chest.description", {760, 80}, {0, 250}, 40);
    window->SetGems(GiftRow(frame.panel, "Gems", "store.chest.gems", "Icons/Rewards/gems", 120));
    window->SetGold(GiftRow(frame.panel, "Gold", "store.chest.gold", "Icons/Rewards/gold", -10));
    window->SetResearch(GiftRow(frame.panel, "Research", "store.chest.research", "Icons/Rewards/research", -140));
    window->SetAdsWatching(AdButton(frame.panel));
    // Sibling order is settled at the moment of the call, so this comes after the window's content
    // is in place. The other builders do the same.
    frame.blockPanel->transform()->SetAsLastSibling();
    scene.chestWindow = window;

    // ButtonAt is not told about the window; the checker below gets both the window and the
    // button, so it is the link between them. The checker sits on `logic` and not on the button,
    // so that it keeps running when the button is hidden.
    scene.chestButton = Kit::ButtonAt(canvas, "OpenFreeChest", "UI/button_blue", kOpenButtonSize, {kOpenButtonX, 300});
    scene.chestButton->transform()->SetAsFirstSibling();
    Kit::Icon(scene.chestButton->gameObject(), {70, 70}, {0, 14}, "Icons/Rewards/gems");
    Label(scene.chestButton->gameObject(), "Label", "store.chest.open", {116, 36}, {0, -40}, 26);
    scene.chestChecker = logic->AddComponent<Free::FreeOfferChecker>();
    scene.chestChecker->SetFreeOfferWindow(window);
    scene.chestChecker->SetChestButton(scene.chestButton);

    // The window's start may be spread over frames, but the checker is started at once because it
    // looks after a button on the HUD, visible from the beginning. The checker is also queued for
    // destruction with the scene.
    start.Spread.push_back(window);
    start.Immediate.push_back(scene.chestChecker);
    start.Destroyable.push_back(scene.chestChecker);
}

// The time left of a timer display on a label.
Pelm::Localizations::FormattedLocalizedTmp* TimeLeft(GameObject* parent, Pelm::Timer::Display::TimerDisplay* timer,
                                                     const std::string& key, Vector2 size, Vector2 position,
                                                     float fontSize) {
    // The countdown component sits on the label it writes to, so hiding the label's object hides
    // both. The caller keeps the timer display and can share it with other readers.
    auto* label = FormattedLabel(parent, "TimeLeft", key, size, position, fontSize);
    auto* display = label->gameObject()->AddComponent<Pelm::Time::Timer::UI::TimerTimeDisplay>();
    display->SetTimerDisplay(timer);
    display->SetTimerRenderer(label);
    display->SetTimeFormatType(Pelm::Time::TimeFormat::TwoValuesWithText);
    return label;
}

void BuildBonuses(GameObject* canvas, FreeRewardsScene& scene, StartLists& start) {
    Kit::WindowFrame frame;
    auto* window = Frame<Free::FreeBonusesWindow>(canvas, "FreeBonusesWindow", "store.bonus.title", frame);
    Label(frame.panel, "Description", "store.bonus.description", {760, 140}, {0, 220}, 40);
    auto* timer = frame.panel->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    window->SetTimerDisplay(timer);
    // Inside the window the running state is a plain switch that the window sets itself, while the
    // HUD button below derives its state from a timer. It starts off, so the idle text shows
    // first.
    auto* active = frame.panel->AddComponent<Pelm::Switches::Common::Switch>();
    active->SetState(false);
    window->SetActivelySwitch(active);
    auto* left = TimeLeft(frame.panel, timer, "store.bonus.time_left", {760, 80}, {0, 40}, 44);
    auto* idle = Label(frame.panel, "Idle", "store.bonus.idle", {760, 80}, {0, 40}, 44);
    // The time left and the idle text share the box at (0, 40); the inverted second entry makes
    // sure that one replaces the other.
    Kit::ShowWhile(frame.panel, active, {{left->gameObject()}, {idle->gameObject(), true}});
    Label(frame.panel, "Adds", "store.bonus.adds", {760, 70}, {0, -150}, 36);
    window->SetAdsWatching(AdButton(frame.panel));
    frame.blockPanel->transform()->SetAsLastSibling();
    scene.bonusesWindow = window;

    // The HUD button shows the time left while the bonus runs.
    scene.bonusesButton = Kit::WindowOpenButton(canvas, "OpenFreeBonuses", kOpenButtonSize, {kOpenButtonX, 150}, "", window);
    GameObject* button = scene.bonusesButton->gameObject();
    // This button stands on the canvas, not under the hidden logic object, so it needs its own
    // hide and show to keep its components from waking before their fields are set.
    button->SetActive(false);
    auto* buttonTimer = button->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    // The button has a timer display of its own, apart from the panel's, and the window is given
    // both. One window thus feeds the countdown in its panel and the one on the HUD.
    window->SetTimerDisplayForButton(buttonTimer);
    auto* running = button->AddComponent<Pelm::Switches::States::TimerActivityState>();
    running->SetTimerDisplay(buttonTimer);
    running->SetIsOn(false);
    Label(button, "Label", "store.bonus.open", {116, 60}, {0, 20}, 40);
    auto* countdown = TimeLeft(button, buttonTimer, "store.bonus.button_time", {116, 36}, {0, -40}, 24);
    // Only the countdown comes and goes; the button and its label stay visible, so the window can
    // be opened when no bonus is running.
    Kit::ShowWhile(button, running, {{countdown->gameObject()}});
    button->SetActive(true);

    // The window goes in the immediate list, where the other offers queue a checker or an
    // activator or spread their window, because here the window itself supplies the HUD button's
    // timer.
    start.Immediate.push_back(window);
}

void BuildGoldOffer(GameObject* canvas, GameObject* logic, FreeRewardsScene& scene, StartLists& start) {
    Kit::WindowFrame frame;
    auto* window = Frame<GoldOfferWindow>(canvas, "GoldOfferWindow", "store.gold.title", frame);
    Label(frame.panel, "Description", "store.gold.description", {760, 80}, {0, 220}, 40);
    window->SetTmpReward(GiftRow(frame.panel, "Reward", "store.gold.reward", "Icons/Rewards/gold", 40));
    window->SetAdsWatching(AdButton(frame.panel));
    frame.blockPanel->transform()->SetAsLastSibling();
    scene.goldWindow = window;

    scene.goldButton = Kit::ButtonAt(canvas, "OpenGoldOffer", "UI/button_blue", kOpenButtonSize, {kOpenButtonX, 0});
    scene.goldButton->transform()->SetAsFirstSibling();
    Kit::Icon(scene.goldButton->gameObject(), {70, 70}, {0, 14}, "Icons/Rewards/gold");
    Label(scene.goldButton->gameObject(), "Label", "store.gold.open", {116, 36}, {0, -40}, 26);
    scene.goldActivator = logic->AddComponent<GoldOfferActivator>();
    // As with the chest, the button alone does not know its window; the activator is handed both
    // and joins them.
    scene.goldActivator->SetGoldOfferWindow(window);
    scene.goldActivator->SetOpenGoldOffertWindow(scene.goldButton);

    start.Spread.push_back(window);
}

// One offered inspiration: its icon, its row (what it raises) and the time it gets.
void InspirationColumn(GameObject* panel, const char* name, float y, Engine::UI::Image*& icon,
                       Game::UI::Windows::RewardOfferItem*& row, Engine::UI::Text*& time) {
    // Hands its three parts back through the reference parameters. The time box, 44 high at -62,
    // ends at -40, just below the icon, whose lower edge is at -35. The row starts at -210, clear
    // of the time box's right edge at -230.
    GameObject* object = Area(panel, name, {800, 190}, {0, y});
    Kit::Panel(object, "UI/panel_dark", false);
    icon = Kit::Icon(object, {110, 110}, {-320, 20});
    time = Kit::TextOn(Area(object, "Time", {180, 44}, {-320, -62}), 30);
    GameObject* line = Area(object, "Line", {600, 150}, {90, 0});
    row = line->AddComponent<Game::UI::Windows::RewardOfferItem>();
    row->SetIconImage(Kit::Icon(line, {60, 60}, {-260, 0}));
    row->SetDescriptionLabel(FormattedLabel(line, "Description", "", {500, 140}, {40, 0}, 36));
}

void BuildInspirationOffer(GameObject* canvas, GameObject* logic, FreeRewardsScene& scene, StartLists& start) {
    Kit::WindowFrame frame;
    auto* window =
        Frame<InspirationAdsBonusesWindow>(canvas, "InspirationAdsBonusesWindow", "store.inspiration.title", frame);
    Label(frame.panel, "Description", "store.inspiration.description", {760, 80}, {0, 280}, 40);
    Engine::UI::Image* icon = nullptr;
    Game::UI::Windows::RewardOfferItem* row = nullptr;
    Engine::UI::Text* time = nullptr;
    // The same three variables serve both columns, so the first column's parts must reach the
    // window before the second call overwrites them. At 130 and -80 with a height of 190, the
    // columns span 35 to 225 and -175 to 15, which leaves 20 between them.
    InspirationColumn(frame.panel, "First", 130, icon, row, time);
    window->SetFirstInspirationIcon(icon);
    window->SetFirstInspirationDisplay(row);
    window->SetFirstInspirationTimeDisplay(time);
    InspirationColumn(frame.panel, "Second", -80, icon, row, time);
    window->SetSecondInspirationIcon(icon);
    window->SetSecondInspirationDisplay(row);
    window->SetSecondInspirationTimeDisplay(time);
    window->SetAdsButton(AdButton(frame.panel, -330));
    frame.blockPanel->transform()->SetAsLastSibling();
    scene.inspirationWindow = window;

    scene.inspirationButton =
        Kit::WindowOpenButton(canvas, "OpenInspirationOffer", kOpenButtonSize, {kOpenButtonX, -150}, "", window);
    Kit::Icon(scene.inspirationButton->gameObject(), {70, 70}, {0, 14}, "Icons/Inspirations/free");
    Label(scene.inspirationButton->gameObject(), "Label", "store.inspiration.open", {116, 36}, {0, -40}, 26);
    // Shown only while the offer's wait is idle.
    GameObject* wait = Child("InspirationOffer", logic, true);
    auto* timer = wait->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    auto* waiting = wait->AddComponent<Pelm::Switches::States::TimerActivityState>();
    waiting->SetTimerDisplay(timer);
    // The single entry is inverted: a running timer hides the button, an idle one shows it.
    Kit::ShowWhile(wait, waiting, {{scene.inspirationButton->gameObject(), true}});
    scene.inspirationActivator = wait->AddComponent<InspirationAdsBonusesActivator>();
    scene.inspirationActivator->SetTimerDisplay(timer);

    start.Immediate.push_back(scene.inspirationActivator);
    start.Spread.push_back(window);
}

void BuildMastersOffer(GameObject* canvas, GameObject* logic, FreeRewardsScene& scene, StartLists& start) {
    Kit::WindowFrame frame;
    auto* window = Frame<NotEnoughMastersWindow>(canvas, "NotEnoughMastersWindow", "store.masters.title", frame);
    Label(frame.panel, "Description", "store.masters.description", {760, 120}, {0, 220}, 40);
    window->SetMastersDisplay(GiftRow(frame.panel, "Masters", "store.masters.reward", "Icons/Rewards/masters", 40));
    window->SetAdsWatching(AdButton(frame.panel));
    frame.blockPanel->transform()->SetAsLastSibling();
    scene.mastersWindow = window;

    // This offer has no HUD button. The checker is the only one handed the window here, and it is
    // the checker that is queued for start and destruction.
    scene.mastersChecker = logic->AddComponent<Free::NotEnoughManagerChecker>();
    scene.mastersChecker->SetNotEnoughMastersWindow(window);
    start.Spread.push_back(scene.mastersChecker);
    start.Destroyable.push_back(scene.mastersChecker);
}

}  // namespace

std::vector<Pelm::UI::Windows::Window*> FreeRewardsScene::Windows() const {
    // Meaningful only on a scene that BuildFreeRewards has filled. The list is written by hand, so
    // a new offer's window has to be added here too.
    return {chestWindow, bonusesWindow, goldWindow, inspirationWindow, mastersWindow};
}

void FreeRewardsScene::PlaceButtons(const HudScene& hud) const {
    // Takes the buttons from their temporary places on the canvas, 150 apart from 300 down to
    // -150, into the HUD's columns, two on each side. Call it after BuildFreeRewards, which
    // creates them.
    hud.PlaceSideButton(goldButton, HudSide::Left);
    hud.PlaceSideButton(inspirationButton, HudSide::Left);
    hud.PlaceSideButton(chestButton, HudSide::Right);
    hud.PlaceSideButton(bonusesButton, HudSide::Right);
}

FreeRewardsScene BuildFreeRewards(GameObject* canvas, StartLists& start) {
    FreeRewardsScene scene;
    // The offers' logic stays shown while their buttons come and go.
    GameObject* logic = Child("FreeRewards", canvas, true);
    logic->transform()->SetAsFirstSibling();
    // Its components get their fields before they wake.
    logic->SetActive(false);
    // The order of these calls is also the order within the start lists: the immediate one
    // receives the chest checker, the bonuses window and the inspiration activator, in that
    // sequence. BuildBonuses takes no `logic` because its components sit on its own panel and
    // button.
    BuildChest(canvas, logic, scene, start);
    BuildBonuses(canvas, scene, start);
    BuildGoldOffer(canvas, logic, scene, start);
    BuildInspirationOffer(canvas, logic, scene, start);
    BuildMastersOffer(canvas, logic, scene, start);
    // Wakes the checkers and activators together, so every field they read on waking has to be set
    // before this point. An offer added later belongs above it.
    logic->SetActive(true);
    return scene;
}

}  // namespace Game::Scenes
