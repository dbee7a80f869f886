/*
 * Sends mouse, finger and wheel input through whole frames and checks which object receives the
 * press, release, click, drag or scroll. The fixture sets up a 1000 x 1000 screen with one event
 * system and one button, and counts the button's clicks. Input calls only record a state, and a
 * frame must run before the event system acts on it, so the helpers for pressing and releasing
 * each end with one. A recording component takes the place of the button where the order and
 * position of the calls matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "support/EngineFixture.h"
#include "support/Tap.h"

using namespace Engine;
using namespace Engine::UI;
using IsleTest::MakeCanvas;
using IsleTest::MakeRect;
using IsleTest::RectOf;
using IsleTest::RunFrames;

namespace {

// Writes down every pointer call it gets.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData& d) override { calls.push_back("down@" + Where(d.position)); }
    void OnPointerUp(const PointerEventData& d) override { calls.push_back("up@" + Where(d.position)); }
    void OnPointerClick(const PointerEventData&) override { calls.push_back("click"); }
    // Kept in order of arrival, so one comparison checks both which calls came and their sequence.
    std::vector<std::string> calls;

private:
    // Keeps the whole-number part of x alone, which is enough to tell the points used here apart.
    static std::string Where(Vector2 p) { return std::to_string(static_cast<int>(p.x)); }
};

// The members are public because the case table's lambdas reach them through a PointerDispatch
// reference; the language refuses protected access of that kind from a derived test class.
class PointerDispatch : public IsleTest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 1000);
        events = GameObject::Create("events")->AddComponent<EventSystem>();
        canvas = MakeCanvas();
        // A 200 x 100 button with its centre at pixel (500, 500).
        buttonObject = MakeRect("button", canvas, {0, 0}, {200, 100});
        buttonObject->AddComponent<Image>();
        button = buttonObject->AddComponent<Button>();
        // Restart calls SetUp again on the same fixture object, so the member's initial value is
        // not enough to clear the count.
        clicks = 0;
        button->onClick().SubscribeForever([this] { ++clicks; });
    }
    // The cases of one test each start afresh: the scene and the pointer's state go.
    void Restart() {
        // The old scene goes before SetUp builds the new one. The pointers held from before are
        // stale from here until SetUp replaces them.
        Engine::Application::ResetForTests();
        Input::ResetForTests();
        SetUp();
    }

    // The pointer is moved first so that the press is handled at the new place, and the frame then
    // delivers it.
    void Press(Vector2 p) {
        Input::MovePointer(p);
        Input::PressMouseButton(0);
        RunFrames(1);
    }
    // The pointer moves and lets go within one frame, so the release is handled at p even when the
    // press was far away.
    void Release(Vector2 p) {
        Input::MovePointer(p);
        Input::ReleaseMouseButton(0);
        RunFrames(1);
    }

    EventSystem* events = nullptr;
    GameObject* canvas = nullptr;
    GameObject* buttonObject = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(PointerDispatch, APressAndAReleaseOnAButtonClickItOnce) {
    IsleTest::Tap(buttonObject, 3);
    EXPECT_EQ(clicks, 1);
    // The same by fingers: the first finger is the mouse pointer.
    Input::BeginTouch(0, {450, 480});
    RunFrames(1);
    Input::EndTouch(0);
    RunFrames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerDispatch, NoClickWithoutAReleaseOnTheButtonItself) {
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything. They take the fixture
        // as an argument and thereby see the objects that Restart has just made.
        void (*prepare)(PointerDispatch&);
        Vector2 press, release;
    } cases[] = {
        {"released elsewhere", [](PointerDispatch&) {}, {500, 500}, {50, 50}},
        {"pressed elsewhere", [](PointerDispatch&) {}, {50, 50}, {500, 500}},
        {"not interactable",
         [](PointerDispatch& t) { t.button->SetInteractable(false); },
         {500, 500},
         {500, 500}},
        {"group blocks nothing",
         [](PointerDispatch& t) { t.canvas->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {500, 500},
         {500, 500}},
        {"group not interactable",
         [](PointerDispatch& t) { t.canvas->AddComponent<CanvasGroup>()->SetInteractable(false); },
         {500, 500},
         {500, 500}},
        {"covered by a later image",
         [](PointerDispatch& t) {
             // Made after the button in the same canvas, it lies on top and spans 350 to 650. It
             // has no handler of its own, yet it still keeps the press from the button.
             MakeRect("cover", t.canvas, {0, 0}, {300, 300})->AddComponent<Image>();
         },
         {500, 500},
         {500, 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before prepare, which changes the new button or canvas; otherwise one case's
        // settings would leak into the next.
        Restart();
        c.prepare(*this);
        Press(c.press);
        Release(c.release);
        // One more frame would let a late click show up before the count is checked.
        RunFrames(1);
        EXPECT_EQ(clicks, 0);
    }
}

// Follows the order of precedence among the states. While the pointer is over the selected button,
// Highlighted wins over Selected, which appears once the pointer leaves. A press on empty space
// clears the selection and gives Normal, and Disabled follows at once without another frame.
TEST_F(PointerDispatch, APressSelectsWhatItHitsAndAPressOnNothingClearsTheSelection) {
    Press({500, 500});
    EXPECT_EQ(events->currentSelectedGameObject(), buttonObject);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Pressed);
    Release({500, 500});
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
    Input::MovePointer({50, 50});
    RunFrames(1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);
    Press({50, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
    button->SetInteractable(false);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
}

TEST_F(PointerDispatch, DownAndUpReachTheirHandlersAndUpGoesToWhatWasPressed) {
    // A handler on the parent of the hit image takes the calls.
    auto* holder = MakeRect("holder", canvas, {-300, 0}, {200, 200});
    auto* recorder = holder->AddComponent<Recorder>();
    // The holder has no image, so the hit is on the icon, which spans 150 to 250, and the call
    // climbs to the nearest object that handles it.
    MakeRect("icon", holder, {0, 0}, {100, 100})->AddComponent<Image>();
    Press({200, 500});
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down@200"}));
    // The release goes to the object that took the press, even though the pointer is now at x =
    // 500 over something else.
    Release({500, 500});  // let go over the button: up, but no click, and the button is not clicked
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down@200", "up@500"}));
    EXPECT_EQ(clicks, 0);
    IsleTest::Tap(holder);
    EXPECT_EQ(recorder->calls.back(), "click");
}

TEST_F(PointerDispatch, ADragScrollsAScrollViewAndDoesNotClickWhatItStartedOn) {
    // A 200 x 200 view at the centre with 600-high content; a button inside the content.
    auto* view = MakeRect("view", canvas, {0, 0}, {200, 200});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* content = MakeRect("content", view, {0, 0}, {200, 600}, {0.5f, 1}, {0.5f, 1});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->SetContent(RectOf(content));
    scroll->SetHorizontal(false);
    // The content's top edge meets the view's at y = 600, so this button's centre is at 500, right
    // where the drag begins.
    auto* inner = MakeRect("inner", content, {0, -100}, {200, 100}, {0.5f, 1}, {0.5f, 0.5f});
    inner->AddComponent<Image>();
    int innerClicks = 0;
    inner->AddComponent<Button>()->onClick().SubscribeForever([&] { ++innerClicks; });
    RunFrames(1);
    const float before = RectOf(content)->anchoredPosition().y;
    // The content follows the pointer one to one: 620 - 500 = 120. It has 600 - 200 = 400 units of
    // room, so no limit interferes.
    IsleTest::DragAt({500, 500}, {500, 620});
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, before + 120);
    EXPECT_EQ(innerClicks, 0);
    // A small wobble is still a tap.
    IsleTest::DragAt({500, 590}, {503, 594});
    EXPECT_EQ(innerClicks, 1);
    // The wheel turned towards the player shows what lies below.
    Input::MovePointer({500, 500});
    Input::Scroll({0, -1});
    RunFrames(1);
    // 120 from the drag and 40 from one step of the wheel; the wobble in between added nothing.
    EXPECT_FLOAT_EQ(RectOf(content)->anchoredPosition().y, before + 160);
}

TEST_F(PointerDispatch, ATapOnTheWorldReachesTheColliderUnderIt) {
    auto* cameraObject = GameObject::Create("camera");
    // The size is half the visible height: 10 units over 1000 pixels.
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(5);  // 100 pixels a unit
    auto* factory = GameObject::Create("factory");
    factory->transform()->SetPosition({3, -2, 0});  // pixel (800, 300)
    factory->AddComponent<BoxCollider2D>();
    auto* recorder = factory->AddComponent<Recorder>();
    // Slightly off the centre, so the recorded 810 is the pointer's position and not the object's.
    IsleTest::TapAt({810, 290});
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"down@810", "up@810", "click"}));
    EXPECT_EQ(events->currentSelectedGameObject(), factory);
    // The UI stands over the world.
    factory->transform()->SetPosition({0, 0, 0});
    IsleTest::TapAt({500, 500});
    EXPECT_EQ(recorder->calls.size(), 3u);
    EXPECT_EQ(clicks, 1);
}

// If both systems handled the pointer, a single tap would be counted twice.
TEST_F(PointerDispatch, OnlyTheFirstEventSystemRoutesThePointer) {
    GameObject::Create("second")->AddComponent<EventSystem>();
    IsleTest::Tap(buttonObject);
    EXPECT_EQ(clicks, 1);
}

// The second finger is lifted first. Each release must click the button its own finger pressed,
// whatever the order, and the ids need not start at 0 or follow one another. With mouse simulation
// off, no finger acts as the mouse pointer too.
TEST_F(PointerDispatch, SeparateFingersPressSeparately) {
    Input::SetSimulateMouseWithTouches(false);
    auto* other = MakeRect("other", canvas, {-300, 0}, {100, 100});
    other->AddComponent<Image>();
    int otherClicks = 0;
    other->AddComponent<Button>()->onClick().SubscribeForever([&] { ++otherClicks; });
    Input::BeginTouch(3, {500, 500});
    Input::BeginTouch(7, {200, 500});
    RunFrames(1);
    Input::EndTouch(7);
    RunFrames(1);
    EXPECT_EQ(otherClicks, 1);
    EXPECT_EQ(clicks, 0);
    Input::EndTouch(3);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}
