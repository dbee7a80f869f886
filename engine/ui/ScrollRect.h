// A scroll view: a content rectangle that moves under a viewport. Whoever
// moves the content (the player's drag or wheel through Scroll, code through
// the normalised position or the content's anchored position), the view
// settles it within bounds late in the frame (unless unrestricted) and then
// raises onValueChanged once if it moved. A pointer drag moves the content
// with the pointer; a wheel step moves it by scrollSensitivity.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace Engine::UI {

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    // Headless there is no spring: elastic content settles like clamped content.
    enum class MovementType { Unrestricted, Elastic, Clamped };

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content);
    // Its own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType t) { movementType_ = t; }

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);

    // The player drags the content by `delta` (in the content's parent units)
    // on the axes the view allows.
    void Scroll(Vector2 delta);

    // Content units per wheel step.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) { scrollSensitivity_ = units; }

    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData&) override {}
    void OnScroll(const PointerEventData& data) override;

    // With the normalised position.
    Event<Vector2>& onValueChanged() { return onValueChanged_; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Settle();
    float ParentScale() const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    Vector2 lastPosition_;
    bool hasLast_ = false;
    float scrollSensitivity_ = 40;
    EventSource<Vector2> onValueChanged_;
};

}  // namespace Engine::UI
