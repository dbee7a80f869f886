/*
 * Draws the parts of the manager page from one ActiveExpeditionManager and passes clicks back to
 * it. Init stores the slot and runs OnInit, where the clicks are wired; OnEnable draws through
 * Show and subscribes to Changed, and OnDisable drops that subscription. A click changes the model
 * first, then the display redraws from the model and asks for a save.
 */
#include "game/ui/windows/expedition/ExpeditionManagerDisplays.h"

#include <string>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/saving/SavingGame.h"

namespace Game::UI::Windows {

namespace {

void Save() {
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

}  // namespace

void ExpeditionManagerPart::Init(Game::ActiveExpeditionManager& activeManager) {
    _activeManager = &activeManager;
    OnInit();
    if (isActiveAndEnabled()) {
        // An enable that came before the binding returned early and subscribed to nothing, so it
        // is replayed here. Both calls are virtual: a derived part drops and renews its own
        // subscriptions too. An inactive part waits for its next enable.
        OnDisable();
        OnEnable();
    }
}

void ExpeditionManagerPart::OnEnable() {
    if (_activeManager == nullptr) return;  // not bound yet
    // Drawn before subscribing because the manager may have changed while the part was hidden and
    // not listening.
    Show();
    changed_ = _activeManager->Changed().Subscribe([this](Game::ExpeditionManager*) { Show(); });
}

// ---- the chosen manager ----

void ActiveExpeditionManagerDisplay::OnInit() {
    // The countdown belongs to the slot, not to the manager in it, so it is bound once here and
    // Show need not bind it again when the manager changes.
    if (auto* display = _progressTimerDisplay.get())
        display->SetProgressTimer(_activeManager->ExecutionTimer());
    if (auto* button = _changeWorkingButton.get())
        if (auto* press = button->Button()) click_ = press->onClick().Subscribe([this] { ChangeWorking(); });
}

void ActiveExpeditionManagerDisplay::OnEnable() {
    ExpeditionManagerPart::OnEnable();
    // Show draws the manager but not the pause state, which is read from the slot separately, here
    // and after a click.
    ShowWorking();
}

void ActiveExpeditionManagerDisplay::OnDisable() {
    ExpeditionManagerPart::OnDisable();
    volumeChanged_.Disconnect();
}

void ActiveExpeditionManagerDisplay::Show() {
    // Dropped before the null check: when the slot becomes empty, the display must not go on
    // listening to the volume of the manager that left. The labels keep their last content in that
    // case.
    volumeChanged_.Disconnect();
    // Kept for ShowVolume, which later volume changes call without going through Show.
    _manager = Manager();
    if (_manager == nullptr) return;
    const auto& config = _manager->Config();
    if (auto* image = _icon.get()) image->SetSprite(config.Icon);
    if (auto* label = _name.get()) label->SetValue(config.Name);
    if (auto* label = _executionTime.get())
        label->SetValue(ScientificNotationExtension::ToScnString(config.ExecutionTime));
    ShowVolume();
    // The volume page beside it changes the volume: the slot shows the new one at once.
    volumeChanged_ = _manager->InvestmentVolume().Changed().Subscribe(
        [this](std::int64_t, std::int64_t, std::int64_t) { ShowVolume(); });
}

void ActiveExpeditionManagerDisplay::ShowVolume() {
    if (_manager == nullptr) return;
    if (auto* label = _investmentVolume.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_manager->InvestmentVolume().Value()));
}

void ActiveExpeditionManagerDisplay::ShowWorking() {
    if (_activeManager == nullptr) return;
    const bool paused = !_activeManager->IsWorking();
    if (auto* state = _workingSwitch.get()) state->SetState(paused);
    if (auto* button = _changeWorkingButton.get()) button->SetState(paused);
}

void ActiveExpeditionManagerDisplay::ChangeWorking() {
    if (_activeManager == nullptr) return;
    // The new state is the opposite of what the slot reports now, not of what the switch displays,
    // so the two cannot drift apart over several clicks.
    _activeManager->SetWorking(!_activeManager->IsWorking());
    ShowWorking();
    Save();
}

// ---- the slot ----

void ExpeditionManagerDisplay::OnInit() {
    // The nested display is bound to the same slot from here, so whoever sets up the page needs to
    // call Init only on this outer one.
    if (auto* display = _activeManagerDisplay.get()) display->Init(*_activeManager);
    if (auto* button = _openManagersButton.get())
        click_ = button->onClick().Subscribe([this] {
            if (auto* window = _managersWindow.get()) window->Open();
        });
    // Init reaches Show by itself only when this object is active. The extra call sets the empty
    // switch for an inactive one as well.
    Show();
}

void ExpeditionManagerDisplay::Show() {
    if (auto* state = _emptySwitch.get()) state->SetState(Manager() == nullptr);
}

// ---- the priority mode ----

void ExpeditionManagerInvestmentPriorityDisplay::OnInit() {
    if (auto* button = _changePriorityButton.get())
        click_ = button->onClick().Subscribe([this] { ChangePriority(); });
}

void ExpeditionManagerInvestmentPriorityDisplay::Show() {
    Game::ExpeditionManager* manager = Manager();
    if (manager == nullptr) return;
    if (auto* state = _priorityAvailableSwitch.get()) state->SetState(manager->Config().IsPriorityChange);
    if (auto* state = _prioritySwitch.get()) state->SetState(manager->IsStandartPriority());
}

void ExpeditionManagerInvestmentPriorityDisplay::ChangePriority() {
    Game::ExpeditionManager* manager = Manager();
    if (manager == nullptr) return;
    // The result is not checked: the switch is set from the mode the manager reports afterwards,
    // so a refused change leaves it as it was.
    manager->TryChangePriority();
    if (auto* state = _prioritySwitch.get()) state->SetState(manager->IsStandartPriority());
    Save();
}

// ---- the investment volume ----

void ExpeditionManagerInvestmentVolumeDisplay::OnInit() {
    if (auto* button = _addButton.get()) addClick_ = button->onClick().Subscribe([this] { Add(); });
    if (auto* button = _subButton.get()) subClick_ = button->onClick().Subscribe([this] { Sub(); });
}

// Units per press. With the selector at 10, one press of add asks for 10 more; with no selector in
// the scene it asks for 1.
int ExpeditionManagerInvestmentVolumeDisplay::Step() const {
    auto* multiplier = _multiplier.get();
    return multiplier ? multiplier->Value() : 1;
}

void ExpeditionManagerInvestmentVolumeDisplay::Add() {
    Game::ExpeditionManager* manager = Manager();
    if (manager == nullptr) return;
    manager->InvestmentVolume().Add(Step());
    // This display does not subscribe to the volume, so it has to redraw after its own change. The
    // slot's label follows through its subscription.
    ShowVolume();
    Save();
}

void ExpeditionManagerInvestmentVolumeDisplay::Sub() {
    Game::ExpeditionManager* manager = Manager();
    if (manager == nullptr) return;
    manager->InvestmentVolume().Sub(Step());
    ShowVolume();
    Save();
}

void ExpeditionManagerInvestmentVolumeDisplay::Show() {
    Game::ExpeditionManager* manager = Manager();
    if (manager == nullptr) return;
    if (auto* label = _executionTime.get()) label->SetValue(std::to_string(manager->Config().ExecutionTime));
    ShowVolume();
}

// Writes the current volume and the manager's maximum with a slash between them. Reads the manager
// anew on each call, so it suits both Show and the step buttons.
void ExpeditionManagerInvestmentVolumeDisplay::ShowVolume() {
    Game::ExpeditionManager* manager = Manager();
    if (manager == nullptr) return;
    const auto& volume = manager->InvestmentVolume();
    if (auto* label = _volume.get())
        label->SetValue(ScientificNotationExtension::ToScnString(volume.Value()) + "/" +
                        ScientificNotationExtension::ToScnString(volume.Maximum()));
}

}  // namespace Game::UI::Windows
