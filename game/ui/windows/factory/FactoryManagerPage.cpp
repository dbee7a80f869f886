/*
 * Shows the factory's chosen manager, with its level, production bonus and level progress.
 * Subscriptions sit on two levels: an outer one follows which manager is chosen, and inner ones
 * follow the values of that manager and are replaced whenever the choice changes.
 * FactoryManagerPage::Set passes the collection and its active manager down to the displays, which
 * read them on their next enable.
 */
#include "game/ui/windows/factory/FactoryManagerPage.h"

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManager.h"
#include "game/model/economy/staff/FactoryManagerCollection.h"

namespace Game::UI {

std::string BonusPercentText(double bonus) {
    // Two decimals keep a factor's binary noise (1.1 - 1 is not exactly 0.1) out of the text.
    return "+" + Game::ScientificNotationExtension::ToScnString((bonus - 1) * 100, 2) + "%";
}

// --- ActiveFactoryManagerDisplay ---

void ActiveFactoryManagerDisplay::OnEnable() {
    if (!_activeManager) return;  // not bound yet
    Show(_activeManager->Manager());
    // Subscribing after the first Show covers later choices; a choice made while disabled is
    // picked up by that Show.
    activeChanged_ = _activeManager->Changed().Subscribe([this](Game::FactoryManager* manager) { Show(manager); });
}

void ActiveFactoryManagerDisplay::OnDisable() {
    activeChanged_.Disconnect();
    levelChanged_.Disconnect();
    bonusChanged_.Disconnect();
    // The next enable sets this again through Show, so no stale manager is kept while hidden.
    _manager = nullptr;
}

void ActiveFactoryManagerDisplay::Show(Game::FactoryManager* manager) {
    // Both inner subscriptions go before the null check. Otherwise, after a change to no manager,
    // an event from the old one would reach Render with _manager null.
    levelChanged_.Disconnect();
    bonusChanged_.Disconnect();
    _manager = manager;
    if (!manager) return;
    const auto& config = manager->Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* name = _name.get()) name->SetValue(config.Name);
    Render();
    levelChanged_ = manager->Level().ValueChanged().Subscribe([this](int) { Render(); });
    bonusChanged_ = manager->Bonus().ValueChanged().Subscribe([this](double) { Render(); });
}

// Needs a non-null _manager. Show calls it only past its null check, and the events that call it
// are dropped before _manager changes.
void ActiveFactoryManagerDisplay::Render() {
    if (auto* label = _levelDisplay.get())
        label->SetValue(std::to_string(_manager->Level().Value()) + "/" +
                        std::to_string(_manager->Level().MaxValue().Value()));
    if (auto* label = _volumeProductionDisplay.get()) label->SetValue(BonusPercentText(_manager->Bonus().Value()));
}

// --- FactoryManagerProductionDisplay ---

void FactoryManagerProductionDisplay::OnEnable() {
    if (!_activeManager) return;  // not bound yet
    Show(_activeManager->Manager());
    activeChanged_ = _activeManager->Changed().Subscribe([this](Game::FactoryManager* manager) { Show(manager); });
}

void FactoryManagerProductionDisplay::OnDisable() {
    activeChanged_.Disconnect();
    bonusChanged_.Disconnect();
}

void FactoryManagerProductionDisplay::Show(Game::FactoryManager* manager) {
    bonusChanged_.Disconnect();
    if (!manager) return;
    // One lambda does the first draw and later updates, taking the bonus from the event.
    auto render = [this, manager](double bonus) {
        if (auto* label = _currentVolume.get()) label->SetValue(BonusPercentText(bonus));
    };
    render(manager->Bonus().Value());
    // IncreaseBonus is a fraction, while BonusPercentText expects a factor. Adding 1 converts it:
    // 0.05 becomes 1.05 and reads "+5%". It comes from the config, so it is drawn once per
    // manager.
    if (auto* label = _increaseVolume.get()) label->SetValue(BonusPercentText(1 + manager->Config().IncreaseBonus));
    bonusChanged_ = manager->Bonus().ValueChanged().Subscribe(render);
}

// --- FactoryManagerDisplay ---

void FactoryManagerDisplay::Awake() {
    if (auto* button = _openManagersButton.get())
        click_ = button->onClick().Subscribe([this] {
            // Window and collection are checked at press time, so Awake may run before Set; a
            // press before binding does nothing.
            if (auto* window = _managersWindow.get(); window && _managers) window->Open(*_managers);
        });
}

void FactoryManagerDisplay::Set(Game::FactoryManagerCollection& managers) {
    if (auto* display = _activeManagerDisplay.get()) display->SetActiveManager(managers.ActiveManager());
    _managers = &managers;
}

// --- FactoryManagerPage ---

void FactoryManagerPage::Init(ICurrency<int>& gems) {
    if (auto* display = _levelProgressDisplay.get()) display->Init(gems);
}

void FactoryManagerPage::Set(Game::FactoryManagerCollection& managers) {
    _managers = &managers;
    if (auto* display = _managerDisplay.get()) display->Set(managers);
    if (auto* display = _productionDisplay.get()) display->SetActiveManager(managers.ActiveManager());
    // This is where the empty look can be turned on; ShowActive only turns it off.
    if (auto* s = _emptySwitch.get()) s->SetState(managers.ActiveManager().Manager() == nullptr);
}

void FactoryManagerPage::OnEnable() {
    if (!_managers) return;  // not bound yet
    // Repeats the binding on each enable, because the choice may have changed while the page was
    // not subscribed.
    ShowActive(_managers->ActiveManager().Manager());
    activeChanged_ =
        _managers->ActiveManager().Changed().Subscribe([this](Game::FactoryManager* manager) { ShowActive(manager); });
}

void FactoryManagerPage::OnDisable() { activeChanged_.Disconnect(); }

void FactoryManagerPage::ShowActive(Game::FactoryManager* manager) {
    if (!manager) return;
    // The panel must be pointed at the new manager's own level and experience on each change of
    // choice.
    if (auto* display = _levelProgressDisplay.get()) display->Set(manager->Level(), manager->Experience());
    if (auto* s = _emptySwitch.get()) s->SetState(false);
}

}  // namespace Game::UI
