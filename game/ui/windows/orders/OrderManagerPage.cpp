/*
 * Passes a factory's manager collection down from the page to the slot, volume and level displays,
 * which then keep themselves current through events. Subscriptions come in two layers: one on the
 * active manager slot, which reports a change of manager, and inner ones on that manager's level,
 * volume or experience, which are retaken when the manager changes. The parts keep plain pointers
 * that are moved inside Rebind, so an enabled part never listens to one object while pointing at
 * another. Buttons subscribed in Awake read the current pointer at click time and need no
 * rebinding.
 */
#include "game/ui/windows/orders/OrderManagerPage.h"

#include <algorithm>
#include <string>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/orders/ActiveOrderManager.h"
#include "game/model/economy/orders/OrderManager.h"
#include "game/model/economy/orders/OrderManagerCollection.h"
#include "game/model/saving/SavingGame.h"
#include "game/ui/windows/orders/OrderManagersWindow.h"

namespace Game::UI::Windows {

namespace {

// Runs the binding between a disable and an enable when the component is shown, so it follows the new binding only.
template <class Component, class Bind>
void Rebind(Component& component, Bind bind) {
    // The two handlers are called as plain methods, so the component is not really switched off. A
    // hidden one just gets its new pointers and subscribes at its next OnEnable.
    const bool shown = component.isActiveAndEnabled();
    if (shown) component.OnDisable();
    bind();
    if (shown) component.OnEnable();
}

// Level 3 with a maximum of 10 reads "3/10".
std::string LevelText(Game::OrderManager& manager) {
    return std::to_string(manager.Level().Value()) + "/" + std::to_string(manager.Level().MaxValue().Value());
}

}  // namespace

// ---- the hired manager ----

void OrderManagerInfoDisplay::Awake() {
    if (auto* button = _changeWorkingButton.get())
        if (auto* press = button->Button()) click_ = press->onClick().Subscribe([this] { ChangeWorking(); });
}

// The countdown's timer belongs to the slot, not to the manager in it, so it is handed over even
// while the slot is empty and need not be set again when the manager changes.
void OrderManagerInfoDisplay::Set(Game::ActiveOrderManager& activeManager) {
    Rebind(*this, [&] {
        _activeOrderManager = &activeManager;
        if (auto* display = _progressTimerDisplay.get()) display->SetProgressTimer(activeManager.ExecutionTimer());
    });
}

void OrderManagerInfoDisplay::OnEnable() {
    if (_activeOrderManager == nullptr || _activeOrderManager->Manager() == nullptr) return;
    Show(_activeOrderManager->Manager());
    ShowWorking();
    changed_ = _activeOrderManager->Changed().Subscribe([this](Game::OrderManager* manager) { Show(manager); });
}

void OrderManagerInfoDisplay::OnDisable() {
    changed_.Disconnect();
    levelChanged_.Disconnect();
    volumeChanged_.Disconnect();
    // Cleared after the level and volume subscriptions are gone, because their handlers use this
    // pointer without a check.
    _orderManager = nullptr;
}

// Drops the former manager's subscriptions before the pointer moves, so its later changes cannot
// redraw this display. With null it stops there: nothing is followed and the last texts stay as
// they were.
void OrderManagerInfoDisplay::Show(Game::OrderManager* manager) {
    levelChanged_.Disconnect();
    volumeChanged_.Disconnect();
    _orderManager = manager;
    if (manager == nullptr) return;
    const auto& config = manager->Config();
    if (auto* image = _icon.get()) image->SetSprite(config.Icon);
    if (auto* label = _name.get()) label->SetValue(config.Name);
    ShowLevel();
    ShowVolume();
    // The value that comes with the event is ignored, since the text also needs the maximum and is
    // built again from the manager.
    levelChanged_ = manager->Level().ValueChanged().Subscribe([this](int) { ShowLevel(); });
    volumeChanged_ = manager->Volume().ValueChanged().Subscribe([this](std::int64_t) { ShowVolume(); });
}

void OrderManagerInfoDisplay::ShowLevel() {
    if (auto* label = _level.get()) label->SetValue(LevelText(*_orderManager));
}

void OrderManagerInfoDisplay::ShowVolume() {
    if (auto* label = _productVolume.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_orderManager->Volume().Value()));
}

