/*
 * Connects a factory's production and reserve stock to three displays. SetFactory hands model
 * references down, and each display keeps a plain pointer to its part. On enable a display draws
 * once and subscribes to changes; on disable it drops those subscriptions. A press goes to the
 * model, and the labels follow from the model's change event instead of being written by the
 * press. Binding has to come before enabling, because an enable without a model returns before it
 * subscribes.
 */
#include "game/ui/windows/factory/FactoryManagementPage.h"

#include <string>

#include "framework/values/ScientificNotationExtension.h"
#include "framework/values/VariableVolume.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/saving/SavingGame.h"

namespace {
// With no SavingGame instance the request is skipped, and the press that led here still takes
// effect.
void RequestSave() {
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}
}  // namespace

namespace Game {

// Keeps an address inside the production's cycle, so the production must outlive its use here.
// Nothing is drawn until OnEnable.
void ManagementProduction::SetProduction(Game::Production& production) {
    _productionPower = &production.ProductionCycle().Power();
}

// False means nothing is bound. True means the step was passed on, even if the value was already
// at its limit and did not move.
bool ManagementProduction::Step(bool add, int step) {
    if (!_productionPower) return false;
    if (add)
        _productionPower->Add(step);
    else
        _productionPower->Sub(step);
    return true;
}

void ManagementProduction::OnEnable() {
    if (!_productionPower) return;  // not bound yet
    Render();
    // The handler ignores the event's numbers and reads current and maximum afresh, so both labels
    // always come from the same moment.
    changed_ = _productionPower->Changed().Subscribe([this](int, int) { Render(); });
}

void ManagementProduction::OnDisable() { changed_.Disconnect(); }

void ManagementProduction::Render() {
    if (auto* label = _maximumProductionCapacity.get()) label->SetValue(_productionPower->Maximum().Value());
    if (auto* label = _currentProductionCapacity.get()) label->SetValue(_productionPower->Current().Value());
}

}  // namespace Game

namespace Game::UI {

using Game::ScientificNotationExtension;

// --- FactoryStateProduction ---

void FactoryStateProduction::Awake() {
    // The click subscription is made once and OnDisable leaves it alone, unlike the model
    // subscriptions.
    if (auto* s = _buttonSwitch.get(); s && s->Button())
        click_ = s->Button()->onClick().Subscribe([this] { ChangeState(); });
}

void FactoryStateProduction::SetProduction(Game::Production& production) {
    _production = &production;
    _productionCycle = &production.ProductionCycle();
    if (auto* icon = _icon.get()) icon->SetSprite(production.Product().Config().Icon);
}

void FactoryStateProduction::ChangeState() {
    if (!_production) return;
    // The state changes before the save is requested, so the save can include it. The switch
    // itself is moved by the model's event.
    _production->ChangeStateWorking();
    RequestSave();
}

void FactoryStateProduction::OnEnable() {
    if (!_production) return;  // not bound yet
    if (auto* s = _buttonSwitch.get()) s->SetState(_production->IsWorking());
    RenderCapacity();
    workingChanged_ = _production->StateWodrkingChanged().Subscribe([this](bool working) {
        if (auto* s = _buttonSwitch.get()) s->SetState(working);
    });
    // Steps made in ManagementProduction arrive here too, since SetFactory gives both displays the
    // same production.
    capacityChanged_ = _productionCycle->Power().Changed().Subscribe([this](int, int) { RenderCapacity(); });
}

void FactoryStateProduction::OnDisable() {
    workingChanged_.Disconnect();
    capacityChanged_.Disconnect();
}

void FactoryStateProduction::RenderCapacity() {
    Game::ProductionCapacity& power = _productionCycle->Power();
    // A current value of 3 with a maximum of 5 reads "3/5".
    if (auto* label = _productionCapacity.get())
        label->SetValue(std::to_string(power.Current().Value()) + "/" + std::to_string(power.Maximum().Value()));
}

// --- FactoryReserveStockDisplay ---

void FactoryReserveStockDisplay::Set(Game::VariableVolume& reserveStock) { _reserveStock = &reserveStock; }

// Same contract as the capacity step: false only when no stock is bound.
bool FactoryReserveStockDisplay::Step(bool add, int step) {
    if (!_reserveStock) return false;
    if (add)
        _reserveStock->Add(step);
    else
        _reserveStock->Sub(step);
    return true;
}

void FactoryReserveStockDisplay::OnEnable() {
    if (!_reserveStock) return;  // not bound yet
    Render();
    changed_ = _reserveStock->Changed().Subscribe([this](std::int64_t, std::int64_t, std::int64_t) { Render(); });
}

void FactoryReserveStockDisplay::OnDisable() { changed_.Disconnect(); }

void FactoryReserveStockDisplay::Render() {
    if (auto* label = _volume.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_reserveStock->Value()) + "/" +
                        ScientificNotationExtension::ToScnString(_reserveStock->Maximum()));
}

// --- FactoryManagementPage ---

void FactoryManagementPage::SetFactory(Game::Factory& factory) {
    // Each part is optional; a missing one is skipped and the others are still bound.
    if (auto* part = _stateProduction.get()) part->SetProduction(factory.Production());
    if (auto* part = _managementProduction.get()) part->SetProduction(factory.Production());
    if (auto* part = _reserveStockDisplay.get()) part->Set(factory.WarehouseProduct().ReserveStock());
}

}  // namespace Game::UI
