/*
 * Keeps the per-minute demand for one product up to date. Each consuming factory and the active
 * merchant have an object that listens to its source, recomputes its own rate and raises it.
 * ProductConsumption hears these events and writes the new sum into totalExpenses_. Sources are
 * attached through Add and SetActiveMerchant, which both refresh the sum themselves.
 */
#include "game/model/economy/warehouses/ProductConsumption.h"

#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/factories/ProductionCycle.h"
#include "game/model/economy/staff/ActiveFactoryMerchant.h"
#include "game/model/economy/staff/FactoryMerchant.h"

namespace Game {

FactoryConsumption::FactoryConsumption(::Game::Factory& factory, std::int64_t countPerOne)
    : factory_(factory),
      _production(factory.Production()),
      _productionCycle(_production.ProductionCycle()),
      _countPerOne(countPerOne) {
    powerConnection_ = _productionCycle.Power().Changed().Subscribe([this](int, int) { Recompute(); });
    workingConnection_ = _production.StateWodrkingChanged().Subscribe([this](bool) { Recompute(); });
    Recompute();
}

// With a time of 20, a power of 2 and 3 units per product, a working factory uses 60 / 20 x 2 x 3
// = 18 per minute. An idle one counts as 0.
void FactoryConsumption::Recompute() {
    _value = _production.IsWorking() ? 60.0 / _productionCycle.ProductionTime().Value() *
                                           static_cast<double>(_productionCycle.Power().Current().Value()) *
                                           static_cast<double>(_countPerOne)
                                     : 0.0;
    valueChanged_.Raise(_value);
}

MerchantConsumption::MerchantConsumption(ActiveFactoryMerchant& activeMerchant)
    : _activeMerchant(activeMerchant) {
    changedConnection_ =
        activeMerchant.Changed().Subscribe([this](FactoryMerchant* merchant) { Follow(merchant); });
    // Changed reports only later switches, so the merchant already in place is picked up here.
    Follow(activeMerchant.Merchant());
}

// Drops the previous merchant's sales subscription first, so that only the current one can trigger
// a recomputation. A null merchant leaves no subscription and brings the rate to 0.
void MerchantConsumption::Follow(FactoryMerchant* merchant) {
    salesConnection_.Disconnect();
    _merchant = merchant;
    if (_merchant)
        salesConnection_ =
            _merchant->Sales().Current().ValueChanged().Subscribe([this](std::int64_t) { Recompute(); });
    Recompute();
}

// A sales volume of 10 gives 60 / 15 x 10 = 40 per minute.
void MerchantConsumption::Recompute() {
    _value = _merchant
                 ? 60.0 / _productionTime.Value() * static_cast<double>(_merchant->Sales().Current().Value())
                 : 0.0;
    valueChanged_.Raise(_value);
}

void ProductConsumption::Add(::Game::Factory& factory, std::int64_t countPerOne) {
    // Held by pointer because the object's own handlers capture its address, which must stay the
    // same when the vector grows.
    _factories.push_back(std::make_unique<FactoryConsumption>(factory, countPerOne));
    factoryConnections_.emplace_back(
        _factories.back()->ValueChanged().Subscribe([this](double) { Recompute(); }));
    Recompute();
}

void ProductConsumption::SetActiveMerchant(ActiveFactoryMerchant& activeMerchant) {
    _merchantConsumption = std::make_unique<MerchantConsumption>(activeMerchant);
    merchantConnection_ = _merchantConsumption->ValueChanged().Subscribe([this](double) { Recompute(); });
    // The merchant's first rate was computed in its constructor, before anyone listened, so it
    // enters the total here.
    Recompute();
}

void ProductConsumption::Recompute() {
    double sum = 0;
    for (const auto& factory : _factories) sum += factory->Value();
    if (_merchantConsumption) sum += _merchantConsumption->Value();
    totalExpenses_.SetValue(sum);
}

}  // namespace Game
