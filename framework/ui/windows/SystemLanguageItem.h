// The device-language entry of the language window: selected while the game
// follows the device language.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/ButtonSwitch.h"

namespace Pelm::UI::Windows {

class SystemLanguageItem : public Engine::Behaviour {
public:
    Pelm::Event<>& Selected() { return selected_; }

    void SetSelection(bool isSelected) {
        if (auto* s = _selectButton.get()) s->SetState(isSelected);
    }
    // Marks itself, then asks for the device language.
    void Select() {
        SetSelection(true);
        selected_.Raise();
    }

    void SetSelectButton(Pelm::Switches::ButtonSwitch* button) { _selectButton = button; }

    void Awake() override {
        auto* s = _selectButton.get();
        if (s && s->Button()) click_ = s->Button()->onClick().Subscribe([this] { Select(); });
    }

private:
    Engine::Ref<Pelm::Switches::ButtonSwitch> _selectButton;
    Pelm::EventSource<> selected_;
    Pelm::ScopedConnection click_;
};

}  // namespace Pelm::UI::Windows
