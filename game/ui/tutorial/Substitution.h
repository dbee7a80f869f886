// A substitute that takes a control's place while a switch is on (off, when reversed): it moves beside
// the control with the control's anchors and position, and the control is hidden.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"

namespace Game::Tutorial {

class SubstitutionObject : public Engine::Behaviour {
public:
    bool IsReverse = false;

    void OnSwitchStateChanged(bool isOn);

    // Scene setup.
    void SetState(Pelm::Switches::Common::State* state) { _state = state; }
    void SetParent(Engine::Transform* parent) { _parent = parent; }
    void SetCurrent(Engine::GameObject* current) { _current = current; }
    void SetTarget(Engine::GameObject* target) { _target = target; }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Pelm::Switches::Common::State> _state;
    Engine::Ref<Engine::Transform> _parent;
    Engine::Ref<Engine::GameObject> _current;
    Engine::Ref<Engine::GameObject> _target;
    Pelm::ScopedConnection changed_;
};

// The same swap driven by its own on/off state: setting the switch swaps the objects, and the
// control then takes the substitute's place in the sibling order.
class SubstitutionSwitch : public Pelm::Switches::Common::Switch {
public:
    bool IsReverse = false;

    void OnSwitchStateChanged(bool isOn);

    // Scene setup.
    void SetParent(Engine::Transform* parent) { _parent = parent; }
    void SetSubstitution(Engine::GameObject* substitution) { _substitution = substitution; }
    void SetTarget(Engine::GameObject* target) { _target = target; }

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Transform> _parent;
    Engine::Ref<Engine::GameObject> _substitution;
    Engine::Ref<Engine::GameObject> _target;
    Pelm::ScopedConnection changed_;
};

}  // namespace Game::Tutorial
