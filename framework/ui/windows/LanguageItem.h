// One shipped language in the language window: selected when the player
// picked it (automatic language off); its button asks for it.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/localization/Languages.h"
#include "framework/ui/switches/ButtonSwitch.h"

namespace Pelm::UI::Windows {

class LanguageItem : public Engine::Behaviour {
public:
    // Carries the language's system-language code.
    Pelm::Event<int>& Selected() { return selected_; }

    void SetSelected(int code, bool isAutoLanguage) {
        if (auto* s = _selectButton.get()) s->SetState(!isAutoLanguage && code == Localizations::ToCode(_language));
    }
    void Select() { selected_.Raise(Localizations::ToCode(_language)); }

    // Scene setup.
    void SetLanguage(Localizations::Languages language) { _language = language; }
    Localizations::Languages Language() const { return _language; }
    void SetSelectButton(Pelm::Switches::ButtonSwitch* button) { _selectButton = button; }

    void Awake() override {
        auto* s = _selectButton.get();
        if (s && s->Button()) click_ = s->Button()->onClick().Subscribe([this] { Select(); });
    }

private:
    Localizations::Languages _language = Localizations::Languages::English;
    Engine::Ref<Pelm::Switches::ButtonSwitch> _selectButton;
    Pelm::EventSource<int> selected_;
    Pelm::ScopedConnection click_;
};

}  // namespace Pelm::UI::Windows
