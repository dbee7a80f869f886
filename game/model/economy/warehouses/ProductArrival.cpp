/*
 * Turns batch time and volume into units per minute and adds them up for one product. A change in
 * a production makes its ProductionArrival recompute and raise its value, which makes the owning
 * ProductArrival sum all entries again. Finished batches travel beside this path, passed on
 * through produced_ without touching the rate.
 */
#include "game/model/economy/warehouses/ProductArrival.h"

#include <algorithm>

#include "game/model/economy/factories/Production.h"
#include "game/model/economy/factories/ProductionCycle.h"

namespace Game {

ProductionArrival::ProductionArrival(Production& production)
    : _production(&production), _productionCycle(&production.ProductionCycle()) {
    volumeConnection_ =
        _productionCycle->ProductionVolume().ValueChanged().Subscribe([this](std::int64_t) { Recompute(); });
    timeConnection_ =
        _productionCycle->ProductionTime().ValueChanged().Subscribe([this](double) { Recompute(); });
    workingConnection_ = production.StateWodrkingChanged().Subscribe([this](bool) { Recompute(); });
    producedConnection_ =
        _productionCycle->Produced().Subscribe([this](std::int64_t units) { produced_.Raise(units); });
    Recompute();
}

// A time of 30 and a volume of 5 give 60 / 30 x 5 = 10 per minute. The time must not be zero while
// the production works.
void ProductionArrival::Recompute() {
    _value = _production->IsWorking() ? 60.0 / _productionCycle->ProductionTime().Value() *
                                            static_cast<double>(_productionCycle->ProductionVolume().Value())
                                      : 0.0;
    valueChanged_.Raise(_value);
}

// The pointers become null, so Recompute must not run after this; that is why the connections go
// first. The last value stays readable.
void ProductionArrival::Remove() {
    volumeConnection_.Disconnect();
    timeConnection_.Disconnect();
    workingConnection_.Disconnect();
    producedConnection_.Disconnect();
    _production = nullptr;
    _productionCycle = nullptr;
}

ProductArrival::ProductArrival(int maximumCountArrival) : maximumCountArrival_(maximumCountArrival) {}

void ProductArrival::Add(Production& production) {
    Entry entry{std::make_unique<ProductionArrival>(production), {}, {}};
    // The handlers capture the collection and not the entry, so the entry can be moved into the
    // vector and relocated when it grows.
    entry.value = entry.arrival->ValueChanged().Subscribe([this](double) { Recompute(); });
    entry.produced =
        entry.arrival->Produced().Subscribe([this](std::int64_t units) { produced_.Raise(units); });
    _arrivals.push_back(std::move(entry));
    // The new arrival computed its first value before the subscription above existed, so the sum
    // has to be refreshed by hand.
    Recompute();
}

void ProductArrival::Remove(Production& production) {
    auto it = std::find_if(_arrivals.begin(), _arrivals.end(),
                           [&](const Entry& entry) { return entry.arrival->Equals(production); });
    if (it == _arrivals.end()) return;
    it->value.Disconnect();
    it->produced.Disconnect();
    it->arrival->Remove();
    _arrivals.erase(it);
    Recompute();
}

// Sums from scratch instead of applying differences, so no rounding error builds up over many
// changes. Without entries the result is 0.
void ProductArrival::Recompute() {
    double sum = 0;
    for (const auto& entry : _arrivals) sum += entry.arrival->Value();
    _value = sum;
    valueChanged_.Raise(_value);
}

}  // namespace Game
