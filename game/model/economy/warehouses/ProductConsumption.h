// How much of a product its consumers take away per minute: the factories
// that use it as an ingredient and the merchant that sells it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/IValue.h"

namespace Game {

class Factory;
class FactoryMerchant;
class ActiveFactoryMerchant;
class Production;
class ProductionCycle;

// One consuming factory and one ingredient: 60 / time x power x count per unit while it works.
class FactoryConsumption : public virtual Pelm::Common::Values::IValue<double> {
public:
    FactoryConsumption(::Game::Factory& factory, std::int64_t countPerOne);
    FactoryConsumption(const FactoryConsumption&) = delete;
    FactoryConsumption& operator=(const FactoryConsumption&) = delete;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return _value; }
    ::Game::Factory& Factory() const { return factory_; }

private:
    void Recompute();

    Pelm::EventSource<double> valueChanged_;
    double _value = 0;
    ::Game::Factory& factory_;
    Production& _production;
    ProductionCycle& _productionCycle;
    std::int64_t _countPerOne;
    Pelm::ScopedConnection powerConnection_;
    Pelm::ScopedConnection workingConnection_;
};

// The merchant of the product's own factory: 60 / 15 x its sales volume. The
// period is a fixed 15 s, not the merchant's own execution time.
class MerchantConsumption : public virtual Pelm::Common::Values::IValue<double> {
public:
    explicit MerchantConsumption(ActiveFactoryMerchant& activeMerchant);
    MerchantConsumption(const MerchantConsumption&) = delete;
    MerchantConsumption& operator=(const MerchantConsumption&) = delete;

    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return _value; }

private:
    void Follow(FactoryMerchant* merchant);
    void Recompute();

    Pelm::EventSource<double> valueChanged_;
    double _value = 0;
    DoubleValue _productionTime{15};
    ActiveFactoryMerchant& _activeMerchant;
    FactoryMerchant* _merchant = nullptr;
    Pelm::ScopedConnection changedConnection_;
    Pelm::ScopedConnection salesConnection_;
};

class ProductConsumption {
public:
    ProductConsumption() = default;
    ProductConsumption(const ProductConsumption&) = delete;
    ProductConsumption& operator=(const ProductConsumption&) = delete;

    // Set, and raised, on every recomputation.
    DoubleValue& TotalExpenses() { return totalExpenses_; }
    // Nothing sets or reads it.
    DoubleValue& MerchantExpenses() { return merchantExpenses_; }

    void Add(::Game::Factory& factory, std::int64_t countPerOne);
    void SetActiveMerchant(ActiveFactoryMerchant& activeMerchant);

private:
    void Recompute();

    DoubleValue totalExpenses_{0};
    DoubleValue merchantExpenses_{0};
    std::vector<std::unique_ptr<FactoryConsumption>> _factories;
    std::vector<Pelm::ScopedConnection> factoryConnections_;
    std::unique_ptr<MerchantConsumption> _merchantConsumption;
    Pelm::ScopedConnection merchantConnection_;
};

}  // namespace Game
