/*
 * Connects the island's prestige model to the window. Init finds the model, hands the two boosters
 * to their displays and wires the button; OnEnable paints the progress and the button and follows
 * their changes until OnDisable. CanReceive is the one test behind both the button's state and the
 * click, so the two cannot disagree.
 */
#include "game/ui/windows/prestige/PrestigeWindow.h"

#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI {

void PrestigeWindow::Init() {
    _gameInfo = Game::GameInfo::Instance();
    // Without a model _prestige stays null, which turns OnEnable into a no-op and makes CanReceive
    // false.
    if (!_gameInfo || !_gameInfo->Island()) return;
    _prestige = &_gameInfo->Island()->Prestige();
    if (auto* display = _currentPrestige.get()) display->Init(_prestige->CurrentPrestige());
    if (auto* display = _accumulatedPrestige.get()) display->Init(_prestige->AccumulatedPrestige());
    if (auto* button = _buttonSwitch.get(); button && button->Button())
        click_ = button->Button()->onClick().Subscribe([this] { ReceivePrestige(); });
}

bool PrestigeWindow::CanReceive() const {
    // Strictly below: current 2 against accumulated 5 can be taken, 5 against 5 cannot.
    return _prestige &&
           _prestige->CurrentPrestige().Level().Value() < _prestige->AccumulatedPrestige().Level().Value();
}

void PrestigeWindow::ReceivePrestige() {
    // As the button shows it: a level above the accumulated one has nothing to take.
    if (!CanReceive()) return;
    if (auto* window = _islandProgressWindow.get()) window->Open();
}

void PrestigeWindow::OnEnable() {
    if (!_prestige) return;
    Game::LongProgressValue& progress = _prestige->Progress();
    RenderProgress(progress.Current().Value(), progress.Target().Value());
    RenderButton();
    progress_ = progress.Changed().Subscribe(
        [this](std::int64_t current, std::int64_t target) { RenderProgress(current, target); });
    // Either level can change the outcome of CanReceive, so the button follows both.
    current_ = _prestige->CurrentPrestige().Level().ValueChanged().Subscribe([this](int) { RenderButton(); });
    accumulated_ = _prestige->AccumulatedPrestige().Level().ValueChanged().Subscribe([this](int) { RenderButton(); });
}

void PrestigeWindow::OnDisable() {
    progress_.Disconnect();
    current_.Disconnect();
    accumulated_.Disconnect();
}

void PrestigeWindow::RenderButton() {
    if (auto* button = _buttonSwitch.get()) button->SetState(CanReceive());
}

void PrestigeWindow::RenderProgress(std::int64_t current, std::int64_t target) {
    if (auto* display = _progressPrestigeDisplay.get())
        display->SetValues(static_cast<double>(current), static_cast<double>(target));
}

}  // namespace Game::UI
