// A hint that pulses while it is shown: its group fades in over a second and
// out over the next, again and again.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI::Hud {

class AppearanceTapProduct : public Engine::Behaviour {
public:
    static constexpr double FadeDuration = 1;

    void OnEnable() override;
    void OnDisable() override;

    // Scene setup.
    void SetCanvasGroup(Engine::UI::CanvasGroup* group) { _canvasGroup = group; }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

}  // namespace Game::UI::Hud
