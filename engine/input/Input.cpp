/*
 * Answers per-frame questions about keys, buttons, scroll and touches by comparing stored frame
 * numbers with Time::frameCount, so no update step has to run between frames. Key, button, scroll
 * and touch injections ask Next for the coming frame and stamp their event with it. Everything
 * lives in one static State, which Read replaces with a fresh one once the anchor object made by
 * Next has been destroyed. Each finger keeps a short queue of events, and the primary finger also
 * writes the pointer and button 0. Nothing is locked, so the calls must not run on several threads
 * at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

using Frame = std::int64_t;

// A key or button: the frame it went down and the frame it came up.
struct KeyState {
    Frame down = -1;
    Frame up = -1;

    // True once a press is recorded and no release follows it, even if its frame is still to come.
    // Press and Release test this instead of Held, so that two injections in one frame see each
    // other.
    bool HeldPending() const { return down >= 0 && up < down; }
    // Held from the down frame up to, but not including, the up frame: down 5 and up 6 is held in
    // frame 5 only. When up is below down, it belongs to an earlier press and does not count.
    bool Held(Frame f) const { return down >= 0 && down <= f && (up < down || up > f); }
    bool Down(Frame f) const { return down >= 0 && down == f; }
    bool Up(Frame f) const { return up >= 0 && up > down && up == f; }

    void Press(Frame next) {
        if (HeldPending()) return;
        // The order of the two numbers tells pressed from released, so down must end up above up:
        // with up and next both 11, down becomes 12.
        down = std::max(next, up + 1);
    }
    void Release(Frame next) {
        if (!HeldPending()) return;
        // A press and a release injected in frame 10 give down 11 and up 12, so frame 11 still
        // sees the key held.
        up = std::max(next, down + 1);
    }
};

struct TouchEvent {
    Frame frame = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 delta;
};

// A finger has at least one event: BeginTouch creates it with one and Prune leaves one, so back()
// may be used without a check.
struct Finger {
    int id = 0;
    std::deque<TouchEvent> events;  // in frame order
};

// Marks the engine's life: once it is destroyed (an engine reset), the
// injected state belongs to a world that is gone.
class InputAnchor final : public Behaviour {
public:
    InputAnchor() { SkipEngineUpdates(); }
};

struct State {
    std::array<KeyState, static_cast<std::size_t>(KeyCode::Count_)> keys{};
    std::array<KeyState, 3> buttons{};
    Vector3 pointer;
    // The one frame in which scroll is reported; older steps need no clearing.
    Frame scrollFrame = -1;
    Vector2 scroll;
    std::vector<Finger> fingers;  // in the order they went down
    bool simulateMouse = true;
    // The finger that drives the mouse, -1 while none does.
    int primaryFinger = -1;
    Ref<InputAnchor> anchor;
};

State& S() {
    static State s;
    return s;
}

// Also turns the mouse simulation back on and forgets the anchor, so the next injection creates a
// new one.
void ResetState() { S() = State{}; }

// Reads see nothing left over from a world that was reset.
State& Read() {
    if (S().anchor.IsDestroyed()) ResetState();
    return S();
}

// Injections apply from the next frame.
Frame Next() {
    // Read goes first, so that an injection after an engine reset does not build on old presses.
    State& s = Read();
    if (!s.anchor) {
        GameObject* go = GameObject::Create("[Input]");
        Object::DontDestroyOnLoad(go);
        s.anchor = go->AddComponent<InputAnchor>();
    }
    return Time::frameCount() + 1;
}

// Null for None and for values from Count_ up; a negative value turns huge as size_t and is caught
// too. It goes to S() directly, so callers run Read or Next first to drop stale state.
KeyState* KeyPress(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    if (key == KeyCode::None || i >= S().keys.size()) return nullptr;
    return &S().keys[i];
}

KeyState* ButtonPress(int button) {
    if (button < 0 || button >= 3) return nullptr;
    return &S().buttons[static_cast<std::size_t>(button)];
}

// The state of a finger as frame f sees it; false when it is not on the screen.
bool TouchAt(const Finger& finger, Frame f, Touch& out) {
    // Events are in frame order, so the last one not after f tells what the finger does in f.
    const TouchEvent* last = nullptr;
    for (const auto& e : finger.events) {
        if (e.frame > f) break;
        last = &e;
    }
    if (!last) return false;
    out.fingerId = finger.id;
    out.position = last->position;
    if (last->frame == f) {
        out.phase = last->phase;
        out.deltaPosition = last->delta;
        return true;
    }
    if (last->phase == TouchPhase::Ended || last->phase == TouchPhase::Canceled) return false;
    out.phase = TouchPhase::Stationary;
    out.deltaPosition = {};
    return true;
}

// Drops events that a later one has replaced by frame now, and keeps the newest that applies as
// the base for Stationary. With events at 11, 12 and 14 and now 12, only the one at 11 goes.
void Prune(Frame now) {
    auto& fingers = S().fingers;
    for (auto& finger : fingers) {
        while (finger.events.size() > 1 && finger.events[1].frame <= now) finger.events.pop_front();
    }
    // Strictly before now, since a lift in the current frame must still be reported. Only the
    // newest event counts, so a finger already set down again keeps its place in the list.
    std::erase_if(fingers, [now](const Finger& finger) {
        const TouchEvent& e = finger.events.back();
        return e.frame < now && (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled);
    });
}

// The pointer holds only until the vector changes, which is why BeginTouch prunes before it looks
// the finger up.
Finger* FindFinger(int id) {
    for (auto& finger : S().fingers)
        if (finger.id == id) return &finger;
    return nullptr;
}

// Looks at the newest event, pending ones included, so a lift injected in this frame counts
// already.
bool IsLifted(const Finger& finger) {
    TouchPhase p = finger.events.back().phase;
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

void Lift(int fingerId, TouchPhase phase) {
    Frame next = Next();
    Finger* finger = FindFinger(fingerId);
    if (!finger || IsLifted(*finger)) return;
    TouchEvent& last = finger->events.back();
    // A pending Moved becomes the lift and keeps its position and delta. A pending Began is left
    // alone, or no frame would see the touch start: began at 11, the lift goes to 12.
    if (last.frame >= next && last.phase == TouchPhase::Moved) {
        last.phase = phase;  // lifted before any frame saw the move
    } else {
        TouchEvent e;
        e.frame = std::max(next, last.frame + 1);
        e.phase = phase;
        e.position = last.position;
        finger->events.push_back(e);
    }
    if (S().simulateMouse && S().primaryFinger == fingerId) {
        // Release itself puts the up after the down, so a touch begun and ended in one frame still
        // clicks.
        S().buttons[0].Release(next);
        S().primaryFinger = -1;
    }
}

}  // namespace

// ---- reading -----------------------------------------------------------------

std::vector<Touch> Input::touches() {
    Read();
    const Frame f = Time::frameCount();
    Prune(f);
    std::vector<Touch> out;
    for (const auto& finger : S().fingers) {
        Touch t;
        if (TouchAt(finger, f, t)) out.push_back(t);
    }
    return out;
}

// This and GetTouch build the whole list on each call; a loop over the touches is cheaper with one
// call of touches.
int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    auto all = touches();
    if (index < 0 || index >= static_cast<int>(all.size())) return Touch{};
    return all[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    Read();
    const KeyState* p = ButtonPress(button);
    return p && p->Held(Time::frameCount());
}

bool Input::GetMouseButtonDown(int button) {
    Read();
    const KeyState* p = ButtonPress(button);
    return p && p->Down(Time::frameCount());
}

bool Input::GetMouseButtonUp(int button) {
    Read();
    const KeyState* p = ButtonPress(button);
    return p && p->Up(Time::frameCount());
}

Vector3 Input::mousePosition() { return Read().pointer; }

Vector2 Input::mouseScrollDelta() {
    const State& s = Read();
    return s.scrollFrame == Time::frameCount() ? s.scroll : Vector2{};
}

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse ScrollWheel") return mouseScrollDelta().y;
    return 0;
}

bool Input::GetKey(KeyCode key) {
    Read();
    const KeyState* p = KeyPress(key);
    return p && p->Held(Time::frameCount());
}

bool Input::GetKeyDown(KeyCode key) {
    Read();
    const KeyState* p = KeyPress(key);
    return p && p->Down(Time::frameCount());
}

bool Input::GetKeyUp(KeyCode key) {
    Read();
    const KeyState* p = KeyPress(key);
    return p && p->Up(Time::frameCount());
}

bool Input::simulateMouseWithTouches() { return S().simulateMouse; }
void Input::SetSimulateMouseWithTouches(bool value) { S().simulateMouse = value; }

// ---- injecting ---------------------------------------------------------------

void Input::PressKey(KeyCode key) {
    Frame next = Next();
    if (KeyState* p = KeyPress(key)) p->Press(next);
}

void Input::ReleaseKey(KeyCode key) {
    Frame next = Next();
    if (KeyState* p = KeyPress(key)) p->Release(next);
}

void Input::TapKey(KeyCode key) {
    // The press must come first: tapped in frame 10, the key is down in 11 and up in 12. A key
    // already held ignores the press and is just released.
    PressKey(key);
    ReleaseKey(key);
}

void Input::MovePointer(Vector2 position) {
    // Called for the reset check and the anchor; the pointer has no frame stamp, so the returned
    // frame is not used.
    Next();
    S().pointer = {position.x, position.y, 0};
}

void Input::PressMouseButton(int button) {
    Frame next = Next();
    if (KeyState* p = ButtonPress(button)) p->Press(next);
}

void Input::ReleaseMouseButton(int button) {
    Frame next = Next();
    if (KeyState* p = ButtonPress(button)) p->Release(next);
}

void Input::Scroll(Vector2 delta) {
    Frame next = Next();
    State& s = S();
    // Scrolls injected in the same frame add up, and the first one for a new frame clears the old
    // sum: 1 and 2 injected in frame 10 read as 3 in frame 11.
    if (s.scrollFrame != next) {
        s.scrollFrame = next;
        s.scroll = {};
    }
    s.scroll = s.scroll + delta;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    Frame next = Next();
    Prune(Time::frameCount());
    Finger* finger = FindFinger(fingerId);
    TouchEvent e;
    e.phase = TouchPhase::Began;
    e.position = position;
    e.frame = next;
    if (finger) {
        if (!IsLifted(*finger)) return;  // that finger is down already
        // The finger's lift is still pending or showing. A lift at 11 with next 11 puts the new
        // Began at 12, so frame 11 can still report the lift.
        e.frame = std::max(next, finger->events.back().frame + 1);
        finger->events.push_back(e);
    } else {
        S().fingers.push_back(Finger{fingerId, {e}});
    }
    State& s = S();
    // A finger does not take over the mouse while another is primary or button 0 is held. When the
    // primary finger lifts, fingers already down do not inherit the mouse; only a later BeginTouch
    // can.
    if (s.simulateMouse && s.primaryFinger < 0 && !s.buttons[0].HeldPending()) {
        s.primaryFinger = fingerId;
        s.pointer = {position.x, position.y, 0};
        s.buttons[0].Press(next);
    }
}

void Input::MoveTouch(int fingerId, Vector2 position) {
    Frame next = Next();
    Finger* finger = FindFinger(fingerId);
    if (!finger || IsLifted(*finger)) return;
    TouchEvent& last = finger->events.back();
    // The last event can even lie after next, when the finger was set down again behind a pending
    // lift.
    if (last.frame >= next) {
        // Not seen by a frame yet: fold the move into it.
        if (last.phase == TouchPhase::Moved) last.delta = last.delta + (position - last.position);
        // A pending Began only starts at the new place, with no delta; two pending moves of 2 and
        // 3 reach the frame as one move of 5.
        last.position = position;
    } else {
        TouchEvent e;
        e.frame = next;
        e.phase = TouchPhase::Moved;
        e.position = position;
        e.delta = position - last.position;
        finger->events.push_back(e);
    }
    if (S().simulateMouse && S().primaryFinger == fingerId) S().pointer = {position.x, position.y, 0};
}

void Input::EndTouch(int fingerId) { Lift(fingerId, TouchPhase::Ended); }
void Input::CancelTouch(int fingerId) { Lift(fingerId, TouchPhase::Canceled); }

void Input::ResetForTests() { ResetState(); }

}  // namespace Engine