void OrderManagerInfoDisplay::ShowWorking() {
    if (auto* button = _changeWorkingButton.get()) button->SetState(!_activeOrderManager->IsWorking());
}

void OrderManagerInfoDisplay::ChangeWorking() {
    if (_activeOrderManager == nullptr) return;
    _activeOrderManager->SetWorking(!_activeOrderManager->IsWorking());
    // The subscription to the slot covers a change of manager and redraws just the manager's
    // details, so the switch is refreshed by hand.
    ShowWorking();
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

// ---- the slot ----

void ActiveOrderManagerDisplay::Awake() {
    if (auto* button = _openManagersButton.get())
        click_ = button->onClick().Subscribe([this] {
            // Looks up the collection at click time, so one subscription serves whichever factory
            // was set last; before the first Set a click does nothing.
            if (auto* window = _managersWindow.get(); window && _managers) window->Open(*_managers);
        });
}

void ActiveOrderManagerDisplay::Set(Game::OrderManagerCollection& managers) {
    if (auto* display = _managerInfoDisplay.get()) display->Set(managers.ActiveManager());
    Rebind(*this, [&] {
        _managers = &managers;
        _activeManager = &managers.ActiveManager();
    });
    // Rebind skips OnEnable for a hidden slot, so the empty look is brought up to date here as
    // well.
    ShowEmpty();
}

void ActiveOrderManagerDisplay::OnEnable() {
    if (_activeManager == nullptr) return;
    ShowEmpty();
    changed_ = _activeManager->Changed().Subscribe([this](Game::OrderManager*) { ShowEmpty(); });
}

// Needs the slot pointer: Set assigns it first, and OnEnable returns before calling or subscribing
// if it is null.
void ActiveOrderManagerDisplay::ShowEmpty() {
    if (auto* state = _emptySwitch.get()) state->SetState(_activeManager->Manager() == nullptr);
}

// ---- the volume ----

void OrderManagerInvestmentVolumeDisplay::Set(Game::ActiveOrderManager& activeManager) {
    Rebind(*this, [&] { _activeOrderManager = &activeManager; });
}

void OrderManagerInvestmentVolumeDisplay::OnEnable() {
    if (_activeOrderManager == nullptr || _activeOrderManager->Manager() == nullptr) return;
    Show(_activeOrderManager->Manager());
    changed_ = _activeOrderManager->Changed().Subscribe([this](Game::OrderManager* manager) { Show(manager); });
}

void OrderManagerInvestmentVolumeDisplay::OnDisable() {
    changed_.Disconnect();
    volumeChanged_.Disconnect();
    _manager = nullptr;
}

// The increase per level and the execution time come from the manager's config, so they are
// written once for each manager shown. The current volume is the one figure that gets its own
// subscription.
void OrderManagerInvestmentVolumeDisplay::Show(Game::OrderManager* manager) {
    volumeChanged_.Disconnect();
    _manager = manager;
    if (manager == nullptr) return;
    const auto& config = manager->Config();
    if (auto* label = _increaseVolume.get())
        label->SetValue(ScientificNotationExtension::ToScnString(config.IncreaseVolume));
    if (auto* label = _executionTime.get()) label->SetValue(config.ExecutionTime);
    ShowVolume();
    volumeChanged_ = manager->Volume().ValueChanged().Subscribe([this](std::int64_t) { ShowVolume(); });
}

void OrderManagerInvestmentVolumeDisplay::ShowVolume() {
    if (auto* label = _currentVolume.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_manager->Volume().Value()));
}

// ---- the level ----

void OrderManagerLevelDisplay::Init(Game::ICurrency<int>& gems) {
    if (auto* button = _buyExperienceButton.get()) button->Init(gems).SetPrice(_price);
    if (auto* label = _getExperieceneForGems.get()) label->SetValue(_experiencePercentage);
}

