// Shows or hides a group of widgets that share one alpha, at once or with a
// quarter-second fade; a reversed switcher shows its group when told to hide
// it (the bar that takes another's place).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"

namespace Game::UI::Hud {

class CanvasGroupSwitcher : public Engine::Behaviour {
public:
    static constexpr double FadeDuration = 0.25;

    // The group's object on or off, its alpha 1 or 0, at once.
    void SetActive(bool isActive);
    // Stops a fade under way, shows the object and fades to 1 or 0; one faded out is then hidden.
    void Switch(bool isActive);

    // Scene setup.
    void SetCanvasGroup(Engine::UI::CanvasGroup* group) { _canvasGroup = group; }
    void SetIsReverse(bool isReverse) { _isReverse = isReverse; }

private:
    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    bool _isReverse = false;
};

}  // namespace Game::UI::Hud
