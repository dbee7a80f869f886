/*
 * Assembles five windows in code, each private builder returning one whose buttons, labels and
 * switches are already wired. A builder asks Kit for a frame, adds the window component to the
 * frame's object, fills the panel and then moves the block panel last among its siblings.
 * BuildSmallWindows calls the builders in stacking order and links the settings window to the
 * others afterwards, since its targets do not exist while it is being built. Components that need
 * a start are collected in the caller's StartLists.
 */
#include "game/scenes/SmallWindowsScene.h"

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/Languages.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/LanguageItem.h"
#include "framework/ui/windows/LanguageWindow.h"
#include "framework/ui/windows/SystemLanguageItem.h"
#include "framework/ui/windows/WindowOpener.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/fitting/AspectRatioStretching.h"
#include "game/ui/fitting/CanvasScalerApointer.h"
#include "game/ui/fitting/Container.h"
#include "game/ui/windows/bonuscode/BonusCodeWindow.h"
#include "game/ui/windows/help/HelpGameWindow.h"
#include "game/ui/windows/rating/RateGameWindow.h"
#include "game/ui/windows/settings/SettingsWindow.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Kit::Area;
using Kit::FormattedLabel;
using Kit::Label;
using Pelm::Localizations::Languages;
using Pelm::Switches::Common::Switch;
using namespace Game::UI::Windows;

constexpr Vector2 kSettingsSize{900, 900};
constexpr Vector2 kSettingsButtonSize{600, 120};
constexpr Vector2 kLanguageSize{900, 1500};
constexpr Vector2 kLanguageButtonSize{600, 95};
constexpr Vector2 kBonusCodeSize{900, 800};
constexpr Vector2 kRateSize{900, 900};
constexpr Vector2 kHelpSize{1000, 1500};
// Each line needs its own key, help.line1 to help.line5, and the content block has no room for a
// sixth at the spacing used below.
constexpr int kHelpLines = 5;

// The name becomes the button's object name and the key goes to its label. Both point to string
// literals, so the table owns nothing.
struct LanguageName {
    Languages language;
    const char* name;
    const char* key;
};
const LanguageName kLanguages[] = {
    {Languages::English, "English", "language.english"},
    {Languages::German, "German", "language.german"},
    {Languages::French, "French", "language.french"},
    {Languages::Spanish, "Spanish", "language.spanish"},
    {Languages::Italian, "Italian", "language.italian"},
    {Languages::Portuguese, "Portuguese", "language.portuguese"},
    {Languages::Polish, "Polish", "language.polish"},
    {Languages::Russian, "Russian", "language.russian"},
    {Languages::Turkish, "Turkish", "language.turkish"},
    {Languages::Indonesian, "Indonesian", "language.indonesian"},
};

// A button that opens the window when pressed (bound at its creation hook, which waits while inactive).
void Opens(Engine::UI::Button* button, Pelm::UI::Windows::Window* window) {
    // On an active object the opener's creation hook could run before SetWindows has supplied the
    // pair, so the object is off around both calls.
    GameObject* object = button->gameObject();
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    object->AddComponent<Pelm::UI::Windows::WindowOpener>()->SetWindows({{window, button}});
    // Restores the button's own flag instead of forcing it on, so a button hidden before the call
    // stays hidden.
    object->SetActive(wasActive);
}

// An entry of the language window: a button that looks chosen while its mark is on.
template <class Item>
Item* LanguageEntry(GameObject* parent, const std::string& name, const std::string& key, float y) {
    Engine::UI::Button* press = Kit::ButtonAt(parent, name, "UI/button_grey", kLanguageButtonSize, {0, y}, key);
    auto* mark = press->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    mark->SetButton(press);
    // The mark is off before the look is tied to it, so a new entry does not begin as chosen.
    mark->SetState(false);
    Kit::TabLook(press, mark);
    auto* item = press->gameObject()->AddComponent<Item>();
    item->SetSelectButton(mark);
    return item;
}

Pelm::UI::Windows::LanguageWindow* BuildLanguageWindow(GameObject* canvas) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "LanguageWindow", "settings.language", kLanguageSize);
    auto* window = frame.object->AddComponent<Pelm::UI::Windows::LanguageWindow>();
    window->SetCloseButtons({frame.close});
    GameObject* list = Area(frame.panel, "Languages", {kLanguageSize.x, 1280}, {0, -50});
    // The device entry sits at 580 and the ten languages follow from 473 down to -490. Steps of
    // 107 leave 12 units between buttons 95 high. An eleventh language would sit at -597 and reach
    // down to -644.5, past the area's lower edge at -640.
    constexpr float kTop = 580, kStep = 107;
    window->SetSystemLanguageItem(
        LanguageEntry<Pelm::UI::Windows::SystemLanguageItem>(list, "Device", "settings.language.device", kTop));
    std::vector<Engine::Ref<Pelm::UI::Windows::LanguageItem>> items;
    float y = kTop;
    for (const LanguageName& entry : kLanguages) {
        // Lowered before use, so the first language lands one step below the device entry and not
        // on it.
        y -= kStep;
        auto* item = LanguageEntry<Pelm::UI::Windows::LanguageItem>(list, entry.name, entry.key, y);
        item->SetLanguage(entry.language);
        items.emplace_back(item);
    }
    window->SetLanguageItems(std::move(items));
    // Later siblings lie over earlier ones, so this comes after the contents are in place. The
    // other builders here do the same.
    frame.blockPanel->transform()->SetAsLastSibling();
    return window;
}

