// A bar drawn by a rectangular mask that hides the part past the fraction
// (its right padding); it animates over 0.25 s.
#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectMask2D.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Pelm::UI {

class RectMaskProgressBar : public ProgressBar {
public:
    static constexpr double AnimationTime = 0.25;

    void SetValue(float fraction) override;
    void ResetValue(float fraction) override;

    void SetRectMask(Engine::UI::RectMask2D* mask) { _rectMask = mask; }
    void SetIsAnimation(bool value) { _isAnimation = value; }

    // Takes the mask's width.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::RectMask2D> _rectMask;
    bool _isAnimation = false;
    float _width = 0;
    Engine::Tweening::Tween _tween;
};

}  // namespace Pelm::UI
