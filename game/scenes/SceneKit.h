// The small pieces every screen builder puts together: child objects, rectangles placed on their
// parent, sliced panels, labels that show a language key, buttons and the frame of a pop-up window.
// The screens are laid out for a portrait phone of 1080 x 1920 (see ScreenCanvas).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Pelm::Localizations {
class FormattedLocalizedTmp;
class LocalizedTmp;
}  // namespace Pelm::Localizations

namespace Pelm::UI {
class ImageFillProgressBar;
namespace Windows {
class CenteredWindowAnimation;
class Window;
}  // namespace Windows
}  // namespace Pelm::UI

namespace Pelm::UI::Multipliers {
class StandartMultiplier;
}

namespace Pelm::Ads::UI {
class AdsButtonsState;
}

namespace Pelm::UI {
class VerticalLayoutGroupDisplay;
}

namespace Game::Scenes::Kit {

// A child object; UI objects get a rectangle. Built inactive when the parent is, so fields can be set first.
Engine::GameObject* Child(const std::string& name, Engine::GameObject* parent, bool ui = false);

Engine::RectTransform* RectOf(Engine::GameObject* object);

// Anchors the rectangle to its parent's edges, inset by `inset` units on every side.
void Stretch(Engine::GameObject* object, float inset = 0);

// A rectangle of the given size whose centre sits `position` units from the parent's centre.
void Place(Engine::GameObject* object, Engine::Vector2 size, Engine::Vector2 position);

// A child object with a rectangle of the given size, placed as Place does.
Engine::GameObject* Area(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
                         Engine::Vector2 position);

// An image named "Icon" placed on the parent, showing the sprite (when given) and letting presses through.
Engine::UI::Image* Icon(Engine::GameObject* parent, Engine::Vector2 size, Engine::Vector2 position,
                        const std::string& sprite = "");

// A root canvas laid out for a portrait phone of 1080 x 1920, fitted by the mean of width and height.
void ScreenCanvas(Engine::GameObject* object, int order);

// A sliced image of the sprite on the object; it catches presses unless told otherwise.
Engine::UI::Image* Panel(Engine::GameObject* object, const std::string& sprite, bool catchesPresses = true);

// A bar drawn by an image's fill, stretched over its parent.
Pelm::UI::ImageFillProgressBar* FillBar(Engine::GameObject* parent);

// A text that lets presses through to what lies under it and shrinks to fit its place.
Engine::UI::Text* TextOn(Engine::GameObject* object, float fontSize);

// A label showing the text of `key` (or, for an empty key, the value it is given).
Pelm::Localizations::LocalizedTmp* Label(Engine::GameObject* parent, const std::string& name,
                                         const std::string& key, Engine::Vector2 size,
                                         Engine::Vector2 position, float fontSize = 40);

// A label whose key's text is a format filled with the values it is given.
Pelm::Localizations::FormattedLocalizedTmp* FormattedLabel(Engine::GameObject* parent,
                                                           const std::string& name, const std::string& key,
                                                           Engine::Vector2 size, Engine::Vector2 position,
                                                           float fontSize = 40);

// A button drawn by the sprite, with the text of `labelKey` on it when the key is not empty.
Engine::UI::Button* ButtonAt(Engine::GameObject* parent, const std::string& name, const std::string& sprite,
                             Engine::Vector2 size, Engine::Vector2 position,
                             const std::string& labelKey = "");

// The button's three faces for how a rewarded ad is paid, each a label over the button: an ad
// ("<keys>.ad"), a coupon ("<keys>.coupon") or free ("<keys>.free"); the button watches through them.
Pelm::Ads::UI::AdsButtonsState* AdFaces(Engine::UI::Button* press, const std::string& keys,
                                        Engine::Vector2 labelSize, Engine::Vector2 labelPosition,
                                        float fontSize);

// The parts of a pop-up window: the object that carries the window component (stretched over the
// canvas, dimming what lies behind), its panel, the title, the close button in the panel's corner, the
// animation and a panel that blocks presses while the window is busy (shown by whoever needs it).
struct WindowFrame {
    Engine::GameObject* object = nullptr;
    Engine::GameObject* panel = nullptr;
    Pelm::Localizations::LocalizedTmp* title = nullptr;
    Engine::UI::Button* close = nullptr;
    Pelm::UI::Windows::CenteredWindowAnimation* animation = nullptr;
    Engine::GameObject* blockPanel = nullptr;
};

// The window object is left inactive; add the window component, then SetCloseButtons({frame.close}).
WindowFrame CenteredWindow(Engine::GameObject* canvas, const std::string& name, const std::string& titleKey,
                           Engine::Vector2 panelSize);

// A flag shown by turning objects on and off (`reversed`: on while the flag is off). The toggle
// sits on `host`, which must be active whenever the objects should follow the flag.
struct Shown {
    Engine::GameObject* object;
    bool reversed = false;
};
void ShowWhile(Engine::GameObject* host, Pelm::Switches::Common::State* state, std::vector<Shown> objects);

// What ShowWhile adds: unlike the framework's activity toggle it applies the flag on every enable,
// so a flag set while its host was hidden shows right at the next opening.
class ShownWhile : public Engine::Behaviour {
public:
    void Set(Pelm::Switches::Common::State* state, std::vector<Shown> objects);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool isOn);

