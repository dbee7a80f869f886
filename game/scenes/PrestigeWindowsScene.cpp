/*
 * Builds the prestige windows and links them in the order they lead to each other: the open button
 * to the prestige window, that one to the choice window, and the choice window to the loading
 * window. The helpers assemble objects and wire components through setters; the last function
 * joins the windows and puts them in the start lists. Build order matters twice, since a window
 * needs the pointer of the one it leads to, and a window built later lies over the earlier ones on
 * the shared canvas.
 */
#include "game/scenes/PrestigeWindowsScene.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/purchased/FreePurchaseButton.h"
#include "framework/ui/purchased/IntBuyButton.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/windows/InstantWindowAnimation.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/widgets/ProgressBarDisplay.h"
#include "game/ui/windows/prestige/IslandProgressWindow.h"
#include "game/ui/windows/prestige/LoadingDisplay.h"
#include "game/ui/windows/prestige/LoadingWindow.h"
#include "game/ui/windows/prestige/PrestigeBoosterDisplay.h"
#include "game/ui/windows/prestige/PrestigeWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::Child;
using Kit::FormattedLabel;
using Kit::Label;
using namespace Game::UI;

constexpr Vector2 kPrestigePanel{1000, 1120};
// Three rows of 330 at y 350, 0 and -350 leave 20 between them and reach up to 515 of the panel's
// 700, so the title has 185 above them.
constexpr Vector2 kChoicePanel{1000, 1400};
constexpr Vector2 kChoiceRow{920, 330};
constexpr Vector2 kChoiceButton{400, 110};
// Over the game canvas and every pop-up on it.
constexpr int kLoadingCanvasOrder = 200;

// A level and its multiplier, the heading above them.
PrestigeBoosterDisplay* BoosterDisplay(GameObject* parent, const std::string& name,
                                       const std::string& levelKey, float y) {
    GameObject* object = Area(parent, name, {920, 190}, {0, y});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* display = object->AddComponent<PrestigeBoosterDisplay>();
    display->SetLevel(FormattedLabel(object, "Level", levelKey, {880, 70}, {0, 40}, 48));
    display->SetBasePrice(FormattedLabel(object, "BasePrice", "prestige.bonus", {880, 60}, {0, -45}, 38));
    return display;
}

PrestigeWindow* BuildPrestigeWindow(GameObject* canvas) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "PrestigeWindow", "prestige.title", kPrestigePanel);
    auto* window = frame.object->AddComponent<PrestigeWindow>();
    window->SetCloseButtons({frame.close});
    window->SetCurrentPrestige(BoosterDisplay(frame.panel, "Current", "prestige.current", 300));
    window->SetAccumulatedPrestige(BoosterDisplay(frame.panel, "Accumulated", "prestige.accumulated", 80));

    Label(frame.panel, "ProgressLabel", "prestige.progress", {880, 60}, {0, -70}, 36);
    GameObject* progressObject = Area(frame.panel, "Progress", {860, 64}, {0, -145});
    Kit::Panel(progressObject, "UI/bar_back", false);
    auto* progress = progressObject->AddComponent<ProgressBarDisplay>();
    progress->SetProgressBar(Kit::FillBar(progressObject));
    progress->SetTextProgress(Kit::TextOn(Area(progressObject, "Text", {860, 64}, {0, 0}), 40));
    window->SetProgressPrestigeDisplay(progress);

    Engine::UI::Button* take =
        Kit::ButtonAt(frame.panel, "Take", "UI/button", {520, 120}, {0, -400}, "prestige.take");
    auto* takeSwitch = take->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    takeSwitch->SetButton(take);
    // The switch stands between window and button: the window is given only the switch, and the
    // button follows it.
    Kit::PressableWhile(take, takeSwitch);
    window->SetButtonSwitch(takeSwitch);
    // Kept after the other parts are added: as the last sibling blockPanel lies over the other
    // children of its parent, and one added there later would end up over it.
    frame.blockPanel->transform()->SetAsLastSibling();
    return window;
}

// A row of the choice: what the reset does, and the object the row's button goes on.
GameObject* ChoiceRow(GameObject* panel, const std::string& name, const std::string& infoKey, float y) {
    GameObject* row = Area(panel, name, kChoiceRow, {0, y});
    Kit::Panel(row, "UI/panel_dark", false);
    Label(row, "Info", infoKey, {860, 150}, {0, 70}, 38);
    return row;
}

Pelm::Ads::UI::AdsButtonsState* AdChoice(GameObject* row) {
    Engine::UI::Button* press = Kit::ButtonAt(row, "Ad", "UI/button_blue", kChoiceButton, {0, -75});
    auto* ads = Kit::AdFaces(press, "prestige.choice.partial", {380, 90}, {0, 0}, 36);
    return ads;
}

