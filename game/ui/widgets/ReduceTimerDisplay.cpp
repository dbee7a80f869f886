/*
 * Renders the time left on enabling and then the seconds each tick delivers, formatting once for
 * all labels.
 */
#include "game/ui/widgets/ReduceTimerDisplay.h"

#include <string>

#include "framework/time/TimeConvertor.h"

namespace Game::UI {

void ReduceTimerDisplay::OnEnable() {
    if (_timer == nullptr) return;  // not bound yet
    Render(_timer->LeftTime());
    tick_ = _timer->Tick().Subscribe([this](double seconds) { Render(seconds); });
}

void ReduceTimerDisplay::Render(double seconds) {
    const std::string text =
        "-" + Pelm::Time::TimeConvertor::ToString(seconds, Pelm::Time::TimeFormat::TwoValuesWithText);
    // Each label is checked by itself, so an unset one does not keep the others from being
    // written.
    for (Engine::UI::Text* label : {_timerOne.get(), _timerTwo.get(), _timerThree.get()})
        if (label) label->SetText(text);
}

}  // namespace Game::UI
