/*
 * Shows a timer's progress on a bar and its remaining seconds as text. OnEnable renders once and
 * then on each tick until OnDisable. SecondsText builds the text digit by digit and reads no state
 * of the display.
 */
#include "game/ui/widgets/ProgressTimerDisplay.h"

#include <charconv>
#include <cmath>

#include "framework/values/Rounding.h"

namespace Game::UI {

// The "N1" number format of the invariant culture: one decimal, "," between
// thousands, a minus sign only for a value that stays negative when rounded.
std::string ProgressTimerDisplay::SecondsText(double seconds) {
    if (!std::isfinite(seconds)) seconds = 0;
    const double rounded = RoundHalfEven(seconds, 1);
    // The largest finite double takes 309 digits, a point and one decimal, 311 characters, so the
    // conversion fits.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded), std::chars_format::fixed, 1);
    const std::string plain(buffer, result.ptr);
    const std::size_t point = plain.find('.');
    const std::string whole = plain.substr(0, point);
    std::string text;
    if (rounded < 0) text = "-";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Counts the digits still to come: in 1234, i = 1 leaves three, so the comma goes before
        // the 2.
        if (i > 0 && (whole.size() - i) % 3 == 0) text += ',';
        text += whole[i];
    }
    return text + plain.substr(point);
}

void ProgressTimerDisplay::OnEnable() {
    if (_progressTimer == nullptr) return;  // not bound yet
    Render();
    tick_ = _progressTimer->Tick().Subscribe([this](double) { Render(); });
    // Empties the bar directly, whatever GetProgress returns once the timer has stopped.
    stopped_ = _progressTimer->Stopped().Subscribe([this] {
        if (auto* bar = _progressBar.get()) bar->SetValue(0);
    });
}

void ProgressTimerDisplay::OnDisable() {
    tick_.Disconnect();
    stopped_.Disconnect();
}

void ProgressTimerDisplay::Render() {
    if (auto* bar = _progressBar.get()) bar->SetValue(static_cast<float>(_progressTimer->GetProgress()));
    if (auto* text = _progressText.get()) text->SetValue(SecondsText(_progressTimer->LeftTime()));
}

}  // namespace Game::UI
