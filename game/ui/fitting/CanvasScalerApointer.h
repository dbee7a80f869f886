// Fits the interface to the screen's shape: the canvases' width-or-height match
// falls from its maximum at the narrow aspect to 0 at the wide one.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace Game::UI::Fitting {

class CanvasScalerApointer : public Engine::Behaviour {
public:
    // The match for a screen of that width and height.
    float Match(int width, int height) const;

    // Scene setup.
    void SetCanvases(std::vector<Engine::Ref<Engine::UI::CanvasScaler>> canvases) { _canvases = std::move(canvases); }
    void SetMaxMatch(float value) { _maxMatch = value; }
    void SetMinimumAspect(float value) { _minimumAspect = value; }
    void SetMaximumAspect(float value) { _maximumAspect = value; }

    // Sets every canvas's match for the screen of the moment.
    void Awake() override;

private:
    std::vector<Engine::Ref<Engine::UI::CanvasScaler>> _canvases;
    float _maxMatch = 0.35f;
    float _minimumAspect = 1.34f;
    float _maximumAspect = 2.34f;
};

}  // namespace Game::UI::Fitting
