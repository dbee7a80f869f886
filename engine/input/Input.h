// Touches, mouse, scroll wheel and keys as the frame sees them.
//
// Nothing here reads a device: tests and the headless driver inject what
// happens, and the state they inject shows from the next frame on. A key or
// button pressed shows as "down" in exactly that frame and as held until it
// is released; a release shows as "up" in the frame after the press at the
// earliest, so a press and a release injected together still make one click.
// A touch that began or moved reports Stationary, with no movement, in the
// frames after; one that ended or was cancelled is gone in the frame after.
// The first finger on the screen also drives mouse button 0 and the pointer
// position, as on a phone, unless SetSimulateMouseWithTouches(false).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class KeyCode {
    None,
    Escape,  // also the phone's back key
    Return,
    Space,
    Backspace,
    Tab,
    Equals,
    Plus,
    Minus,
    KeypadPlus,
    KeypadMinus,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    Count_,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // ---- reading (what components call each frame) ----
    static int touchCount();
    // Touches in the order their fingers went down; an index out of range gives a default Touch.
    static Touch GetTouch(int index);
    static std::vector<Touch> touches();

    // Buttons: 0 left (or the first finger), 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer in screen pixels, z 0.
    static Vector3 mousePosition();
    // Wheel steps this frame (y up is away from the player).
    static Vector2 mouseScrollDelta();
    // "Mouse ScrollWheel" gives the wheel's y steps of this frame; other names give 0.
    static float GetAxis(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool value);

    // ---- injecting (tests and the headless driver) ----
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Down in the next frame, up in the one after.
    static void TapKey(KeyCode key);

    static void MovePointer(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    // Wheel steps for the next frame only.
    static void Scroll(Vector2 delta);

    // A finger goes down, moves (its movement is taken from its last position), lifts or is cancelled.
    static void BeginTouch(int fingerId, Vector2 position);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);

    static void ResetForTests();
};

}  // namespace Engine
