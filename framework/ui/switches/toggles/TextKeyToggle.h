// Shows a flag as the text key of the formatted label on its object.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/switches/PelmToggle.h"

namespace Pelm::Switches::Toggles {

// Switches the label's key and leaves its value alone, so whatever sets the value can work
// independently of the flag.
class TextKeyToggle : public Common::PelmToggle {
public:
    // Neither setter touches the label, so keys belong in place before the toggle is enabled; a
    // later one waits for the next change.
    void SetTextOn(std::string key) { _textOn = std::move(key); }
    void SetTextOff(std::string key) { _textOff = std::move(key); }

    void Awake() override { label_ = GetComponent<Localizations::FormattedLocalizedTmp>(); }

protected:
    void Change(bool isOn) override {
        // Reached with the same key again when enable and start both apply an on flag.
        if (auto* l = label_.get()) l->SetKey(isOn ? _textOn : _textOff);
    }

private:
    std::string _textOn;
    std::string _textOff;
    Engine::Ref<Localizations::FormattedLocalizedTmp> label_;
};

}  // namespace Pelm::Switches::Toggles
