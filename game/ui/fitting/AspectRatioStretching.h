// Scales fixed items with the screen's height-to-width ratio against the
// reference one, keeping the heights of the permanent items as they were.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Game::UI::Fitting {

class AspectRatioStretching : public Engine::Behaviour {
public:
    // The screen's height over its width, as the last stretch read it.
    static inline float Resolution = 0;
    static constexpr Engine::Vector2 ReferenceResolution{1097.143f, 2560};

    // Reads Resolution from the screen of the moment.
    static void SetResolutionFromScreen();
    // The scale for a height-to-width ratio: the reference ratio over it, within [0.1, 1.2].
    static float Stretch(float resolution);

    // Scene setup.
    void SetPermanentItems(std::vector<Engine::Ref<Engine::RectTransform>> items) { _permanentItems = std::move(items); }

    // Reads the screen, then scales.
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::RectTransform>> _permanentItems;
};

}  // namespace Game::UI::Fitting
