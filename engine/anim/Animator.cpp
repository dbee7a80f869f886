/*
 * Swings a target along a cosine curve by adding offsets to its position. Play and StopPlayback
 * first take the current offset back through Offset, and Update then applies a new one each frame
 * while a state plays. The field applied_ links them: it must match what the target carries, or
 * the rest position drifts.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

namespace Engine {

const AnimatorState* Animator::Find(const std::string& name) const {
    for (const AnimatorState& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

Transform* Animator::Target() const {
    if (Transform* target = target_.get()) return target;
    return transform();
}

void Animator::Offset(Vector2 offset) {
    Transform* target = Target();
    if (target == nullptr) return;
    // Only the difference is added, so moves made by other code survive: with 3 applied and 5
    // wanted, the target moves by 2.
    const Vector2 step{offset.x - applied_.x, offset.y - applied_.y};
    if (auto* rect = dynamic_cast<RectTransform*>(target)) {
        const Vector2 at = rect->anchoredPosition();
        rect->SetAnchoredPosition({at.x + step.x, at.y + step.y});
    } else {
        const Vector3 at = target->localPosition();
        target->SetLocalPosition({at.x + step.x, at.y + step.y, at.z});
    }
    applied_ = offset;
}

bool Animator::Play(const std::string& name) {
    const AnimatorState* state = Find(name);
    if (state == nullptr) {
        Debug::LogWarning("Animator on \"" + (gameObject() ? gameObject()->name() : std::string()) +
                          "\" has no state \"" + name + "\"");
        return false;
    }
    Offset({0, 0});
    current_ = name;
    playing_ = true;
    elapsed_ = 0;
    if (UI::Image* face = face_.get(); face && !state->sprite.empty()) face->SetSprite(state->sprite);
    return true;
}

void Animator::StopPlayback() {
    playing_ = false;
    Offset({0, 0});
}

void Animator::Update() {
    if (!playing_) return;
    const AnimatorState* state = Find(current_);
    if (state == nullptr || state->period <= 0) return;
    // The remainder carries over into the next loop: with a period of 1 s, 0.9 + 0.3 gives 0.2.
    elapsed_ = std::fmod(elapsed_ + Time::deltaTimeDouble(), state->period);
    // Out and back with a smooth turn at both ends.
    const double k = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * elapsed_ / state->period);
    // The factor k is 0 at the start, 0.5 after a quarter of the period and 1 at half.
    Offset({static_cast<float>(state->swing.x * k), static_cast<float>(state->swing.y * k)});
}

}  // namespace Engine
