// The UI's view of the pointer: which UI objects lie under a screen point,
// whether a pointer is over the UI, and the selected object.
//
// An object catches the pointer when it carries an enabled graphic with
// raycastTarget on, is active in the hierarchy under an enabled canvas, no
// canvas group above it turns raycasts off, its rectangle holds the point and
// no rect mask above it cuts the point away.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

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

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<GameObject> selected_;
};

}  // namespace Engine::UI
