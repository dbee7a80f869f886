// Small steps the window animations share.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/ui/windows/IWindowAnimation.h"

namespace Pelm::UI::Windows::Steps {

// The block panel stops presses through a window while it moves.
inline void SetBlock(const Engine::Ref<Engine::GameObject>& panel, bool on) {
    if (auto* p = panel.get()) p->SetActive(on);
}

inline void Call(const IWindowAnimation::Callback& callback) {
    if (callback) callback();
}

// Runs `then` when the tween completes, or at once when nothing was tweened.
inline void After(Engine::Tweening::Tween tween, bool made, std::function<void()> then) {
    if (made)
        tween.OnComplete(std::move(then));
    else
        then();
}

// Wraps a step so it does nothing once the animation's component is gone
// (a tween may outlive it when its target lies elsewhere).
template <class Self, class F>
std::function<void()> Guarded(Self* self, F f) {
    return [life = Engine::Ref<Self>(self), f = std::move(f)]() mutable {
        if (life) f();
    };
}

}  // namespace Pelm::UI::Windows::Steps
