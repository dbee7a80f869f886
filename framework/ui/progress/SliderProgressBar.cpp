/*
 * Puts the fraction on the slider unscaled, directly or by a tween, so it suits a slider that runs
 * from 0 to 1.
 */
#include "framework/ui/progress/SliderProgressBar.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Pelm::UI {

void SliderProgressBar::SetValue(float fraction) {
    Engine::UI::Slider* slider = _slider.get();
    if (!slider) return;
    if (_isReverse) fraction = 1 - fraction;
    if (_isAnimation)
        Engine::Tweening::DOValue(*slider, fraction, AnimationTime);
    else
        slider->SetValue(fraction);
}

void SliderProgressBar::ResetValue(float fraction) {
    Engine::UI::Slider* slider = _slider.get();
    if (!slider) return;
    // Stopped first, or the tween's next step would replace the reset value.
    if (_isAnimation) Engine::Tweening::TweenManager::Kill(slider);
    slider->SetValue(fraction);
}

void SliderProgressBar::OnDestroy() {
    // Leaves no tween writing to the slider once the bar is destroyed.
    if (_isAnimation && _slider) Engine::Tweening::TweenManager::Kill(_slider.get());
}

}  // namespace Pelm::UI
