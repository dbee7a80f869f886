/*
 * Connects warehouse production to prestige levels through a chain of events. Produced units,
 * scaled by bonus_, go into progress_; its completion upgrades the accumulated level, which moves
 * targetProgress_, whose change gives progress_ its new target. The current level stands apart
 * from this chain and changes in Accrue. Its booster sits in the sell price of each warehouse
 * product from construction to destruction.
 */
#include "game/model/economy/island/Prestige.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"

namespace Game {

namespace {

// A saved level of 0 (or less) is the first level.
int LoadedLevel(int level) {
    return std::max(level, 1);
}

// The progress of a batch: bonus x units, cut to a whole 32-bit number.
std::int64_t BatchProgress(double bonus, std::int64_t units) {
    // The fraction is dropped per batch and not carried over: a bonus of 1.5 on 3 units gives 4,
    // not 4.5.
    const double w = bonus * static_cast<double>(units);
    constexpr double kMax = std::numeric_limits<int>::max();
    // NaN and oversized values are caught before the cast, since converting them to an integer
    // would be undefined behaviour.
    if (std::isnan(w) || w <= 0) return 0;
    if (w >= kMax) return std::numeric_limits<int>::max();
    return static_cast<std::int64_t>(std::trunc(w));
}

}  // namespace

Prestige::Prestige(int level, int accumulatedLevel, std::int64_t progress, Warehouse& warehouse)
    : Prestige(level, accumulatedLevel, progress, warehouse, Core::Prestige::Data::PrestigeConfig::Load()) {}

// Members are built in declaration order, and the later ones read the earlier: targetProgress_
// needs the accumulated level, progress_ needs the target. The accumulated level starts no lower
// than the current one, so saved levels of 5 and 3 load as 5 and 5.
Prestige::Prestige(int level, int accumulatedLevel, std::int64_t progress, Warehouse& warehouse,
                   std::shared_ptr<const Core::Prestige::Data::PrestigeConfig> config)
    : config_(std::move(config)),
      currentPrestige_(LoadedLevel(level), 1, config_->IncreaseMultiplier),
      accumulatedPrestige_(std::max(LoadedLevel(accumulatedLevel), LoadedLevel(level)), 1,
                           config_->IncreaseMultiplier),
      targetProgress_(accumulatedPrestige_.Level(), config_->ProgressValue, config_->IncreaseProgressValue),
      progress_(std::max<std::int64_t>(progress, 0), targetProgress_.Value()) {
    targetConnection_ = targetProgress_.ValueChanged().Subscribe(
        [this](std::int64_t target) { progress_.SetTarget(target, true); });
    completedConnection_ =
        progress_.Completed().Subscribe([this] { accumulatedPrestige_.Level().Upgrade(1); });
    // Runs after both subscriptions, so that a completion raised for the loaded progress reaches
    // the handlers.
    progress_.Add(0);
    for (WarehouseProduct& stock : warehouse) {
        Product& product = stock.Product();
        product.SellPrice().BoosterGroup().Add(currentPrestige_.Booster());
        boostedProducts_.push_back(&product);
        producedConnections_.push_back(
            stock.Arrival().Produced().Subscribe([this](std::int64_t units) { OnProduced(units); }));
    }
}

Prestige::~Prestige() {
    // The booster is a member of this object, so it must leave the groups before it is destroyed.
    // The raw pointers require the products to outlive this object.
    for (Product* product : boostedProducts_)
        product->SellPrice().BoosterGroup().Remove(currentPrestige_.Booster());
}

void Prestige::OnProduced(std::int64_t units) {
    progress_.Add(BatchProgress(bonus_.Value(), units));
}

void Prestige::Accrue() {
    // An accumulated level of 7 over a current level of 4 upgrades by 3. The accumulated level and
    // the progress stay.
    const int difference = accumulatedPrestige_.Level().Value() - currentPrestige_.Level().Value();
    currentPrestige_.Level().Upgrade(difference);
}

void Prestige::AddAccumulatedPrestige(int count) {
    if (count < 1) return;
    // Read before the upgrade, because the level change gives progress_ a new target.
    const std::int64_t kept = progress_.Current().Value();
    accumulatedPrestige_.Level().Upgrade(count);
    progress_.Add(kept);
}

Data::PrestigeData Prestige::GetData() const {
    Data::PrestigeData data;
    data.Level = currentPrestige_.Level().Value();
    data.AccumulatedLevel = accumulatedPrestige_.Level().Value();
    data.Progress = progress_.Current().Value();
    return data;
}

}  // namespace Game
