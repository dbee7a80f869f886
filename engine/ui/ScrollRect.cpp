/*
 * Scrolls the content by changing its anchored position. Drags, wheel steps and normalized
 * positions move it at once and without limits; LateUpdate then pulls it back through Settle,
 * unless movement is unrestricted, and raises onValueChanged if it has moved since the last check.
 * Edges are compared in screen pixels but the anchored position is in the parent's units, so pixel
 * distances are divided by ParentScale.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

namespace {

// One axis of the content against the view, in screen units.
float Normalized(float contentMin, float contentSize, float viewMin, float viewSize) {
    // Content that fits has no range to scroll, so the result is one end or the other, and the
    // division below never meets zero.
    if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
    // 0 means the low edges meet, 1 the high ones: content 300 long from -50 in a view of 100 from
    // 0 gives 50 / 200 = 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

// How far the content must move so it covers the view (or, when smaller,
// stays inside it, placed by its pivot).
float Offset(float contentMin, float contentSize, float viewMin, float viewSize, float pivot) {
    float lo = contentMin, hi = contentMin + contentSize;
    if (contentSize < viewSize) {
        const float excess = viewSize - contentSize;
        // Smaller content is widened to the view's length, so just one place fits: 40 long in a
        // view from 0 to 100 with pivot 1, it rests at 60.
        lo -= excess * pivot;
        hi += excess * (1 - pivot);
    }
    const float minOffset = viewMin - lo;
    const float maxOffset = viewMin + viewSize - hi;
    // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high edge;
    // the tolerance ignores rounding errors.
    if (minOffset < -0.001f) return minOffset;
    if (maxOffset > 0.001f) return maxOffset;
    return 0;
}

}  // namespace

void ScrollRect::SetContent(RectTransform* content) {
    content_ = content;
    // The next LateUpdate then records where the new content stands and raises nothing.
    hasLast_ = false;
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

float ScrollRect::ParentScale() const {
    const RectTransform* c = content_.get();
    const auto* parent = c ? dynamic_cast<const RectTransform*>(c->parent()) : nullptr;
    if (!parent) return 1;
    const Rect local = parent->rect();
    const Rect screen = RectTransformUtility::GetScreenRect(*parent);
    if (local.width != 0) return screen.width / local.width;
    if (local.height != 0) return screen.height / local.height;
    return 1;
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content_.get();
    const RectTransform* v = viewport();
    if (!c || !v) return {};
    const Rect cr = RectTransformUtility::GetScreenRect(*c);
    const Rect vr = RectTransformUtility::GetScreenRect(*v);
    return {Normalized(cr.x, cr.width, vr.x, vr.width), Normalized(cr.y, cr.height, vr.y, vr.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    RectTransform* c = content_.get();
    const RectTransform* v = viewport();
    if (!c || !v) return;
    const Rect cr = RectTransformUtility::GetScreenRect(*c);
    const Rect vr = RectTransformUtility::GetScreenRect(*v);
    const float k = ParentScale();
    if (k == 0) return;
    Vector2 p = c->anchoredPosition();
    auto place = [](float value, float contentMin, float contentSize, float viewMin, float viewSize) {
        if (std::isnan(value)) value = 0;
        // Reverses Normalized: 0.25 with content 300 long and a view of 100 from 0 puts the low
        // edge at -50.
        const float target = viewMin - value * (contentSize - viewSize);
        return target - contentMin;
    };
    p.x += place(position.x, cr.x, cr.width, vr.x, vr.width) / k;
    p.y += place(position.y, cr.y, cr.height, vr.y, vr.height) / k;
    c->SetAnchoredPosition(p);
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({normalizedPosition().x, v}); }

void ScrollRect::Scroll(Vector2 delta) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    // A NaN added once would stay in the position for good.
    if (horizontal_ && !std::isnan(delta.x)) p.x += delta.x;
    if (vertical_ && !std::isnan(delta.y)) p.y += delta.y;
    c->SetAnchoredPosition(p);
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const float k = ParentScale();
    if (k == 0) return;
    // 30 pixels at scale 2 move the content 15 units, which keeps it under the pointer.
    Scroll(data.delta / k);
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    // The wheel turned away from the player shows what lies above.
    Scroll(Vector2{data.scrollDelta.x, -data.scrollDelta.y} * scrollSensitivity_);
}

void ScrollRect::OnEnable() {
    if (RectTransform* c = content_.get()) {
        // Moves made while disabled are taken as the starting point and raise no event.
        lastPosition_ = c->anchoredPosition();
        hasLast_ = true;
    }
}

void ScrollRect::Settle() {
    RectTransform* c = content_.get();
    const RectTransform* v = viewport();
    if (!c || !v || movementType_ == MovementType::Unrestricted) return;
    const Rect cr = RectTransformUtility::GetScreenRect(*c);
    const Rect vr = RectTransformUtility::GetScreenRect(*v);
    const float k = ParentScale();
    if (k == 0) return;
    Vector2 p = c->anchoredPosition();
    if (horizontal_) p.x += Offset(cr.x, cr.width, vr.x, vr.width, c->pivot().x) / k;
    if (vertical_) p.y += Offset(cr.y, cr.height, vr.y, vr.height, c->pivot().y) / k;
    if (!(p == c->anchoredPosition())) c->SetAnchoredPosition(p);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    // Settling first lets listeners hear of the corrected position, not one about to be pulled
    // back.
    Settle();
    const Vector2 now = c->anchoredPosition();
    if (!hasLast_) {
        lastPosition_ = now;
        hasLast_ = true;
        return;
    }
    if (now == lastPosition_) return;
    // Stored before raising, so the next LateUpdate notices a listener that moves the content.
    lastPosition_ = now;
    onValueChanged_.Raise(normalizedPosition());
}

}  // namespace Engine::UI
