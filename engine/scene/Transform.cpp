/*
 * Keeps the tree of transforms and works out world scale and position from local values by walking
 * up the parents on each call. Each link is stored twice, in the child's parent_ and the parent's
 * children_, so both must change together. RectTransform derives its offsets and size from
 * anchors, pivot, anchored position and size delta.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace Engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal, when the list is one shorter: among 3 children, SetAsLastSibling
    // passes 3, which becomes 2, the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() : 0); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

// The parent's scale stretches the local offset: a parent at 10 with scale 2 puts local 3 at 16.
Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    Vector3 ps = parent_->lossyScale();
    Vector3 pp = parent_->position();
    return {pp.x + localPosition_.x * ps.x, pp.y + localPosition_.y * ps.y, pp.z + localPosition_.z * ps.z};
}

void Transform::SetPosition(Vector3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    Vector3 ps = parent_->lossyScale();
    Vector3 pp = parent_->position();
    // On an axis where the parent's scale is 0 the local value has no effect, so it becomes 0.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    localPosition_ = {div(p.x - pp.x, ps.x), div(p.y - pp.y, ps.y), div(p.z - pp.z, ps.z)};
}

void Transform::Detach() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    GameObject* go = gameObject();
    // Activity and world position both depend on the old parents, so they are read before Detach.
    bool wasActive = go->activeInHierarchy();
    Vector3 world = position();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) SetPosition(world);
    go->OnHierarchyActiveChanged(wasActive);
}

void Transform::DestroyRequested() {
    // A transform goes with its game object.
    Object::Destroy(gameObject());
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower corner and keeps offsetMax. With position 10, width 100 and pivot 0.5 the
// offsets are -40 and 60; setting the minimum to -20 gives width 80 and position 20, so the
// maximum is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta_ = sizeDelta_ - d;
    anchoredPosition_ = {anchoredPosition_.x + d.x * (1 - pivot_.x), anchoredPosition_.y + d.y * (1 - pivot_.y)};
}

// The mirror case: the size grows by d and the position moves by the pivot's share, which keeps
// offsetMin.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta_ = sizeDelta_ + d;
    anchoredPosition_ = {anchoredPosition_.x + d.x * pivot_.x, anchoredPosition_.y + d.y * pivot_.y};
}

Rect RectTransform::rect() const {
    Vector2 parentSize{0, 0};
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) {
        Rect pr = p->rect();
        parentSize = {pr.width, pr.height};
    }
    // Anchors 0 and 1 stretch with the parent: 400 wide with a delta of -20 gives 380. Equal
    // anchors, or a parent that is no RectTransform, leave the delta alone as the size.
    float w = parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

}  // namespace Engine
