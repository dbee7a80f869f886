// A tab: a switch that its button turns on, announcing itself to its group.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/State.h"

namespace Pelm::UI {

class SwitchableTabItem : public Pelm::Switches::Common::Switch {
public:
    Pelm::Event<SwitchableTabItem*>& Switched() { return switched_; }
    void SetButton(Engine::UI::Button* button) { _button = button; }
    Engine::UI::Button* Button() const { return _button.get(); }

    // On, then Switched(this).
    void SelectTab() {
        SetState(true);
        switched_.Raise(this);
    }

    void Awake() override {
        if (auto* b = _button.get()) click_ = b->onClick().Subscribe([this] { SelectTab(); });
    }

private:
    Engine::Ref<Engine::UI::Button> _button;
    Pelm::EventSource<SwitchableTabItem*> switched_;
    Pelm::ScopedConnection click_;
};

}  // namespace Pelm::UI