void OrderManagerLevelDisplay::Set(Game::OrderManager& manager) {
    Rebind(*this, [&] { _orderManager = &manager; });
    // An enabled display was already rendered by OnEnable inside Rebind; this call serves a hidden
    // one, which would otherwise keep the former manager's texts.
    Render();
}

void OrderManagerLevelDisplay::OnEnable() {
    if (_orderManager == nullptr) return;  // no manager hired yet
    Render();
    levelChanged_ = _orderManager->Level().ValueChanged().Subscribe([this](int) { OnLevelChanged(); });
    experienceChanged_ = _orderManager->Experience().Changed().Subscribe(
        [this](double current, double target) { OnExperienceChanged(current, target); });
    // The button has taken the gems already.
    if (auto* button = _buyExperienceButton.get())
        purchased_ = button->Purchased().Subscribe([this] {
            // Pays the amount worked out at the last OnLevelChanged, which is the figure on the
            // label. The manager is read at purchase time.
            if (_orderManager) _orderManager->Experience().Add(_rewardExperiencePoints);
        });
}

void OrderManagerLevelDisplay::OnDisable() {
    levelChanged_.Disconnect();
    experienceChanged_.Disconnect();
    purchased_.Disconnect();
}

// Reads the manager without a check, so callers make sure that one is set.
void OrderManagerLevelDisplay::Render() {
    OnLevelChanged();
    Game::Experience& experience = _orderManager->Experience();
    OnExperienceChanged(experience.Current().Value(), experience.Target().Value());
}

// Whole-number division, as the share is defined: 10 gives a tenth, 30 a third.
int OrderManagerLevelDisplay::Percentage() const { return std::clamp(_experiencePercentage, 1, 100); }

void OrderManagerLevelDisplay::OnLevelChanged() {
    if (auto* label = _level.get()) label->SetValue(LevelText(*_orderManager));
    if (auto* state = _activityBuyExperienceButtonSwitch.get()) state->SetState(!_orderManager->Level().IsMax());
    // With a target of 500, 10 percent divides by 10 and gives 50, while 30 percent divides by 3
    // and gives about 166.7. From 51 percent up the divisor is 1, so the whole target is paid. The
    // clamp keeps the divisor between 1 and 100: a percentage of 0 would divide by zero, and one
    // above 100 would make the divisor 0.
    _rewardExperiencePoints =
        _orderManager->Experience().Target().Value() / static_cast<double>(100 / Percentage());
    if (auto* label = _rewardExperiencePointsDisplay.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_rewardExperiencePoints, 0));
}

void OrderManagerLevelDisplay::OnExperienceChanged(double current, double target) {
    if (auto* label = _experience.get())
        label->SetValue(ScientificNotationExtension::ToScnString(current, 0) + "/" +
                        ScientificNotationExtension::ToScnString(target, 0));
}

// ---- the page ----

void OrderManagerPage::Init(Game::ICurrency<int>& gems) {
    if (auto* display = _orderManagerLevelDisplay.get()) display->Init(gems);
}

// If the page is enabled, Rebind runs OnEnable, which passes the hired manager on to the level
// display. A hidden page does that at its next OnEnable, while the slot and the volume display are
// bound at once.
void OrderManagerPage::SetManagers(Game::OrderManagerCollection& managers) {
    Rebind(*this, [&] { _activeOrderManager = &managers.ActiveManager(); });
    if (auto* display = _activeOrderManagerDisplay.get()) display->Set(managers);
    if (auto* display = _investmentVolumeDisplay.get()) display->Set(managers.ActiveManager());
}

void OrderManagerPage::OnEnable() {
    if (_activeOrderManager == nullptr) return;
    ShowLevel(_activeOrderManager->Manager());
    changed_ = _activeOrderManager->Changed().Subscribe([this](Game::OrderManager* manager) { ShowLevel(manager); });
}

void OrderManagerPage::ShowLevel(Game::OrderManager* manager) {
    // With no manager hired the level display keeps its last binding.
    if (manager == nullptr) return;
    if (auto* display = _orderManagerLevelDisplay.get()) display->Set(*manager);
}

}  // namespace Game::UI::Windows
