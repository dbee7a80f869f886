// The window's events reach the engine: a window on SDL's dummy video driver
// is handed synthetic events, and the engine's input and screen show them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioOutput.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "render/BackendFixture.h"

using namespace Engine;

namespace {

// Opens a window for each test and builds SDL events by hand. Most go straight to the window's
// Handle, the rest through SDL's queue and PumpEvents; the tests then run a frame and look at what
// Input, Screen or Application report.
class WindowInput : public IsleTest::BackendTest {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open("test", 540, 960, error)) << error;
        // The size is asked back from SDL because the window may open at another size than the one
        // requested; the tests compare with these values.
        SDL_GetWindowSize(window.sdlWindow(), &pointsW, &pointsH);
    }

    // SDL_Event is a union, so the position goes into the motion or the button member according to
    // the type. The button argument has no effect on a motion. Coordinates are SDL's, with y
    // counted down from the top.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
    // x and y are fractions of the window, as SDL gives them for touches, with y counted down:
    // 0.25 is a quarter of the way from the top.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    Render::Window window;
    int pointsW = 0, pointsH = 0;
};

}  // namespace

TEST_F(WindowInput, TheWindowOpensAtAPhonesPortraitShapeAndSetsTheScreen) {
    EXPECT_EQ(Screen::width(), pointsW);
    EXPECT_EQ(Screen::height(), pointsH);
    // The shape is checked and not the size, so a smaller window passes if it keeps the
    // proportion: 540 by 960 and 405 by 720 both give 0.5625.
    EXPECT_NEAR(static_cast<double>(pointsW) / pointsH, 540.0 / 960.0, 0.01);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, static_cast<float>(pointsW), static_cast<float>(pointsH)}));
    SDL_SetWindowSize(window.sdlWindow(), 300, 400);
    // The event's own size fields stay zero, so the 300 by 400 expected below can come from the
    // window itself and not from the event.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    window.Handle(e);
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 400);
}

TEST_F(WindowInput, MouseButtonsWheelAndPositionReachTheEngineWithYCountedUp) {
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // SDL counts y down from the top edge and the engine up from the bottom: a press at 20 in a
    // window 960 high is at 940.
    EXPECT_EQ(Input::mousePosition(), (Vector3{10, static_cast<float>(Screen::height() - 20), 0}));
    // A move, a release, another button's press and a turn of the wheel arrive within one frame,
    // and that frame has to show them all; none may push another out.
    window.Handle(Mouse(SDL_MOUSEMOTION, 30, 40));
    window.Handle(Mouse(SDL_MOUSEBUTTONUP, 30, 40));
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // Only preciseY is filled in and the whole-number field stays 0, so the -2 expected below
    // shows that the precise value is the one read.
    wheel.wheel.preciseY = -2;
    window.Handle(wheel);
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, -2}));
    EXPECT_EQ(Input::mousePosition().x, 30);
}

TEST_F(WindowInput, TheLeftButtonIsAFingerSoAClickIsATapOnTheMap) {
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, static_cast<float>(Screen::height() - 20)}));
    window.Handle(Mouse(SDL_MOUSEMOTION, 14, 20));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position.x, 14);
    // A second press while held is the same finger, not a second one.
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 14, 20));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    // The release comes at 16 without a motion event before it, so the finger's last position has
    // to be taken from the release itself.
    window.Handle(Mouse(SDL_MOUSEBUTTONUP, 16, 20));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position.x, 16);
    // A lifted finger is still listed, as Ended, for the frame in which it was lifted and is gone
    // in the next one. Code that reads touches relies on that one frame to see the end.
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // The other buttons stay mouse buttons only.
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 30, 40, SDL_BUTTON_RIGHT));
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
}

