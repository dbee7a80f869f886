/*
 * Follows the bound factory's busy state and, while it is busy, its production timer and the
 * figures of its product. Timer ticks set the arc's angle, changes in arrival or expenses recolour
 * the arc, and changes of the full state recolour the disc. Init has to come before OnEnable,
 * which subscribes to nothing without a factory.
 */
#include "game/ui/world/FactoryProductionProgressDisplay.h"

#include "framework/time/ProgressTimer.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/factories/ProductionCycle.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

void FactoryProductionProgressDisplay::Init(Factory& factory) {
    _factory = &factory;
    if (auto* renderer = _renderer.get()) renderer->SetColor(_normal);
}

void FactoryProductionProgressDisplay::OnEnable() {
    if (_factory == nullptr) return;  // not bound yet
    busy_ = _factory->StateBusyChanged().Subscribe([this](bool busy) {
        if (busy)
            StartFollowing();
        else
            StopFollowing();
    });
    // Picks up a factory that is already busy when the display is enabled. StartFollowing drops
    // the earlier subscriptions first, so running it twice still leaves one set.
    if (_factory->IsBusy()) StartFollowing();
}

void FactoryProductionProgressDisplay::OnDisable() {
    busy_.Disconnect();
    StopFollowing();
}

void FactoryProductionProgressDisplay::StartFollowing() {
    StopFollowing();
    Pelm::Time::Timer::ProgressTimer& timer = _factory->Production().ProductionCycle().Timer();
    WarehouseProduct& product = _factory->WarehouseProduct();
    _progressTimer = &timer;
    _warehouseProduct = &product;
    // The angle is the share of time left: 15 left of a target of 60 gives 90 degrees.
    tick_ = timer.Tick().Subscribe([this](double left) {
        const double target = _progressTimer->TargetTime();
        // A cycle of no length shows full, as the timer's own progress does.
        SetAngle(target > 0 ? static_cast<float>(left / target * 360) : 360.0f);
    });
    stopped_ = timer.Stopped().Subscribe([this] { SetAngle(360); });
    arrival_ = product.Arrival().ValueChanged().Subscribe([this](double) { ApplyBalanceColor(); });
    expenses_ =
        product.Consumption().TotalExpenses().ValueChanged().Subscribe([this](double) { ApplyBalanceColor(); });
    full_ = product.FullStateChanged().Subscribe([this](bool) { ApplyBackgroundColor(); });
    // Colours both sprites from the present values, without waiting for a change.
    ApplyBalanceColor();
    ApplyBackgroundColor();
}

// Disconnects before clearing the pointers, because the tick handler uses _progressTimer without a
// null check. The angle and colours stay as last set.
void FactoryProductionProgressDisplay::StopFollowing() {
    tick_.Disconnect();
    stopped_.Disconnect();
    arrival_.Disconnect();
    expenses_.Disconnect();
    full_.Disconnect();
    _progressTimer = nullptr;
    _warehouseProduct = nullptr;
}

void FactoryProductionProgressDisplay::SetAngle(float degrees) {
    if (auto* renderer = _renderer.get()) renderer->SetFloat(ArcProperty, degrees);
}

void FactoryProductionProgressDisplay::ApplyBalanceColor() {
    auto* renderer = _renderer.get();
    if (!renderer || !_warehouseProduct) return;
    // Equality counts as enough: an arrival of 5 against expenses of 5 keeps the normal colour.
    const bool enough =
        _warehouseProduct->Arrival().Value() >= _warehouseProduct->Consumption().TotalExpenses().Value();
    renderer->SetColor(enough ? _normal : _notEnough);
}

void FactoryProductionProgressDisplay::ApplyBackgroundColor() {
    auto* background = _backgroundRenderer.get();
    if (!background || !_warehouseProduct) return;
    background->SetColor(_warehouseProduct->IsFull() ? _fullWarehouseColor : _freeWarehouseColor);
}

}  // namespace Game