    Engine::Ref<Pelm::Switches::Common::State> state_;
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, bool>> objects_;
    Pelm::ScopedConnection changed_;
};

// The same with the framework's activity toggle, which applies the flag when it changes and on enable
// only when it differs from what the toggle itself last applied.
void ActivityToggle(Engine::GameObject* host, Pelm::Switches::Common::State* state,
                    std::vector<Shown> objects);

// The button can be pressed only while the flag is on; the toggle sits on the button's object.
void PressableWhile(Engine::UI::Button* button, Pelm::Switches::Common::State* state);

// A tab's button looks like the panel while its tab is on, as part of the page it shows, and grey
// while off; the toggle sits on the button's object.
void TabLook(Engine::UI::Button* button, Pelm::Switches::Common::State* tab);

// Tabs side by side, centred in `tabsObject` `step` units apart, each with its page stretched over
// `pagesObject` and shown while its tab is on; the first tab is selected at every showing.
struct TabSpec {
    std::string name;  // "Production": the button "ProductionTab", the page "ProductionPage"
    std::string key;   // the button's text
};
struct TabbedPages {
    std::vector<Engine::GameObject*> pages;
    std::vector<Engine::UI::Button*> buttons;
};
TabbedPages TabPages(Engine::GameObject* tabsObject, Engine::GameObject* pagesObject, const std::vector<TabSpec>& tabs,
                     Engine::Vector2 buttonSize, float step);

// A step selector button (1, 5, 10, 25, 50, 100, max) showing its step.
Pelm::UI::Multipliers::StandartMultiplier* StepSelector(Engine::GameObject* parent, const std::string& name,
                                                        Engine::Vector2 size, Engine::Vector2 position,
                                                        const std::string& sprite = "UI/button_blue");

// A flag of AllOn (`reversed`: counted as on while it is off).
struct Condition {
    Pelm::Switches::Common::State* state;
    bool reversed = false;
};

// A flag that is on while every one of the given conditions holds; it follows them while enabled.
class AllOn : public Pelm::Switches::Common::State {
public:
    void Set(std::vector<Condition> conditions);
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();

    std::vector<std::pair<Engine::Ref<Pelm::Switches::Common::State>, bool>> conditions_;
    std::vector<Pelm::ScopedConnection> changed_;
};

// The button can be pressed only while every condition holds; the toggles sit on the button's object.
AllOn* PressableWhileAll(Engine::UI::Button* button, std::vector<Condition> conditions);

// Lays the object's children out top down, `spacing` apart, centred across.
void StackDown(Engine::GameObject* object, float spacing);

// A virtualised vertical list: a masked viewport that scrolls a column of rows (`content`, the rows'
// parent), stacked from the top with the spacing, drawn only near the visible band.
struct ScrolledList {
    Engine::GameObject* viewport = nullptr;
    Engine::GameObject* content = nullptr;
    Pelm::UI::VerticalLayoutGroupDisplay* list = nullptr;
};
ScrolledList ScrollList(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
                        Engine::Vector2 position, float spacing);

// A button on the canvas that opens the window, under every window of the canvas (its first child).
Engine::UI::Button* WindowOpenButton(Engine::GameObject* canvas, const std::string& name,
                                     Engine::Vector2 size, Engine::Vector2 position,
                                     const std::string& labelKey, Pelm::UI::Windows::Window* window);

// The content of a scrolled list's row ("Main": a dark panel over the whole row), which the list
// shows while the row is in view.
Engine::GameObject* ListRowContent(Engine::GameObject* row);

// A list row, built inactive, with its item component and its content (handed to the item and to `main`).
template <class Item>
Item* ListRow(Engine::GameObject* parent, const std::string& name, Engine::Vector2 size,
              Engine::GameObject*& main) {
    Engine::GameObject* object = Child(name, parent, true);
    object->SetActive(false);
    Place(object, size, {0, 0});
    auto* item = object->AddComponent<Item>();
    main = ListRowContent(object);
    item->SetMain(main);
    return item;
}

}  // namespace Game::Scenes::Kit
