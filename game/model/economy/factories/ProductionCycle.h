// The loop of timed batches. A batch takes the ingredients for the chosen
// power at its start, runs for the production time and then stores its
// units; between batches the cycle waits for power, for free space or for
// ingredients, holding one event subscription and costing nothing per frame.
#pragma once

#include <cstdint>

#include "config/products/ProductConfig.h"
#include "framework/boosters/BoosterUpgradeableValue.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/LongBoosterValue.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/common/Event.h"
#include "framework/time/ProgressTimer.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/LongValue.h"
#include "framework/values/library/LongValueGroup.h"
#include "game/model/economy/factories/ProductionCapacity.h"
#include "game/model/saving/FactoryData.h"

namespace Game {

class WarehouseProduct;

class ProductionCycle {
public:
    // A batch saved as running resumes at the first start instead of taking
    // its ingredients again.
    ProductionCycle(const Data::ProductionCycleStateData& data, Pelm::Common::Values::IValue<int>& level,
                    ::Game::WarehouseProduct& warehouseProduct);
    ProductionCycle(const ProductionCycle&) = delete;
    ProductionCycle& operator=(const ProductionCycle&) = delete;

    // The units of every finished batch, whether the stock takes them all or not.
    Pelm::Event<std::int64_t>& Produced() { return produced_; }
    bool IsActive() const { return isActive_; }
    ProductionCapacity& Power() { return power_; }
    // ProductionCount x power x the volume group: the size of a batch at full ingredients.
    LongBoosterValue& ProductionVolume() { return productionVolume_; }
    // Seconds per batch.
    BoosterUpgradeableValue& ProductionTime() { return productionTime_; }
    Pelm::Time::Timer::ProgressTimer& Timer() { return timer_; }
    ::Game::WarehouseProduct& WarehouseProduct() const { return warehouseProduct_; }
    // Units of the running batch; 0 between batches.
    std::int64_t Reserved() const { return _reserved; }

    // Switching off stops a running batch, whose ingredients are spent: it is lost.
    void SetActive(bool active);
    void Start();
    // Ends the factory's build: a batch started while the factory was being
    // built keeps its size open to the volume group, so the manager and the
    // global bonuses that join after the factory count in it.
    void EndLoading();
    // The whole model is built and its bonuses are in place: from now on the
    // running batch keeps its size, like every batch started in play.
    void CloseBatchSize();

    Data::ProductionCycleStateData GetStateData() const;

private:
    void DropWaiters();
    void OnTimerCompleted();
    void StartBatch(std::int64_t count);
    std::int64_t BatchUnits(std::int64_t count) const;

    Pelm::EventSource<std::int64_t> produced_;
    bool isActive_ = false;
    ::Game::WarehouseProduct& warehouseProduct_;
    const Core::Products::Data::ProductConfig& config_;
    ProductionCapacity power_;
    LongValue productionCount_;
    PelmLibrary::LongValueGroup volumeBase_;
    MultiplyBoosterGroup volumeBoosters_;
    LongBoosterValue productionVolume_;
    DoubleValue baseTime_;
    FoldingBoosterGroup timeBoosters_;
    BoosterUpgradeableValue productionTime_;
    Pelm::Time::Timer::ProgressTimer timer_;
    std::int64_t _reserved = 0;
    std::int64_t batchCount_ = 0;  // power units of the running batch
    Data::ProductionCycleStateData pendingResume_;
    bool isLoading_ = true;
    Pelm::ScopedConnection openSize_;
    Pelm::ScopedConnection powerWaiter_;
    Pelm::ScopedConnection fullWaiter_;
    Pelm::ScopedConnection ingredientWaiter_;
    Pelm::ScopedConnection timerConnection_;
};

}  // namespace Game
