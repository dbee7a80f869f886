#include "framework/ui/animations/ScaleAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Pelm::Animations {

using Engine::Tweening::DOScale;
using Engine::Tweening::Ease;

// Each step's tween targets the transform, so it dies with the object and
// never calls back into a destroyed animation.

void ScaleAnimation::StartAnimation() {
    StopAnimation();
    Grow();
}

void ScaleAnimation::Grow() {
    DOScale(*transform(), _targetScale.x, _time).SetEase(Ease::OutQuad).OnComplete([this] { Shrink(); });
}

void ScaleAnimation::Shrink() {
    DOScale(*transform(), _targetScale.y, 2.0 * _time).SetEase(Ease::InOutQuad).OnComplete([this] { Settle(); });
}

void ScaleAnimation::Settle() {
    DOScale(*transform(), 1.0f, _time).SetEase(Ease::InQuad).OnComplete([this] { Grow(); });
}

void ScaleAnimation::StopAnimation() {
    Engine::Tweening::TweenManager::Kill(transform());
    transform()->SetLocalScale({1, 1, 1});
}

}  // namespace Pelm::Animations
