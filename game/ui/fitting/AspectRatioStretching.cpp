/*
 * Awake drives the work: it stores the screen's ratio in the shared static Resolution, turns it
 * into one scale for this object, then resizes the permanent items by the inverse.
 */
#include "game/ui/fitting/AspectRatioStretching.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Resets.h"
#include "engine/scene/Screen.h"

namespace Game::UI::Fitting {

namespace {

// To three decimals, halves to the even neighbour (the default rounding mode).
double Round3(double value) { return std::nearbyint(value * 1000) / 1000; }

// Resolution is static and outlives a scene, so a Services reset has to put it back to 0.
const bool kResetRegistered = Engine::Resets::Register(Engine::Resets::Stage::Services, [] {
    AspectRatioStretching::Resolution = 0;
});

}  // namespace

void AspectRatioStretching::SetResolutionFromScreen() {
    const int width = Engine::Screen::width();
    Resolution = width > 0 ? static_cast<float>(Engine::Screen::height()) / static_cast<float>(width) : 0;
}

float AspectRatioStretching::Stretch(float resolution) {
    const double reference = Round3(static_cast<double>(ReferenceResolution.y) / ReferenceResolution.x);
    const double current = Round3(resolution);
    // A zero ratio, as from a zero width, becomes infinity and clamps to 1.2. The reference rounds
    // to 2.333; a 1080 by 2400 screen gives 2.222, so the scale is about 1.05.
    const double ratio = current != 0 ? reference / current : std::numeric_limits<double>::infinity();
    return static_cast<float>(std::clamp(ratio, 0.1, 1.2));
}

void AspectRatioStretching::Awake() {
    static_cast<void>(kResetRegistered);
    SetResolutionFromScreen();
    const float s = Stretch(Resolution);
    transform()->SetLocalScale({s, s, 0});
    for (const auto& ref : _permanentItems) {
        Engine::RectTransform* item = ref.get();
        if (!item) continue;
        // Through the size delta, so a rectangle stretched between its anchors changes by as much.
        const Engine::Vector2 size = item->sizeDelta();
        const float height = item->rect().height;
        // With s 0.5 and height 100 the delta grows by 100, and 200 scaled by 0.5 is 100 again.
        item->SetSizeDelta({size.x, size.y + height / s - height});
    }
}

}  // namespace Game::UI::Fitting
