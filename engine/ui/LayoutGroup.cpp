/*
 * Places stacked children and fits the rectangle around them. A rebuild walks the subtree depth
 * first, so a group measures children whose own layouts have already run. On each object the group
 * lays out and stores its preferred size, the fitter applies that size, and the group lays out
 * again within it. LateUpdate starts the walk at the outermost enabled group.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Engine::UI {

namespace {

// The anchors are numbered row by row, three to a row: MiddleRight is 5, so its column 2 gives 1
// across and its row 1 gives 0.5 down.
float AlignFraction(TextAnchor a, bool horizontalAxis) {
    const int i = static_cast<int>(a);
    return horizontalAxis ? (i % 3) * 0.5f : (i / 3) * 0.5f;  // top to bottom for the vertical axis
}

void Rebuild(Transform* t) {
    for (Transform* child : t->children())
        if (child->gameObject()->activeInHierarchy()) Rebuild(child);
    GameObject* go = t->gameObject();
    auto* g = go->GetComponent<LayoutGroup>();
    auto* f = go->GetComponent<ContentSizeFitter>();
    if (g && !g->isActiveAndEnabled()) g = nullptr;
    if (f && !f->isActiveAndEnabled()) f = nullptr;
    if (g) g->SetLayout();
    if (f) f->SetLayout();
    if (g && f) g->SetLayout();  // aligned children follow the new size
}

}  // namespace

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::SetLayout() {
    RectTransform* self = rectTransform();
    if (!self) return;
    std::vector<RectTransform*> items;
    for (Transform* child : self->children()) {
        auto* rt = dynamic_cast<RectTransform*>(child);
        if (rt && child->gameObject()->activeSelf()) items.push_back(rt);
    }
    const Rect area = self->rect();
    float along = 0, across = 0;
    for (RectTransform* rt : items) {
        const Rect r = rt->rect();
        along += vertical_ ? r.height : r.width;
        across = std::max(across, vertical_ ? r.width : r.height);
    }
    // With no items the unsigned size() - 1 would wrap to a huge count of gaps.
    if (!items.empty()) along += spacing_ * static_cast<float>(items.size() - 1);
    preferred_ = vertical_ ? Vector2{padding_.left + padding_.right + across, padding_.top + padding_.bottom + along}
                           : Vector2{padding_.left + padding_.right + along, padding_.top + padding_.bottom + across};

    const float alongSpace = vertical_ ? area.height - padding_.top - padding_.bottom : area.width - padding_.left - padding_.right;
    const float acrossSpace = vertical_ ? area.width - padding_.left - padding_.right : area.height - padding_.top - padding_.bottom;
    const float alongFraction = AlignFraction(alignment_, !vertical_);
    const float acrossFraction = AlignFraction(alignment_, vertical_);
    // Horizontal and UpperCenter, for example: children 30 and 50 wide with spacing 5 take 85. A
    // group 205 wide with padding 10 on both sides has 185, so the first starts at 10 + 100 * 0.5
    // = 60 and the second at 95.
    float cursor = (vertical_ ? padding_.top : padding_.left) + (alongSpace - along) * alongFraction;

    for (RectTransform* rt : items) {
        // Read before the anchors change, so a child stretched by its anchors keeps the size it
        // had.
        const Rect r = rt->rect();
        const Vector2 pivot = rt->pivot();
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetSizeDelta({r.width, r.height});
        float x = 0, y = 0;  // distances of the child's corner from the group's top-left
        if (vertical_) {
            y = cursor;
            x = padding_.left + (acrossSpace - r.width) * acrossFraction;
            cursor += r.height + spacing_;
        } else {
            x = cursor;
            y = padding_.top + (acrossSpace - r.height) * acrossFraction;
            cursor += r.width + spacing_;
        }
        // The anchor is the top-left corner and y grows upwards, so the distance down to the pivot
        // is negated: y 10, height 40 and pivot 0.5 give -30.
        rt->SetAnchoredPosition({x + pivot.x * r.width, -(y + (1 - pivot.y) * r.height)});
    }
}

void LayoutGroup::LateUpdate() {
    // The outermost group lays out the whole tree, so inner sizes come first.
    for (Transform* t = transform()->parent(); t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<LayoutGroup>();
        if (g && g->isActiveAndEnabled()) return;
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform());
}

void ContentSizeFitter::SetLayout() {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    auto* group = GetComponent<LayoutGroup>();
    if (!rt || !group) return;
    const Rect current = rt->rect();
    const Vector2 want = group->preferredSize();
    Vector2 size{current.width, current.height};
    if (horizontal_ == FitMode::PreferredSize) size.x = want.x;
    if (vertical_ == FitMode::PreferredSize) size.y = want.y;
    // Resize around the pivot: only the size delta changes.
    const Vector2 sd = rt->sizeDelta();
    // The size delta differs from the size when the anchors are apart, so only the change is
    // added: going from 200 to 105 wide turns a delta of -20 into -115.
    rt->SetSizeDelta({sd.x + size.x - current.width, sd.y + size.y - current.height});
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    Rebuild(rect);
}

}  // namespace Engine::UI
