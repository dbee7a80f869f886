/*
 * Pointer events set two flags, held and hovered, and the selection state is worked out from them
 * afresh on each query.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Order matters: a press dragged off the element reads Selected until the release, and
    // hovering hides the event system's selection.
    if (down_ && inside_) return SelectionState::Pressed;
    if (down_) return SelectionState::Selected;
    if (inside_) return SelectionState::Highlighted;
    const EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() == gameObject()) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) down_ = true;
}
void Selectable::OnPointerUp(const PointerEventData&) {
    down_ = false;
}
void Selectable::OnPointerEnter(const PointerEventData&) {
    inside_ = true;
}
void Selectable::OnPointerExit(const PointerEventData&) {
    inside_ = false;
}

void Selectable::OnDisable() {
    // Without this, a press or hover held at the moment of disabling would still be set on
    // re-enabling.
    down_ = false;
    inside_ = false;
}

}  // namespace Engine::UI
