/*
 * Writes the fraction to the image's fill, directly or by a tween that is later stopped through
 * the image it runs on.
 */
#include "framework/ui/progress/ImageFillProgressBar.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Pelm::UI {

void ImageFillProgressBar::SetValue(float fraction) {
    Engine::UI::Image* fill = _fill.get();
    if (!fill) return;
    // Reversed, 0.3 is shown as 0.7.
    if (_isReverse) fraction = 1 - fraction;
    if (_isAnimation)
        Engine::Tweening::DOFillAmount(*fill, fraction, AnimationTime);
    else
        fill->SetFillAmount(fraction);
}

void ImageFillProgressBar::ResetValue(float fraction) {
    Engine::UI::Image* fill = _fill.get();
    if (!fill) return;
    // A tween still running would overwrite the value set below.
    if (_isAnimation) Engine::Tweening::TweenManager::Kill(fill);
    fill->SetFillAmount(fraction);
}

void ImageFillProgressBar::OnDestroy() {
    // The image can be gone before the bar, hence the check on _fill.
    if (_isAnimation && _fill) Engine::Tweening::TweenManager::Kill(_fill.get());
}

}  // namespace Pelm::UI
