// A UI element the player can use: it answers only while it is interactable
// itself and every canvas group above it allows interaction. The pointer
// gives it its press and hover states, which the drawing shows as a tint.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    virtual void SetInteractable(bool value) { interactable_ = value; }

    // Interactable, active and enabled, and not locked by a canvas group.
    bool IsInteractable() const;

    // Disabled when not interactable; else pressed while held after a press
    // on it, highlighted while the pointer is over it, selected while it is
    // the event system's selected object.
    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return inside_; }
    bool isPointerDown() const { return down_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool down_ = false;
    bool inside_ = false;
};

}  // namespace Engine::UI
