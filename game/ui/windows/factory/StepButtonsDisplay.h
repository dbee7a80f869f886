// A value of the factory window moved up and down by an add and a sub button,
// each press by the step of the page's selector; every press that moves a bound
// value asks for a save.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "game/ui/widgets/Multiplier.h"

namespace Game::UI {

class StepButtonsDisplay : public Engine::Behaviour {
public:
    // Scene setup.
    void SetMultiplier(Pelm::UI::Multipliers::Multiplier* multiplier) { _multiplier = multiplier; }
    void SetAddButton(Engine::UI::Button* button) { _addButton = button; }
    void SetSubButton(Engine::UI::Button* button) { _subButton = button; }

    void Awake() override;

protected:
    // Moves the value by `step` (down when not `add`); false while nothing is bound.
    virtual bool Step(bool add, int step) = 0;

private:
    void Change(bool add);

    Engine::Ref<Pelm::UI::Multipliers::Multiplier> _multiplier;
    Engine::Ref<Engine::UI::Button> _addButton;
    Engine::Ref<Engine::UI::Button> _subButton;
    Pelm::ScopedConnection addClick_;
    Pelm::ScopedConnection subClick_;
};

}  // namespace Game::UI
