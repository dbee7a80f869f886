/*
 * Places the tutorial arrow in one of two ways: under a UI parent with fixed anchors, or over a
 * point of the map that it keeps following. The optional map point selects the mode: SetPosition
 * sets it, Show clears it when it has a parent to point at, and LateUpdate does nothing without
 * it. SetPosition only places the arrow; making it visible is left to the Start methods.
 */
#include "game/ui/tutorial/Arrow.h"

#include "engine/core/Debug.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace Game::Tutorial {

// Without an assigned arrow the component's own transform is used. The result is null when that is
// no RectTransform, so callers check it.
Engine::RectTransform* Arrow::Rect() const {
    if (auto* arrow = _arrow.get()) return arrow;
    return dynamic_cast<Engine::RectTransform*>(transform());
}

void Arrow::Start(const char* state) {
    if (auto* animator = _animator.get()) animator->StopPlayback();
    gameObject()->SetActive(true);
    if (auto* animator = _animator.get()) animator->Play(state);
}

void Arrow::SetParent(Engine::Transform* parent, const ArrowData& data) {
    Engine::RectTransform* rect = Rect();
    if (rect == nullptr) return;
    rect->SetParent(parent, false);
    rect->SetAnchorMin(data.AnchorsMin);
    rect->SetAnchorMax(data.AnchorsMax);
    rect->SetAnchoredPosition(data.Position);
}

void Arrow::Show(const ArrowData& data) {
    Engine::Transform* parent = data.Parent.get();
    if (parent == nullptr) {
        Engine::Debug::LogWarning("Arrow: nothing to point at, the arrow stays hidden");
        Stop();
        return;
    }
    // Otherwise the next LateUpdate would overwrite the position taken from the data.
    mapPoint_.reset();
    SetParent(parent, data);
    switch (data.Animation) {
        case ArrowData::AnimationType::Down: StartDown(); break;
        case ArrowData::AnimationType::Up: StartUp(); break;
        case ArrowData::AnimationType::Right: StartRight(); break;
        case ArrowData::AnimationType::Left: StartLeft(); break;
    }
}

// Hides the arrow but keeps its parent and map point, unlike StopAndMoveParent, which clears the
// point and returns the arrow to its home layer.
void Arrow::Stop() {
    if (auto* animator = _animator.get()) {
        animator->Play(IdleState);
        animator->StopPlayback();
    }
    gameObject()->SetActive(false);
}

void Arrow::StopAndMoveParent() {
    mapPoint_.reset();
    if (Engine::RectTransform* rect = Rect()) {
        rect->SetParent(_parent.get(), false);
        rect->SetLocalScale({1, 1, 1});
    }
    if (auto* animator = _animator.get()) animator->StopPlayback();
    gameObject()->SetActive(false);
}

void Arrow::SetPosition(float x, float y) {
    Engine::RectTransform* rect = Rect();
    if (rect == nullptr) return;
    // Over the map the arrow stands on its home layer, which covers the screen.
    if (Engine::Transform* home = _parent.get(); home && rect->parent() != home) {
        rect->SetParent(home, false);
        rect->SetLocalScale({1, 1, 1});
    }
    // Follow computes an offset from the parent's centre, which is only right with both anchors
    // there.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    mapPoint_ = Engine::Vector2{x, y};
    // Places the arrow now rather than at the next LateUpdate.
    Follow();
}

void Arrow::LateUpdate() { Follow(); }

void Arrow::Follow() {
    if (!mapPoint_) return;
    Engine::RectTransform* rect = Rect();
    const Engine::Camera* camera = Engine::Camera::main();
    auto* parent = rect ? dynamic_cast<Engine::RectTransform*>(rect->parent()) : nullptr;
    if (camera == nullptr || parent == nullptr) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint({mapPoint_->x, mapPoint_->y, 0});
    const Engine::Rect area = Engine::UI::RectTransformUtility::GetScreenRect(*parent);
    const Engine::Rect local = parent->rect();
    if (local.width <= 0 || local.height <= 0) return;
    // Screen pixels for one unit of the parent. A parent 960 units wide that covers 1920 pixels
    // from x = 0 gives 2, so a point at pixel 1440 lands at (1440 - 960) / 2 = 240 units right of
    // the centre.
    const float sx = area.width / local.width, sy = area.height / local.height;
    if (sx <= 0 || sy <= 0) return;
    // Anchored at the parent's centre: the offset from it, in the parent's units.
    rect->SetAnchoredPosition({(screen.x - (area.x + area.width * 0.5f)) / sx,
                               (screen.y - (area.y + area.height * 0.5f)) / sy});
}

}  // namespace Game::Tutorial
