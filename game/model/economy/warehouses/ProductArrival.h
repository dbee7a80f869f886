// How much of a product arrives per minute from the productions that make it,
// and every finished batch of them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Game {

class Production;
class ProductionCycle;

// One production's arrival: 60 / time x volume while it works, else 0.
class ProductionArrival : public virtual Pelm::Common::Values::IValue<double> {
public:
    explicit ProductionArrival(Production& production);
    ProductionArrival(const ProductionArrival&) = delete;
    ProductionArrival& operator=(const ProductionArrival&) = delete;

    // The units of every finished batch.
    Pelm::Event<std::int64_t>& Produced() { return produced_; }
    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return _value; }

    bool Equals(const Production& production) const { return _production == &production; }
    // Stops following the production.
    void Remove();

private:
    void Recompute();

    Pelm::EventSource<std::int64_t> produced_;
    Pelm::EventSource<double> valueChanged_;
    double _value = 0;
    Production* _production;
    ProductionCycle* _productionCycle;
    Pelm::ScopedConnection volumeConnection_;
    Pelm::ScopedConnection timeConnection_;
    Pelm::ScopedConnection workingConnection_;
    Pelm::ScopedConnection producedConnection_;
};

class ProductArrival : public virtual Pelm::Common::Values::IValue<double> {
public:
    explicit ProductArrival(int maximumCountArrival);
    ProductArrival(const ProductArrival&) = delete;
    ProductArrival& operator=(const ProductArrival&) = delete;

    // Re-raised from every production of the product.
    Pelm::Event<std::int64_t>& Produced() { return produced_; }
    // Raised on every recomputation.
    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return _value; }
    int MaximumCountArrival() const { return maximumCountArrival_; }
    int CurrentCountArrival() const { return static_cast<int>(_arrivals.size()); }

    void Add(Production& production);
    void Remove(Production& production);

private:
    struct Entry {
        std::unique_ptr<ProductionArrival> arrival;
        Pelm::ScopedConnection value;
        Pelm::ScopedConnection produced;
    };
    void Recompute();

    Pelm::EventSource<std::int64_t> produced_;
    Pelm::EventSource<double> valueChanged_;
    double _value = 0;
    int maximumCountArrival_;
    std::vector<Entry> _arrivals;
};

}  // namespace Game
