// Easing curves for tweens: a fraction of the duration in, a fraction of the
// way out (0 at the start, 1 at the end; back and elastic curves overshoot).
#pragma once

namespace Engine::Tweening {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to [0, 1]; the ends map exactly to 0 and 1.
double Evaluate(Ease ease, double t);

}  // namespace Engine::Tweening