Pelm::Common::Purchased::IntBuyButton* GemChoice(GameObject* row) {
    Engine::UI::Button* press = Kit::ButtonAt(row, "Gems", "UI/button", kChoiceButton, {0, -75});
    GameObject* object = press->gameObject();
    Kit::Icon(object, {64, 64}, {-60, 0}, "Icons/Currencies/gem");
    auto* buy = object->AddComponent<Pelm::Common::Purchased::IntBuyButton>();
    buy->SetButton(press);
    buy->SetPriceTmp(Kit::TextOn(Area(object, "Price", {150, 90}, {50, 0}), 44));
    return buy;
}

IslandProgressWindow* BuildChoiceWindow(GameObject* canvas, LoadingWindow* loading) {
    Kit::WindowFrame frame =
        Kit::CenteredWindow(canvas, "IslandProgressWindow", "prestige.choice.title", kChoicePanel);
    auto* window = frame.object->AddComponent<IslandProgressWindow>();
    window->SetCloseButtons({frame.close});
    window->SetLoadingWindow(loading);

    // Each choice has its own way to pay: the full reset is free, the partial one takes an ad, and
    // keeping the progress costs gems. The window has a separate setter and component type for
    // each, so moving a row only means changing its y.
    GameObject* full = ChoiceRow(frame.panel, "FullReset", "prestige.choice.full.info", 350);
    Engine::UI::Button* fullPress =
        Kit::ButtonAt(full, "Free", "UI/button", kChoiceButton, {0, -75}, "prestige.choice.full");
    auto* freeButton = fullPress->gameObject()->AddComponent<Pelm::Common::Purchased::FreePurchaseButton>();
    freeButton->SetFreeButton(fullPress);
    window->SetFullResetPurchase(freeButton);

    window->SetAdsWatching(
        AdChoice(ChoiceRow(frame.panel, "PartialReset", "prestige.choice.partial.info", 0)));
    window->SetNoResetPurchase(
        GemChoice(ChoiceRow(frame.panel, "NoReset", "prestige.choice.keep.info", -350)));
    frame.blockPanel->transform()->SetAsLastSibling();
    return window;
}

LoadingWindow* BuildLoadingWindow() {
    // The carrier is an object of its own, not a child of the game canvas, and only the window
    // under it starts inactive. SetParent below hands the carrier to the window, because keeping
    // the window through a scene change means keeping the canvas it is drawn on as well.
    GameObject* carrier = GameObject::Create("LoadingCanvas", true);
    Kit::ScreenCanvas(carrier, kLoadingCanvasOrder);
    GameObject* object = Child("LoadingWindow", carrier, true);
    object->SetActive(false);
    Kit::Stretch(object);
    // The backdrop takes every press: nothing under it reacts while the island is rebuilt.
    Kit::Panel(object, "UI/panel_dark");
    object->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
    Label(object, "Title", "prestige.loading", {900, 120}, {0, 200}, 56);

    GameObject* barObject = Area(object, "Bar", {760, 64}, {0, -60});
    Kit::Panel(barObject, "UI/bar_back", false);
    auto* display = barObject->AddComponent<LoadingDisplay>();
    display->SetProgressBar(Kit::FillBar(barObject));
    // The percent text is a child of the bar but sits above it: 80 high at y 90, it starts at 50,
    // past the bar's top at 32.
    display->SetTextProgress(Kit::TextOn(Area(barObject, "Percent", {400, 80}, {0, 90}), 48));

    auto* window = object->AddComponent<LoadingWindow>();
    // Not one of the stack's windows: the back key must not close it half-way.
    window->SetCkeckActivity(false);
    window->SetLoadingDisplay(display);
    window->SetParent(carrier);
    return window;
}

}  // namespace

PrestigeWindows BuildPrestigeWindows(GameObject* canvas, StartLists& start) {
    PrestigeWindows windows;
    // Built first because the choice window takes it as a parameter. With a canvas of its own, it
    // does not end up under the windows built after it.
    windows.loading = BuildLoadingWindow();
    windows.prestige = BuildPrestigeWindow(canvas);
    // Over the prestige window, which opens it.
    windows.choice = BuildChoiceWindow(canvas, windows.loading);
    // Set only now because the two needs pull apart: the choice window has to be built later to
    // lie on top, yet the prestige window needs its pointer.
    windows.prestige->SetIslandProgressWindow(windows.choice);
    // At x 20 and 200 wide the button covers -80 to 120, beside the research window's button,
    // which covers -300 to -100 at the same height.
    windows.open = Kit::WindowOpenButton(canvas, "OpenPrestige", {200, 110}, {20, -870}, "prestige.open",
                                         windows.prestige);
    // The prestige window is in a different list from the two it leads to, so its start cannot
    // count on them having started.
    start.Immediate.push_back(windows.prestige);
    start.Spread.push_back(windows.choice);
    start.Spread.push_back(windows.loading);
    return windows;
}

}  // namespace Game::Scenes
