/*
 * Fills the bar with current divided by target, so 25 of 100 gives 0.25, and writes both numbers
 * as text.
 */
#include "game/ui/widgets/ProgressBarDisplay.h"

#include "framework/values/ScientificNotationExtension.h"

namespace Game::UI {

void ProgressBarDisplay::SetValues(double current, double target) {
    // Divides in double and narrows only the quotient.
    if (auto* bar = _progressBar.get()) bar->SetValue(static_cast<float>(current / target));
    if (auto* text = _textProgress.get())
        text->SetText(ScientificNotationExtension::ToScnString(current, 0) + "/" +
                      ScientificNotationExtension::ToScnString(target, 0));
}

}  // namespace Game::UI