BonusCodes::BonusCodeWindow* BuildBonusCodeWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "BonusCodeWindow", "bonus_code.title", kBonusCodeSize);
    auto* window = frame.object->AddComponent<BonusCodes::BonusCodeWindow>();
    window->SetCloseButtons({frame.close});
    Label(frame.panel, "Caption", "bonus_code.caption", {800, 60}, {0, 230}, 36);

    // The text area is 660 by 90 in a field of 700 by 110, leaving 20 units at each side and 10
    // above and below.
    GameObject* fieldObject = Area(frame.panel, "Field", {700, 110}, {0, 120});
    Kit::Panel(fieldObject, "UI/panel_dark");
    auto* field = fieldObject->AddComponent<Engine::UI::InputField>();
    field->SetTextComponent(Kit::TextOn(Area(fieldObject, "Text", {660, 90}, {0, 0}), 48));
    window->SetBonusCodeField(field);

    Engine::UI::Button* activate =
        Kit::ButtonAt(frame.panel, "Activate", "UI/button", {400, 110}, {0, -60}, "bonus_code.activate");
    window->SetActivateButton(activate);

    // The result under the button: none until a press, then accepted or refused.
    auto* empty = frame.panel->AddComponent<Switch>();
    auto* complete = frame.panel->AddComponent<Switch>();
    complete->SetState(false);
    window->SetEmptySwitch(empty);
    window->SetCompleteSwitch(complete);
    // A true flag asks for the switch to be off. With empty off, complete on means accepted and
    // complete off means refused; while empty is on, neither holds. The two conditions can't hold
    // together, which matters because both labels share one spot at -200.
    auto* accepted = frame.panel->AddComponent<Kit::AllOn>();
    accepted->Set({{empty, true}, {complete}});
    auto* refused = frame.panel->AddComponent<Kit::AllOn>();
    refused->Set({{empty, true}, {complete, true}});
    auto* acceptedLabel = Label(frame.panel, "Accepted", "bonus_code.accepted", {800, 60}, {0, -200}, 38);
    auto* refusedLabel = Label(frame.panel, "Refused", "bonus_code.refused", {800, 60}, {0, -200}, 38);
    acceptedLabel->GetComponent<Engine::UI::Text>()->SetColor({0.55f, 1, 0.55f, 1});
    refusedLabel->GetComponent<Engine::UI::Text>()->SetColor({1, 0.6f, 0.55f, 1});
    // The toggles live on the panel and not on the labels, so switching a label off does not
    // switch off what has to show it again.
    Kit::ShowWhile(frame.panel, accepted, {{acceptedLabel->gameObject()}});
    Kit::ShowWhile(frame.panel, refused, {{refusedLabel->gameObject()}});
    frame.blockPanel->transform()->SetAsLastSibling();

    start.Spread.push_back(window);
    return window;
}

Rating::RateGameWindow* BuildRateWindow(GameObject* canvas, StartLists& start) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "RateGameWindow", "rate.title", kRateSize);
    auto* window = frame.object->AddComponent<Rating::RateGameWindow>();
    window->SetCloseButtons({frame.close});
    // The help window's link is given the same address, so both places lead to one page.
    window->SetUrl(RatingUrl);
    window->SetCountGems(RatingGems);
    Label(frame.panel, "Text", "rate.text", {800, 140}, {0, 220}, 38);
    Label(frame.panel, "Reward", "rate.reward", {800, 56}, {0, 110}, 36);
    Kit::Icon(frame.panel, {70, 70}, {-120, 30}, "Icons/Currencies/gem");
    window->SetGems(FormattedLabel(frame.panel, "Gems", "rate.gems", {200, 60}, {10, 30}, 44));
    Kit::Icon(frame.panel, {70, 70}, {-350, -60}, "Icons/Inspirations/gold");
    window->SetInspiration(FormattedLabel(frame.panel, "Inspiration", "rate.inspiration", {640, 60}, {30, -60}, 34));
    window->SetRateGameButton(Kit::ButtonAt(frame.panel, "Rate", "UI/button", {450, 120}, {0, -240}, "rate.rate"));
    frame.blockPanel->transform()->SetAsLastSibling();

    // The observer stays on beside the window, to hear a rating whenever it comes.
    GameObject* observerObject = Kit::Child("RateGameObserver", canvas, true);
    // First among the canvas's children, so it lies beneath the windows.
    observerObject->transform()->SetAsFirstSibling();
    auto* observer = observerObject->AddComponent<Rating::RateGameObserver>();
    observer->SetRateGameWindow(window);

    start.Spread.push_back(window);
    start.Spread.push_back(observer);
    start.Destroyable.push_back(observer);
    return window;
}

