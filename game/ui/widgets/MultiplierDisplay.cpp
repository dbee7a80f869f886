/*
 * Writes the selected step to a label, and again whenever the step or the localized text changes.
 * Awake creates the localized value that OnEnable then subscribes to.
 */
#include "game/ui/widgets/MultiplierDisplay.h"

#include <string>

namespace Pelm::UI::Multipliers {

void MultiplierDisplay::Awake() { _max = std::make_unique<PelmLibrary::LocalizationValue>(MaxKey); }

void MultiplierDisplay::OnEnable() {
    Multiplier* multiplier = _multiplier.get();
    if (multiplier == nullptr) return;
    Render();
    valueChanged_ = multiplier->ValueChanged().Subscribe([this](int) { Render(); });
    if (_max) maxChanged_ = _max->Changed().Subscribe([this] { Render(); });
}

void MultiplierDisplay::OnDisable() {
    valueChanged_.Disconnect();
    maxChanged_.Disconnect();
}

void MultiplierDisplay::Render() {
    Engine::UI::Text* text = _tmpValue.get();
    Multiplier* multiplier = _multiplier.get();
    if (text == nullptr || multiplier == nullptr) return;
    const int value = multiplier->Value();
    // MaxStep is a marker and is not printed: 100000 shows the localized text, or an empty label
    // while _max is null, and 25 shows "x25".
    if (value == Multiplier::MaxStep)
        text->SetText(_max ? _max->Value() : std::string());
    else
        text->SetText("x" + std::to_string(value));
}

}  // namespace Pelm::UI::Multipliers
