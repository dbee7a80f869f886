// Ready-made tweens of the properties the game animates. Each one's target
// is the object it moves, so TweenManager::Kill(&object) stops it, and it
// dies with its object.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectMask2D.h"

namespace Engine {
class RectTransform;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class Slider;
}  // namespace Engine::UI

namespace Engine::Tweening {

// Fades: a canvas group's alpha, a graphic's (image, label) or a sprite's colour alpha.
Tween DOFade(UI::CanvasGroup& group, float endAlpha, double duration);
Tween DOFade(UI::Graphic& graphic, float endAlpha, double duration);
Tween DOFade(SpriteRenderer& sprite, float endAlpha, double duration);

Tween DOFillAmount(UI::Image& image, float endAmount, double duration);
Tween DOValue(UI::Slider& slider, float endValue, double duration);
Tween DOPadding(UI::RectMask2D& mask, UI::RectPadding endPadding, double duration);

Tween DOAnchorPos(RectTransform& rect, Vector2 end, double duration);
Tween DOAnchorPosX(RectTransform& rect, float endX, double duration);
Tween DOAnchorPosY(RectTransform& rect, float endY, double duration);

// Uniform scale sets all three axes.
Tween DOScale(Transform& transform, float end, double duration);
Tween DOScale(Transform& transform, Vector3 end, double duration);

Tween DOLocalMove(Transform& transform, Vector3 end, double duration);
Tween DOLocalMoveX(Transform& transform, float endX, double duration);
Tween DOLocalMoveY(Transform& transform, float endY, double duration);

}  // namespace Engine::Tweening
