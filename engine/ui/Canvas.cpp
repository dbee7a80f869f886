/*
 * Computes a canvas's scale factor and fits a root canvas to the screen with it. Refresh asks
 * scaleFactor, which prefers an enabled CanvasScaler on the same object to the canvas's own value.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"

namespace Engine::UI {

float CanvasScaler::ComputeScaleFactor() const {
    if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    // Written as negations so that a NaN reference also falls back to 1.
    if (!(reference_.x > 0) || !(reference_.y > 0)) return 1;
    const double logWidth = std::log2(Screen::width() / static_cast<double>(reference_.x));
    const double logHeight = std::log2(Screen::height() / static_cast<double>(reference_.y));
    // With a 1920 x 1080 reference, a 3840 x 1080 screen and match 0.5, the logs are 1 and 0, the
    // blend is 0.5 and the factor about 1.41.
    const double blended = logWidth + (logHeight - logWidth) * match_;
    return static_cast<float>(std::exp2(blended));
}

float Canvas::scaleFactor() const {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) return scaler->ComputeScaleFactor();
    return scaleFactor_;
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform() ? transform()->parent() : nullptr;
    return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    const float k = scaleFactor();
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    // The size is divided by k and the scale set to k, so the rectangle still covers the screen:
    // 3840 pixels at k = 2 give 1920 units.
    rt->SetSizeDelta({static_cast<float>(Screen::width()) / k, static_cast<float>(Screen::height()) / k});
    rt->SetLocalScale({k, k, 1});
}

}  // namespace Engine::UI
