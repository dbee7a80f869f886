/*
 * Turns the safe area's pixels into anchor fractions of the screen, once; later changes of the
 * screen are not followed.
 */
#include "framework/ui/layout/SafeAreaResolution.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"

namespace Pelm::UI {

void SafeAreaResolution::Awake() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
    if (!rect) return;
    const Engine::Rect area = Engine::Screen::safeArea();
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    const float left = area.x / w;
    float right = (area.x + area.width) / w;
    // Screen width 2000 with x 100 and width 1900 gives left 0.05 and right 1, so right becomes
    // 0.95.
    if (1 - right < left) right = 1 - left;
    rect->SetAnchorMin({left, area.y / h});
    rect->SetAnchorMax({right, (area.y + area.height) / h});
}

}  // namespace Pelm::UI
