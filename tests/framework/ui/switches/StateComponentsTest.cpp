/*
 * Tests switch states that take their value from something else: an openable component, a
 * displayed timer, or nothing at all for the state that carries a button. The openness state
 * listens from its creation until it is destroyed, even while disabled, whereas the timer state
 * listens while enabled and rereads the timer on enabling. The cases change the source and compare
 * the state, its events and the number of handlers left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "framework/EventRecorder.h"
#include "framework/common/IOpenable.h"
#include "framework/ui/switches/states/ButtonState.h"
#include "framework/ui/switches/states/OpennessState.h"
#include "framework/ui/switches/states/TimerActivityState.h"
#include "framework/ui/timers/TimerDisplay.h"
#include "support/EngineFixture.h"
#include "framework/ui/FakeTimer.h"

using namespace Engine;
using namespace Pelm::Switches::States;

namespace {

class StateComponents : public IsleTest::EngineTest {};

// A component that stands for a model object that can be opened.
struct Openable : Behaviour, Pelm::Common::IOpenable {
    Pelm::EventSource<bool> changed;
    bool open = false;
    Pelm::Event<bool>& OpenChanged() override { return changed; }
    bool IsOpen() const override { return open; }
    // Raises on every call, even when the value is the same, so that filtering repeats is left to
    // the listener.
    void Set(bool v) {
        open = v;
        changed.Raise(v);
    }
};

}  // namespace

TEST_F(StateComponents, OpennessFollowsTheOpenableFromCreationUntilDestroyed) {
    auto* go = GameObject::Create("talent");
    go->SetActive(false);
    // Added before the state and on the same object, where the state looks for it when the object
    // is activated.
    auto* openable = go->AddComponent<Openable>();
    auto* state = go->AddComponent<OpennessState>();
    go->SetActive(true);
    EXPECT_FALSE(state->IsOn());
    ValueRecorder<bool> changes(state->Changed());
    go->SetActive(false);  // followed while disabled too
    openable->Set(true);
    openable->Set(true);
    // The source raised true twice, but the state passed on one change.
    EXPECT_EQ(changes.values, (std::vector<bool>{true}));
    EXPECT_EQ(openable->changed.HandlerCount(), 1u);
    Object::Destroy(state);
    // Destroying the state component alone, with its object kept, must still remove the handler,
    // and that takes a frame.
    Frames(1);
    EXPECT_EQ(openable->changed.HandlerCount(), 0u);
}

TEST_F(StateComponents, OpennessWithoutAnOpenableReportsIt) {
    // The capture must come first: the object is active, so the error is logged during
    // AddComponent. A state with nothing to follow stays on.
    LogCapture logCapture;
    auto* state = GameObject::Create("alone")->AddComponent<OpennessState>();
    EXPECT_TRUE(state->IsOn());
    EXPECT_TRUE(logCapture.Contains(LogType::Error, "nothing openable"));
}

TEST_F(StateComponents, TimerActivityFollowsTheDisplayedTimerWhileEnabled) {
    IsleTest::FakeTimer timer;
    timer.active = true;
    auto* go = GameObject::Create("timer");
    go->SetActive(false);
    auto* display = go->AddComponent<Pelm::Timer::Display::TimerDisplay>();
    display->Init(timer);
    auto* state = go->AddComponent<TimerActivityState>();
    state->SetTimerDisplay(display);
    go->SetActive(true);
    EXPECT_TRUE(state->IsOn());
    timer.Stop();
    EXPECT_FALSE(state->IsOn());
    timer.Start(10);
    EXPECT_TRUE(state->IsOn());
    // While the state is disabled the stop goes unnoticed and the old value stands; enabling
    // rereads the timer and turns it off.
    state->SetEnabled(false);
    timer.Stop();
    EXPECT_TRUE(state->IsOn());
    state->SetEnabled(true);
    EXPECT_FALSE(state->IsOn());
}

TEST_F(StateComponents, ButtonStateCarriesItsButton) {
    auto* go = GameObject::Create("b", true);
    auto* button = go->AddComponent<UI::Button>();
    auto* state = go->AddComponent<ButtonState>();
    state->SetButton(button);
    EXPECT_EQ(state->Button(), button);
    // A ButtonState is on by default, with no SetState call needed.
    EXPECT_TRUE(state->IsOn());
}
