// What the event system tells UI and world objects about a pointer. A
// component takes part by deriving from the handler interfaces it needs; the
// event system looks for them on the object under the pointer and then up its
// parents, and the first object carrying an enabled handler of that kind gets
// the call.
#pragma once

#include "engine/core/Math.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

struct PointerEventData {
    // -1 is the mouse pointer (on a phone, the first finger); 0 and up are fingers.
    int pointerId = -1;
    Vector2 position;       // screen pixels, lower-left origin
    Vector2 delta;          // movement since the previous frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;    // wheel steps of this frame
    // The object the press went to (its down handler, else its click handler), if any.
    GameObject* pointerPress = nullptr;
    // The topmost object under the pointer (UI first, then the world's colliders).
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// A press and a release on the same object, without a drag between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// A drag begins once the held pointer has moved the drag threshold from the press.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// The wheel over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace Engine::UI
