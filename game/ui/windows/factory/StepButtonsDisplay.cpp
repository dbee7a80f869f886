/*
 * Turns a press into one Step call of the size the multiplier shows at that moment. A save is
 * requested only when Step reports that a bound value was moved.
 */
#include "game/ui/windows/factory/StepButtonsDisplay.h"

#include "game/model/saving/SavingGame.h"

namespace Game::UI {

void StepButtonsDisplay::Awake() {
    if (auto* b = _addButton.get()) addClick_ = b->onClick().Subscribe([this] { Change(true); });
    if (auto* b = _subButton.get()) subClick_ = b->onClick().Subscribe([this] { Change(false); });
}

void StepButtonsDisplay::Change(bool add) {
    auto* multiplier = _multiplier.get();
    if (!multiplier || !Step(add, multiplier->Value())) return;
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

}  // namespace Game::UI