TEST_F(WindowInput, FingersAreTouchesAndTheFirstDrivesThePointer) {
    // SDL's finger ids are arbitrary numbers; the engine's are small ones given in order of
    // arrival, so 9001 becomes 0 and 4242 becomes 1.
    window.Handle(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    window.Handle(Finger(SDL_FINGERDOWN, 4242, 0.1f, 0.9f));
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // Sent as 0.25 from the top, the finger is at 0.75 of the height counted from the bottom.
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, Screen::height() * 0.75f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Lifting the first finger releases the pointer's button too, although the second finger is
    // still down.
    window.Handle(Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // A new finger takes the lowest free number.
    window.Handle(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f));
    Frames(1);
    bool found = false;
    // Number 0 is free again while 4242 still holds 1. The touches are searched by number, so the
    // test does not fix the place the new finger takes in the list.
    for (const Touch& t : Input::touches())
        found = found || (t.fingerId == 0 && t.phase == TouchPhase::Began);
    EXPECT_TRUE(found);
}

TEST_F(WindowInput, KeysEscapeAndTheBackKeyAreTheBackKeyAndClosingQuits) {
    window.Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK));
    window.Handle(Key(SDL_KEYDOWN, SDLK_q));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
    // The back key is released before the Escape key is pressed, so the second key-down for Escape
    // can come only from SDLK_ESCAPE.
    window.Handle(Key(SDL_KEYUP, SDLK_AC_BACK));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    window.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // A key the engine has no code for turns into None.
    EXPECT_EQ(Render::KeyFromSdl(SDLK_F12), KeyCode::None);

    // Checked first, so that the request seen at the end is known to come from the close event.
    EXPECT_FALSE(Application::QuitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_PushEvent(&close);
    // Unlike the events above, the close event goes through SDL's queue, which covers PumpEvents
    // as well as the handling.
    window.PumpEvents();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(WindowInput, AClickInTheWindowPressesTheButtonUnderIt) {
    GameObject::Create("events")->AddComponent<UI::EventSystem>();
    auto* canvas = GameObject::Create("canvas", true);
    canvas->AddComponent<UI::Canvas>();
    auto* go = GameObject::Create("button", canvas->transform(), true);
    dynamic_cast<RectTransform*>(go->transform())->SetSizeDelta({100, 100});
    go->AddComponent<UI::Image>();
    int clicks = 0;
    go->AddComponent<UI::Button>()->onClick().SubscribeForever([&] { ++clicks; });
    Frames(1);
    // The button is 100 by 100 and the press goes to the middle of the window.
    const int cx = pointsW / 2, cy = pointsH / 2;
    window.Handle(Mouse(SDL_MOUSEBUTTONDOWN, cx, cy));
    Frames(1);
    // Press and release are put in separate frames so that the interface sees the one and then the
    // other. The release is 5 pixels off in both directions, still over the button, and has to
    // count as a click.
    window.Handle(Mouse(SDL_MOUSEBUTTONUP, cx + 5, cy - 5));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    window.DrawAndPresent();
    // The button's image is the one thing here with something to draw; the canvas, the event
    // system and the button component add nothing to the count.
    EXPECT_EQ(window.renderer()->drawnObjects(), 1);
}

namespace {

// What the application's pause reaches: the behaviours and the sound output.
struct PauseLog {
    std::vector<bool> behaviour;
    std::vector<bool> output;
};

class PauseRecorder : public Behaviour {
public:
    // Has to be set before the first pause reaches the behaviour, since the callback uses it
    // unchecked; the test sets it in the statement that creates the recorder.
    PauseLog* log = nullptr;
    void OnApplicationPause(bool paused) override { log->behaviour.push_back(paused); }
};

class PauseOutput final : public AudioOutput {
public:
    // Keeps a reference to the log, so the log has to outlive the output.
    explicit PauseOutput(PauseLog& log) : log_(log) {}
    void SourceChanged(const void*, const AudioVoice&) override {}
    void SourceOneShot(const void*, std::shared_ptr<const AudioClip>) override {}
    void SourceGone(const void*) override {}
    void SetPaused(bool paused) override { log_.output.push_back(paused); }

private:
    PauseLog& log_;
};

// A window event, or an application event when `window` is false.
struct Signal {
    bool window;
    Uint32 code;
};

// Puts the signals in SDL's queue in the order given; the window learns of them at the next
// PumpEvents. A window signal's code is cut to a byte because that is the size of SDL's field for
// it.
void Push(const std::vector<Signal>& signals) {
    for (const Signal& s : signals) {
        SDL_Event e{};
        if (s.window) {
            e.type = SDL_WINDOWEVENT;
            e.window.event = static_cast<Uint8>(s.code);
        } else {
            e.type = s.code;
        }
        SDL_PushEvent(&e);
    }
}

}  // namespace

TEST_F(WindowInput, HidingTheWindowPausesTheApplicationAndItsSoundOncePerChange) {
    // Declared before the output that refers to it, and therefore destroyed after it.
    PauseLog log;
    ScopedAudioOutput output(std::make_unique<PauseOutput>(log));
    GameObject::Create("recorder")->AddComponent<PauseRecorder>()->log = &log;
    window.PumpEvents();  // what opening the window reported
    log = {};

    // One change can be reported in several ways. Minimising gives two signals, and pushing the
    // list twice makes four events, yet a single pause is expected; the same holds for the way
    // back.
    const struct {
        const char* name;
        std::vector<Signal> away;
        std::vector<Signal> back;
    } cases[] = {
        {"minimised and restored",
         {{true, SDL_WINDOWEVENT_MINIMIZED}, {true, SDL_WINDOWEVENT_HIDDEN}},
         {{true, SDL_WINDOWEVENT_RESTORED}, {true, SDL_WINDOWEVENT_SHOWN}}},
        {"hidden and shown", {{true, SDL_WINDOWEVENT_HIDDEN}}, {{true, SDL_WINDOWEVENT_SHOWN}}},
        {"sent to the background and back", {{false, SDL_APP_WILLENTERBACKGROUND}},
         {{false, SDL_APP_DIDENTERFOREGROUND}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log = {};
        Push(c.away);
        Push(c.away);  // told twice: still one pause
        window.PumpEvents();
        EXPECT_TRUE(Application::isPaused());
        EXPECT_TRUE(AudioListener::pause());
        EXPECT_EQ(log.behaviour, std::vector<bool>{true});
        EXPECT_EQ(log.output, std::vector<bool>{true});
        Frames(2);
        EXPECT_TRUE(Application::isPaused());  // frames go on but the pause holds

        // The log is not cleared between the halves, so the lists expected below hold the pause
        // followed by exactly one resume.
        Push(c.back);
        Push(c.back);
        window.PumpEvents();
        EXPECT_FALSE(Application::isPaused());
        EXPECT_FALSE(AudioListener::pause());
        EXPECT_EQ(log.behaviour, (std::vector<bool>{true, false}));
        EXPECT_EQ(log.output, (std::vector<bool>{true, false}));
    }
}
