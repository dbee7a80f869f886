/*
 * Shows a fraction as right padding on the mask, scaled by the width taken in Awake. Before Awake
 * that width is 0, so any fraction gives a padding of 0.
 */
#include "framework/ui/progress/RectMaskProgressBar.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Pelm::UI {

void RectMaskProgressBar::Awake() {
    if (auto* mask = _rectMask.get())
        if (auto* rect = mask->rectTransform()) _width = rect->rect().width;
}

void RectMaskProgressBar::SetValue(float fraction) {
    Engine::UI::RectMask2D* mask = _rectMask.get();
    if (!mask) return;
    const float shown = _isReverse ? 1 - fraction : fraction;
    // Width 200 and a shown fraction of 0.25 give a padding of 150, leaving 50 visible.
    const float padding = _width - _width * shown;
    if (!_isAnimation) {
        mask->SetPadding({0, 0, padding, 0});
        return;
    }
    // Two tweens would otherwise write the same padding at once.
    _tween.Kill();
    _tween = Engine::Tweening::DOPadding(*mask, {0, 0, padding, 0}, AnimationTime);
}

void RectMaskProgressBar::ResetValue(float fraction) {
    Engine::UI::RectMask2D* mask = _rectMask.get();
    if (!mask) return;
    if (_isAnimation) _tween.Kill();
    // Keeps the other three sides, which SetValue sets to 0.
    Engine::UI::RectPadding p = mask->padding();
    p.right = _width - _width * fraction;
    mask->SetPadding(p);
}

void RectMaskProgressBar::OnDestroy() {
    if (_isAnimation) _tween.Kill();
}

}  // namespace Pelm::UI