Help::HelpGameWindow* BuildHelpWindow(GameObject* canvas) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "HelpGameWindow", "help.title", kHelpSize);
    auto* window = frame.object->AddComponent<Help::HelpGameWindow>();
    window->SetCloseButtons({frame.close});

    // The lines keep their heights on any screen; the block around them follows its shape.
    GameObject* content = Area(frame.panel, "Content", {800, 1000}, {0, 20});
    // Off while the stretching component is added and given its lines, so its creation hook can't
    // run with the list still unset.
    content->SetActive(false);
    std::vector<Engine::Ref<Engine::RectTransform>> lines;
    for (int i = 1; i <= kHelpLines; ++i) {
        const std::string n = std::to_string(i);
        // Line i sits at 400 - 200 * (i - 1), which gives 400, 200, 0, -200 and -400. Each is 180
        // high, so 20 units separate them, and the outer edges at 490 and -490 stay inside the
        // block's 500 each way.
        auto* line = Label(content, "Line" + n, "help.line" + n, {800, 180},
                           {0, 400 - 200 * static_cast<float>(i - 1)}, 34);
        lines.emplace_back(Kit::RectOf(line->gameObject()));
    }
    content->AddComponent<Game::UI::Fitting::AspectRatioStretching>()->SetPermanentItems(std::move(lines));
    content->SetActive(true);

    Engine::UI::Button* rate = Kit::ButtonAt(frame.panel, "Rate", "UI/button_blue", {500, 110}, {0, -640}, "help.rate");
    auto* link = rate->gameObject()->AddComponent<Rating::GameRatingUrl>();
    link->SetButton(rate);
    link->SetUrl(RatingUrl);
    frame.blockPanel->transform()->SetAsLastSibling();
    return window;
}

// Fills the array in the order language, bonus code, rate, help. The window takes the first two
// itself; the caller binds the other two once their windows exist. The reference to an array of
// four makes the compiler reject any other length.
Settings::SettingsWindow* BuildSettingsWindow(GameObject* canvas, Engine::UI::Button* (&buttons)[4]) {
    Kit::WindowFrame frame = Kit::CenteredWindow(canvas, "SettingsWindow", "settings.title", kSettingsSize);
    auto* window = frame.object->AddComponent<Settings::SettingsWindow>();
    window->SetCloseButtons({frame.close});
    const char* const names[] = {"Language", "BonusCode", "Rate", "Help"};
    const char* const keys[] = {"settings.language", "settings.bonus_code", "settings.rate", "settings.help"};
    // The buttons go at 220, 65, -90 and -245; steps of 155 for a height of 120 leave 35 between
    // them.
    for (int i = 0; i < 4; ++i)
        buttons[i] = Kit::ButtonAt(frame.panel, names[i], i == 0 ? "UI/button" : "UI/button_blue", kSettingsButtonSize,
                                   {0, 220 - 155 * static_cast<float>(i)}, keys[i]);
    window->SetSelectLanguageButton(buttons[0]);
    window->SetBonusCodeButton(buttons[1]);
    frame.blockPanel->transform()->SetAsLastSibling();
    return window;
}

}  // namespace

SmallWindowsScene BuildSmallWindows(GameObject* canvas, StartLists& start) {
    SmallWindowsScene scene;
    // Built before the windows it opens, so they lie over it.
    Engine::UI::Button* buttons[4];
    // The array holds no usable pointers until this call has filled it, so the Opens calls below
    // must stay after it.
    scene.settings = BuildSettingsWindow(canvas, buttons);
    scene.language = BuildLanguageWindow(canvas);
    scene.bonusCode = BuildBonusCodeWindow(canvas, start);
    scene.rate = BuildRateWindow(canvas, start);
    scene.help = BuildHelpWindow(canvas);
    scene.settings->SetLanguageWindow(scene.language);
    scene.settings->SetBonusCodeWindow(scene.bonusCode);
    // The rating and the help come up over the settings.
    Opens(buttons[2], scene.rate);
    Opens(buttons[3], scene.help);

    scene.settingsButton = Kit::WindowOpenButton(canvas, "OpenSettings", {160, 110}, {0, -870}, "settings.open",
                                                 scene.settings);

    // A canvas without a scaler is left as it is, and no fitting object is made.
    if (auto* scaler = canvas->GetComponent<Engine::UI::CanvasScaler>()) {
        // Set up while inactive: it fits the canvas at its creation hook.
        GameObject* fitting = Kit::Child("CanvasFitting", canvas, false);
        fitting->SetActive(false);
        fitting->AddComponent<Game::UI::Fitting::CanvasScalerApointer>()->SetCanvases({scaler});
        fitting->SetActive(true);
    }
    GameObject::Create("Container")->AddComponent<Game::UI::Fitting::Container>();
    return scene;
}

}  // namespace Game::Scenes
