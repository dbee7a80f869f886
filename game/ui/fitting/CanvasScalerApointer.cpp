/*
 * Derives one match from the screen's width over its height and gives it to the canvases once, at
 * Awake.
 */
#include "game/ui/fitting/CanvasScalerApointer.h"

#include <algorithm>

#include "engine/scene/Screen.h"

namespace Game::UI::Fitting {

float CanvasScalerApointer::Match(int width, int height) const {
    // Width over height: a portrait phone is always at the narrow end.
    const float aspect = height != 0 ? static_cast<float>(width) / static_cast<float>(height) : _minimumAspect;
    const float clamped = std::clamp(aspect, _minimumAspect, _maximumAspect);
    // With the default limits, 1.34 gives 0.35, 1.84 gives 0.175 and 2.34 gives 0; zero is reached
    // because the limits lie exactly 1 apart.
    return _maxMatch * (_minimumAspect - clamped + 1);
}

void CanvasScalerApointer::Awake() {
    const float match = Match(Engine::Screen::width(), Engine::Screen::height());
    for (const auto& ref : _canvases)
        if (Engine::UI::CanvasScaler* scaler = ref.get()) scaler->SetMatchWidthOrHeight(match);
}

}  // namespace Game::UI::Fitting
