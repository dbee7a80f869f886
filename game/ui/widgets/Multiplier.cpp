/*
 * Holds the selected step with its index and announces a new step through one event. SetIndex and
 * Next both write _index before SetValue raises that event, so a listener that reads Index sees
 * the new position. An empty step list leaves both fields as they are.
 */
#include "game/ui/widgets/Multiplier.h"

#include "engine/scene/GameObject.h"
#include "game/model/saving/SavingGame.h"

namespace Pelm::UI::Multipliers {

void Multiplier::SetValue(int value) {
    _value = value;
    valueChanged_.Raise(value);
}

void Multiplier::SetIndex(int index) {
    const std::vector<int>& steps = Steps();
    if (steps.empty()) return;
    const int last = static_cast<int>(steps.size()) - 1;
    if (index > last) index = last;
    if (index < 0) index = 0;
    if (index == _index) return;
    _index = index;
    SetValue(steps[static_cast<std::size_t>(index)]);
}

void Multiplier::Next() {
    const std::vector<int>& steps = Steps();
    if (steps.empty()) return;
    int index = _index + 1;
    // With seven steps, index 6 becomes 7 and wraps to 0. AssignIndex stores unchecked, so a
    // negative result is caught as well.
    if (index >= static_cast<int>(steps.size()) || index < 0) index = 0;
    _index = index;
    // The transmitter stores the index on ValueChanged, so it is in the
    // settings before the requested save is written.
    SetValue(steps[static_cast<std::size_t>(index)]);
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

void Multiplier::Awake() {
    if (!_button) _button = GetComponent<Engine::UI::Button>();
    if (auto* button = _button.get()) click_ = button->onClick().Subscribe([this] { Next(); });
}

}  // namespace Pelm::UI::Multipliers
