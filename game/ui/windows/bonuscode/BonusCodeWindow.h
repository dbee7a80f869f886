// The bonus-code window: a typed promo code is activated by its button; the
// window shows no result until then, and accepted or refused after.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/windows/Window.h"

namespace Game {
class BonusCodeCollection;
}

namespace Game::UI::Windows::BonusCodes {

class BonusCodeWindow : public Pelm::UI::Windows::Window, public Pelm::Initialization::IThreadInitiation {
public:
    void Init() override;
    // Refused for an empty text, a text that names no code, and a code that will not activate.
    void ActivateBonusCode();
    void SetState(bool isCompleted);

    // Scene setup.
    void SetBonusCodeField(Engine::UI::InputField* field) { _bonusCodeField = field; }
    void SetEmptySwitch(Pelm::Switches::Common::Switch* s) { _emptySwitch = s; }
    void SetCompleteSwitch(Pelm::Switches::Common::Switch* s) { _completeSwitch = s; }
    void SetActivateButton(Engine::UI::Button* button) { _activateButton = button; }

    // A closed window forgets what was typed.
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::InputField> _bonusCodeField;
    Engine::Ref<Pelm::Switches::Common::Switch> _emptySwitch;
    Engine::Ref<Pelm::Switches::Common::Switch> _completeSwitch;
    Engine::Ref<Engine::UI::Button> _activateButton;
    Game::BonusCodeCollection* _codes = nullptr;
    Pelm::ScopedConnection click_;
    Pelm::ScopedConnection edited_;
};

}  // namespace Game::UI::Windows::BonusCodes
