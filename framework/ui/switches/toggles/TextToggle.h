// Shows a flag as one of two strings passed to the localized label on its object.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/localization/Localized.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Toggles {

class TextToggle : public Common::PelmToggle {
public:
    void SetTextOn(std::string text) { _textOn = std::move(text); }
    void SetTextOff(std::string text) { _textOff = std::move(text); }

    void Awake() override { label_ = GetComponent<Localizations::Localized>(); }

protected:
    void Change(bool isOn) override {
        if (auto* l = label_.get()) l->SetValue(isOn ? _textOn : _textOff);
    }

private:
    std::string _textOn;
    std::string _textOff;
    Engine::Ref<Localizations::Localized> label_;
};

}  // namespace Pelm::Switches::Toggles
