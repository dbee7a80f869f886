/*
 * Assembles UI objects out of engine and framework components, from single rectangles up to window
 * frames, tab sets and scrolled lists. The larger builders are made of the smaller ones: nearly
 * everything passes through Child, then Place or Stretch, and then gets its components and their
 * fields. ShownWhile and AllOn are the two components with behaviour of their own: both store
 * their inputs in Set, and read and follow them from OnEnable until OnDisable. Fields should
 * therefore be set while the object is still inactive, which is why windows are switched off
 * before they are filled.
 */
#include "game/scenes/SceneKit.h"

#include <cstddef>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "framework/ui/progress/ImageFillProgressBar.h"
#include "framework/ui/switches/toggles/ButtonActivityToggle.h"
#include "framework/ui/switches/toggles/EntitiesActivityToggle.h"
#include "framework/ui/switches/toggles/ImageToggle.h"
#include "framework/ui/tabs/SwitchableTabItem.h"
#include "framework/ui/tabs/SwitchableTabs.h"
#include "framework/ui/windows/CenteredWindowAnimation.h"
#include "framework/ui/windows/WindowOpener.h"
#include "game/ui/widgets/MultiplierDisplay.h"
#include "game/ui/widgets/StandartMultiplier.h"

namespace Game::Scenes::Kit {

using Engine::GameObject;

// A null parent makes a root object.
GameObject* Child(const std::string& name, GameObject* parent, bool ui) {
    return GameObject::Create(name, parent ? parent->transform() : nullptr, ui);
}

// Gives null for an object whose transform is not a rectangle. Stretch and Place use the result
// directly, so pass them only objects created with `ui` set.
Engine::RectTransform* RectOf(GameObject* object) {
    return dynamic_cast<Engine::RectTransform*>(object->transform());
}

// With the anchors on the parent's corners the size delta is relative to the parent: inset 6 in a
// 300 x 40 parent sets -12 and gives 288 x 28. The anchored position is left as it is, so an
// object that was moved earlier keeps its offset.
void Stretch(GameObject* object, float inset) {
    Engine::RectTransform* rect = RectOf(object);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({-2 * inset, -2 * inset});
}

// Anchors are not touched. The size is absolute only while they meet in one point, as on a new
// rectangle; after Stretch the same call would add `size` to the parent's size.
void Place(GameObject* object, Engine::Vector2 size, Engine::Vector2 position) {
    Engine::RectTransform* rect = RectOf(object);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

GameObject* Area(GameObject* parent, const std::string& name, Engine::Vector2 size,
                 Engine::Vector2 position) {
    GameObject* object = Child(name, parent, true);
    Place(object, size, position);
    return object;
}

Engine::UI::Image* Icon(GameObject* parent, Engine::Vector2 size, Engine::Vector2 position,
                        const std::string& sprite) {
    auto* image = Area(parent, "Icon", size, position)->AddComponent<Engine::UI::Image>();
    if (!sprite.empty()) image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

void ScreenCanvas(GameObject* object, int order) {
    object->AddComponent<Engine::UI::Canvas>()->SetSortingOrder(order);
    auto* scaler = object->AddComponent<Engine::UI::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    // Halfway between 0 (width alone) and 1 (height alone), so a screen of another shape is fitted
    // to both sides equally.
    scaler->SetMatchWidthOrHeight(0.5f);
}

Engine::UI::Image* Panel(GameObject* object, const std::string& sprite, bool catchesPresses) {
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->SetSprite(sprite);
    // Slicing keeps the sprite's borders unscaled, so one sprite serves panels of any size.
    image->SetType(Engine::UI::Image::Type::Sliced);
    image->SetRaycastTarget(catchesPresses);
    return image;
}

Pelm::UI::ImageFillProgressBar* FillBar(GameObject* parent) {
    GameObject* object = Child("Bar", parent, true);
    // The inset leaves a 6 unit rim of the parent visible around the bar.
    Stretch(object, 6);
    auto* fill = object->AddComponent<Engine::UI::Image>();
    fill->SetSprite("UI/bar_fill");
    // The fill amount has an effect only on an image of the Filled type.
    fill->SetType(Engine::UI::Image::Type::Filled);
    fill->SetRaycastTarget(false);
    auto* bar = object->AddComponent<Pelm::UI::ImageFillProgressBar>();
    bar->SetFill(fill);
    return bar;
}

Engine::UI::Text* TextOn(GameObject* object, float fontSize) {
    auto* text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(fontSize);
    // A text longer than its place (a long figure, a longer language) shrinks to fit rather than
    // lose its lines at the place's edges.
    text->SetBestFit(true);
    text->SetRaycastTarget(false);
    return text;
}

// The text and its localization share one object, so switching the label's object off hides the
// whole label; row and window builders rely on this when they toggle labels.
Pelm::Localizations::LocalizedTmp* Label(GameObject* parent, const std::string& name, const std::string& key,
                                         Engine::Vector2 size, Engine::Vector2 position, float fontSize) {
    GameObject* object = Child(name, parent, true);
    Place(object, size, position);
    auto* label = object->AddComponent<Pelm::Localizations::LocalizedTmp>();
    label->SetTmp(TextOn(object, fontSize));
    label->SetKeyLocalization(key);
    return label;
}

Pelm::Localizations::FormattedLocalizedTmp* FormattedLabel(GameObject* parent, const std::string& name,
                                                           const std::string& key, Engine::Vector2 size,
                                                           Engine::Vector2 position, float fontSize) {
    GameObject* object = Child(name, parent, true);
    Place(object, size, position);
    auto* label = object->AddComponent<Pelm::Localizations::FormattedLocalizedTmp>();
    label->SetTmp(TextOn(object, fontSize));
    label->SetKeyLocalization(key);
    return label;
}

// The image from Panel is the button's press target, so it keeps catching presses. The label's
// font follows the height: a button 90 high gets 90 * 0.4 = 36. Callers that need several texts on
// the button pass no key and add their own children.
Engine::UI::Button* ButtonAt(GameObject* parent, const std::string& name, const std::string& sprite,
                             Engine::Vector2 size, Engine::Vector2 position, const std::string& labelKey) {
    GameObject* object = Child(name, parent, true);
    Place(object, size, position);
    Panel(object, sprite);
    auto* button = object->AddComponent<Engine::UI::Button>();
    if (!labelKey.empty()) {
        GameObject* labelObject = Child("Label", object, true);
        Stretch(labelObject, 8);
        auto* label = labelObject->AddComponent<Pelm::Localizations::LocalizedTmp>();
        label->SetTmp(TextOn(labelObject, size.y * 0.4f));
        label->SetKeyLocalization(labelKey);
    }
    return button;
}

Pelm::Ads::UI::AdsButtonsState* AdFaces(Engine::UI::Button* press, const std::string& keys,
                                        Engine::Vector2 labelSize, Engine::Vector2 labelPosition,
                                        float fontSize) {
    GameObject* object = press->gameObject();
    auto* ads = object->AddComponent<Pelm::Ads::UI::AdsButtonsState>();
    ads->SetWatchButton(press);
    // Builds one face and returns its panel with its label. The panel has no image and the text
    // ignores presses, so a press on a face still lands on the button. The faces lie on top of
    // each other, and none is picked or hidden here.
    auto face = [&](const char* name, const char* suffix) {
        GameObject* panel = Child(name, object, true);
        Stretch(panel);
        return std::pair{panel,
                         Label(panel, "Description", keys + suffix, labelSize, labelPosition, fontSize)};
    };
    const auto [adsPanel, adsText] = face("Ads", ".ad");
    const auto [couponsPanel, couponsText] = face("Coupons", ".coupon");
    const auto [freePanel, freeText] = face("Free", ".free");
    ads->SetAdsPanel(adsPanel);
    ads->SetCouponsPanel(couponsPanel);
    ads->SetFreeAdsPanel(freePanel);
    ads->SetAdsDescription(adsText);
    ads->SetCouponsDescription(couponsText);
    ads->SetFreeAdsDescription(freeText);
    return ads;
}

// Positions are measured from the panel's centre. For a 1000 x 1700 panel the title is 760 wide at
// y 780 and ends at x 380; the close button sits at (435, 785), so it starts at x 390 and keeps 20
// units to both panel edges. A change to either size must keep that gap of 10.
WindowFrame CenteredWindow(GameObject* canvas, const std::string& name, const std::string& titleKey,
                           Engine::Vector2 panelSize) {
    WindowFrame frame;
    frame.object = Child(name, canvas, true);
    // Switched off first, so nothing added below is enabled before the caller has attached and
    // wired the window component.
    frame.object->SetActive(false);
    Stretch(frame.object);
    // The dimmed backdrop catches presses so nothing behind the window reacts.
    Panel(frame.object, "UI/panel_dark");
    auto* group = frame.object->AddComponent<Engine::UI::CanvasGroup>();

    frame.panel = Child("Panel", frame.object, true);
    Place(frame.panel, panelSize, {0, 0});
    Panel(frame.panel, "UI/panel");
    frame.title =
        Label(frame.panel, "Title", titleKey, {panelSize.x - 240, 90}, {0, panelSize.y / 2 - 70}, 56);
    frame.close = ButtonAt(frame.panel, "Close", "UI/button_grey", {90, 90},
                           {panelSize.x / 2 - 65, panelSize.y / 2 - 65}, "window.close");

    // Created after the panel, so it lies over it, the close button included. With alpha 0 it is
    // invisible but still a press target, and while active it takes the presses meant for the
    // panel.
    frame.blockPanel = Child("BlockPanel", frame.object, true);
    Stretch(frame.blockPanel);
    auto* block = Panel(frame.blockPanel, "UI/white");
    block->SetColor({1, 1, 1, 0});
    frame.blockPanel->SetActive(false);

    frame.animation = frame.object->AddComponent<Pelm::UI::Windows::CenteredWindowAnimation>();
    frame.animation->SetMainPanel(frame.panel->transform());
    frame.animation->SetCanvasGroup(group);
    frame.animation->SetBlockPanel(frame.blockPanel);
    return frame;
}

// The component is added before Set runs, so the host should be inactive at this point; otherwise
// the flag may be picked up only at the host's next enable.
void ShowWhile(GameObject* host, Pelm::Switches::Common::State* state, std::vector<Shown> objects) {
    host->AddComponent<ShownWhile>()->Set(state, std::move(objects));
}

// Only stores. The flag is neither read nor followed until the next OnEnable, and a subscription
// made earlier stays on the old state until OnDisable.
void ShownWhile::Set(Pelm::Switches::Common::State* state, std::vector<Shown> objects) {
    state_ = state;
    objects_.clear();
    for (const Shown& shown : objects) objects_.emplace_back(shown.object, shown.reversed);
}

// Applies the current value first, since Changed reports only later changes, then follows them.
// Without a state the objects stay as they were built.
void ShownWhile::OnEnable() {
    auto* state = state_.get();
    if (!state) return;
    Apply(state->IsOn());
    changed_ = state->Changed().Subscribe([this](bool isOn) { Apply(isOn); });
}

// Ends the subscription, whose callback holds `this`. Changes missed while disabled are made up
// for by the next OnEnable.
void ShownWhile::OnDisable() {
    changed_.Disconnect();
}

// An object is active when the flag differs from its `reversed`: flag on shows the plain ones and
// hides the reversed ones, flag off does the opposite. A reference that yields null is skipped.
void ShownWhile::Apply(bool isOn) {
    for (const auto& [object, reversed] : objects_)
        if (GameObject* go = object.get()) go->SetActive(isOn != reversed);
}

void ActivityToggle(GameObject* host, Pelm::Switches::Common::State* state, std::vector<Shown> objects) {
    std::vector<Pelm::Switches::Toggles::EntitiesActivityToggle::EntityData> entities;
    for (const Shown& shown : objects) entities.push_back({shown.object, shown.reversed});
    auto* toggle = host->AddComponent<Pelm::Switches::Toggles::EntitiesActivityToggle>();
    toggle->SetState(state);
    toggle->SetEntities(std::move(entities));
}

// Any State will do, including a component on the button's own object, such as the AllOn that
// PressableWhileAll adds.
void PressableWhile(Engine::UI::Button* button, Pelm::Switches::Common::State* state) {
    auto* toggle = button->gameObject()->AddComponent<Pelm::Switches::Toggles::ButtonActivityToggle>();
    toggle->SetState(state);
    toggle->SetButton(button);
}

void TabLook(Engine::UI::Button* button, Pelm::Switches::Common::State* tab) {
    auto* look = button->gameObject()->AddComponent<Pelm::Switches::Toggles::ImageToggle>();
    look->SetState(tab);
    look->SetOnSprite("UI/panel");
    look->SetOffSprite("UI/button_grey");
}

TabbedPages TabPages(GameObject* tabsObject, GameObject* pagesObject, const std::vector<TabSpec>& tabs,
                     Engine::Vector2 buttonSize, float step) {
    TabbedPages built;
    std::vector<Engine::Ref<Pelm::UI::SwitchableTabItem>> tabItems;
    // Centres the row of buttons: three tabs 300 apart start at -300 and stand at -300, 0 and 300;
    // four tabs 200 apart start at -300 and end at 300. With no tabs the unsigned subtraction
    // wraps, but the loop never runs and the value goes unused.
    const float first = -step * static_cast<float>(tabs.size() - 1) / 2;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        GameObject* page = Child(tabs[i].name + "Page", pagesObject, true);
        Stretch(page);
        Engine::UI::Button* tabButton = ButtonAt(tabsObject, tabs[i].name + "Tab", "UI/button_grey", buttonSize,
                                                 {first + step * static_cast<float>(i), 0}, tabs[i].key);
        auto* tab = tabButton->gameObject()->AddComponent<Pelm::UI::SwitchableTabItem>();
        tab->SetButton(tabButton);
        TabLook(tabButton, tab);
        // The tab is itself the flag, and its button hosts the toggle because the button stays
        // active while the page is hidden. A toggle on the page could not bring it back.
        ShowWhile(tabButton->gameObject(), tab, {{page}});
        tabItems.emplace_back(tab);
        built.pages.push_back(page);
        built.buttons.push_back(tabButton);
    }
    // Added after the loop because it needs the finished list. Tabs, pages and buttons all keep
    // the order of `tabs`, so one index fits all three.
    tabsObject->AddComponent<Pelm::UI::SwitchableTabs>()->SetTabs(std::move(tabItems));
    return built;
}

// The button is made without a label key, since its text is the selector's current step, written
// into the "Step" child by the display.
Pelm::UI::Multipliers::StandartMultiplier* StepSelector(GameObject* parent, const std::string& name,
                                                        Engine::Vector2 size, Engine::Vector2 position,
                                                        const std::string& sprite) {
    Engine::UI::Button* button = ButtonAt(parent, name, sprite, size, position);
    GameObject* object = button->gameObject();
    auto* selector = object->AddComponent<Pelm::UI::Multipliers::StandartMultiplier>();
    selector->SetButton(button);
    GameObject* labelObject = Child("Step", object, true);
    Stretch(labelObject, 8);
    auto* display = object->AddComponent<Pelm::UI::Multipliers::MultiplierDisplay>();
    display->SetMultiplier(selector);
    display->SetTmpValue(TextOn(labelObject, size.y * 0.4f));
    return selector;
}

// Only stores; subscriptions and the flag itself are renewed at the next OnEnable.
void AllOn::Set(std::vector<Condition> conditions) {
    conditions_.clear();
    for (const Condition& condition : conditions)
        conditions_.emplace_back(condition.state, condition.reversed);
}

// Subscribes to each condition that exists, then computes the flag once, so changes made while
// disabled are taken in. The callback ignores the value it receives: one condition's value cannot
// decide the whole, so Apply reads them all again.
void AllOn::OnEnable() {
    changed_.clear();
    for (const auto& [ref, reversed] : conditions_)
        if (auto* state = ref.get())
            changed_.push_back(state->Changed().Subscribe([this](bool) { Apply(); }));
    Apply();
}

// Stops following but does not reset the flag, so it keeps its last result until the next enable.
void AllOn::OnDisable() {
    changed_.clear();
}

// A condition fails when its state equals `reversed`. For {hired}, {infinity, reversed}: hired on
// and infinity off give on; turning infinity on gives off. A missing state fails even when
// reversed, and an empty list counts as on.
void AllOn::Apply() {
    bool all = true;
    for (const auto& [ref, reversed] : conditions_)
        if (auto* state = ref.get(); !state || state->IsOn() == reversed) all = false;
    SetIsOn(all);
}

// The combined flag is returned so that other toggles can follow it too. It lives on the button's
// object and stops updating while that object is inactive.
AllOn* PressableWhileAll(Engine::UI::Button* button, std::vector<Condition> conditions) {
    auto* all = button->gameObject()->AddComponent<AllOn>();
    all->Set(std::move(conditions));
    PressableWhile(button, all);
    return all;
}

void StackDown(GameObject* object, float spacing) {
    auto* layout = object->AddComponent<Engine::UI::VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
}

ScrolledList ScrollList(GameObject* parent, const std::string& name, Engine::Vector2 size,
                        Engine::Vector2 position, float spacing) {
    ScrolledList scrolled;
    scrolled.viewport = Child(name, parent, true);
    Place(scrolled.viewport, size, position);
    scrolled.viewport->AddComponent<Engine::UI::RectMask2D>();
    // Drags anywhere on the list scroll it, between the rows too.
    auto* catcher = Panel(scrolled.viewport, "UI/white");
    catcher->SetColor({1, 1, 1, 0});
    auto* scroll = scrolled.viewport->AddComponent<Engine::UI::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(Engine::UI::ScrollRect::MovementType::Clamped);

    scrolled.content = Child("Content", scrolled.viewport, true);
    Engine::RectTransform* content = RectOf(scrolled.content);
    // Anchored along the viewport's top edge with the pivot at the top, so the column is as wide
    // as the viewport and grows downwards as rows are added. A centred pivot would push the first
    // rows up out of view.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    StackDown(scrolled.content, spacing);
    // Sets the column's height from its rows; without it the height would stay at the 0 given
    // above and there would be nothing to scroll.
    scrolled.content->AddComponent<Engine::UI::ContentSizeFitter>()->SetVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    scroll->SetViewport(RectOf(scrolled.viewport));

    // Sits on the rows' parent but measures against the viewport, so it needs both the scroll and
    // the viewport rectangle.
    scrolled.list = scrolled.content->AddComponent<Pelm::UI::VerticalLayoutGroupDisplay>();
    scrolled.list->SetScrollRect(scroll);
    scrolled.list->SetViewport(RectOf(scrolled.viewport));
    return scrolled;
}

Engine::UI::Button* WindowOpenButton(GameObject* canvas, const std::string& name, Engine::Vector2 size,
                                     Engine::Vector2 position, const std::string& labelKey,
                                     Pelm::UI::Windows::Window* window) {
    Engine::UI::Button* button = ButtonAt(canvas, name, "UI/button_blue", size, position, labelKey);
    button->transform()->SetAsFirstSibling();
    // The opener binds at its creation hook, which waits while the object is inactive.
    GameObject* object = button->gameObject();
    // Remembers the object's own flag, so the button ends up as it was built once the opener has
    // its window.
    const bool wasActive = object->activeSelf();
    object->SetActive(false);
    object->AddComponent<Pelm::UI::Windows::WindowOpener>()->SetWindows({{window, button}});
    object->SetActive(wasActive);
    return button;
}

// The row keeps its place in the column while "Main" can be hidden on its own. The panel lets
// presses through, so a drag begun on a row's background reaches the list's catcher behind it.
GameObject* ListRowContent(GameObject* row) {
    GameObject* main = Child("Main", row, true);
    Stretch(main);
    Panel(main, "UI/panel_dark", false);
    return main;
}

}  // namespace Game::Scenes::Kit
