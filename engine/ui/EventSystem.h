// The UI's view of the pointer: which UI objects lie under a screen point,
// whether a pointer is over the UI, and the selected object.
//
// Each frame the first enabled event system routes the pointer from
// Engine::Input: a press (mouse button 0, which the first finger drives, or
// each finger when touches do not drive the mouse) goes to the topmost object
// under it, UI first, then the world's 2D colliders through the main camera;
// that object becomes the selected one. Down, up, click, enter, exit, drag and
// wheel calls reach the handlers of PointerEvents.h.
//
// An object catches the pointer when it carries an enabled graphic with
// raycastTarget on, is active in the hierarchy under an enabled canvas, no
// canvas group above it turns raycasts off, its rectangle holds the point and
// no rect mask above it cuts the point away.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

class EventSystem : public Behaviour {
public:
    // The first enabled event system, or null.
    static EventSystem* current();

    // -1 is the mouse pointer (on a phone, the first finger); 0 and up are
    // the fingers by id (false when that finger is not down).
    bool IsPointerOverGameObject(int pointerId = -1) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object) { selected_ = object; }

    // The objects under the point, the topmost first (higher canvas orders,
    // then later siblings, are drawn over earlier ones).
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
    static bool IsPointOverUI(Vector2 screenPoint);
    // The topmost UI object under the point, else the object of the world
    // collider there (through the main camera); null over nothing.
    static GameObject* RaycastTop(Vector2 screenPoint);

    // Screen pixels the held pointer must move before a drag begins.
    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // One pointer between its press and its release.
    struct Pointer {
        bool down = false;
        bool dragging = false;
        Vector2 position;
        Vector2 pressPosition;
        bool hasPosition = false;
        Ref<GameObject> press;  // takes the up call
        Ref<GameObject> click;  // clicked by a release over it
        Ref<GameObject> drag;
        std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its parents
    };

    void Process(int id, Pointer& p, Vector2 position, bool pressed, bool released, Vector2 scroll,
                 bool hovers);
    void Release(Pointer& p, PointerEventData& data, GameObject* hit);

    Ref<GameObject> selected_;
    float dragThreshold_ = 10;
    std::map<int, Pointer> pointers_;
};

}  // namespace Engine::UI
