/*
 * Runs batches one after another through Start, which resumes a saved batch, waits for what is
 * missing, or spends ingredients and sets the timer. A finished timer stores the units and calls
 * Start again. Each wait is a subscription that drops itself and goes back to Start, where all
 * conditions are checked afresh. An inactive cycle leaves Start at once, whoever called it.
 */
#include "game/model/economy/factories/ProductionCycle.h"

#include <cmath>

#include "engine/core/Numbers.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"

namespace Game {

ProductionCycle::ProductionCycle(const Data::ProductionCycleStateData& data,
                                 Pelm::Common::Values::IValue<int>& level,
                                 ::Game::WarehouseProduct& warehouseProduct)
    : warehouseProduct_(warehouseProduct),
      config_(warehouseProduct.Product().Config()),
      power_(level, data.Power),
      productionCount_(config_.ProductionCount),
      productionVolume_(volumeBase_, volumeBoosters_),
      baseTime_(config_.ProductionTime),
      productionTime_(baseTime_, timeBoosters_),
      pendingResume_(data) {
    volumeBase_.Add(productionCount_);
    volumeBase_.Add(power_.Current());
    timerConnection_ = timer_.Completed().Subscribe([this] { OnTimerCompleted(); });
    // A record without a running timer or without units is no batch to resume, and the first Start
    // then takes the ordinary way. The saved power has already been read into power_.
    if (!pendingResume_.Timer.IsActive || pendingResume_.Reserved <= 0) pendingResume_ = {};
}

void ProductionCycle::SetActive(bool active) {
    isActive_ = active;
    // Switched off before it resumed, the saved batch is lost like a running one.
    if (!active) pendingResume_ = {};
    // Both branches check the timer, so switching on twice does not disturb a running batch.
    if (active && !timer_.IsActive()) {
        Start();
    } else if (!active && timer_.IsActive()) {
        timer_.Stop();
        CloseBatchSize();
    }
}

void ProductionCycle::DropWaiters() {
    powerWaiter_.Disconnect();
    fullWaiter_.Disconnect();
    ingredientWaiter_.Disconnect();
}

void ProductionCycle::Start() {
    // A waiter left behind by a switch-off must never restart a running batch:
    // that batch's ingredients are already spent.
    DropWaiters();
    if (!isActive_ || timer_.IsActive()) return;
    if (pendingResume_.Timer.IsActive) {
        const Data::ProductionCycleStateData resume = pendingResume_;
        pendingResume_ = {};
        // The resumed batch keeps its saved units and bypasses StartBatch: no ingredients are
        // spent, and boosters that join later do not resize it.
        _reserved = resume.Reserved;
        // A damaged record must not hold the factory for longer than a fresh batch
        // (or for ever, with a left time that is no number).
        const double time = productionTime_.Value();
        const double left = resume.Timer.LeftTime;
        timer_.Start(time, std::isfinite(left) && left > 0 && left < time ? left : time);
        return;
    }
    // Power and space come before the ingredients because SpendMaxCountProducts takes them: a
    // batch that cannot run must not have paid.
    const int power = power_.Current().Value();
    if (power == 0) {
        powerWaiter_ = power_.Current().ValueChanged().Subscribe([this](int) {
            powerWaiter_.Disconnect();
            Start();
        });
        return;
    }
    if (warehouseProduct_.IsFull()) {
        fullWaiter_ = warehouseProduct_.FullStateChanged().Subscribe([this](bool full) {
            // The event reports both directions; a stock that has just become full is no reason to
            // start.
            if (full) return;
            fullWaiter_.Disconnect();
            Start();
        });
        return;
    }
    // The count can be lower than the power when ingredients are short, and the batch is sized by
    // the count.
    const std::int64_t count = warehouseProduct_.Recipe().SpendMaxCountProducts(power);
    if (count == 0) {
        ingredientWaiter_ = warehouseProduct_.Recipe().Added().Subscribe([this] {
            ingredientWaiter_.Disconnect();
            Start();
        });
        return;
    }
    StartBatch(count);
}

// With a group value of 1.5, a count of 4 and a ProductionCount of 5, the batch makes 1.5 x 4 x 5
// = 30 units.
std::int64_t ProductionCycle::BatchUnits(std::int64_t count) const {
    // Group first, then count and ProductionCount: the batch's own order, not the volume's.
    return Engine::SaturatingCast<std::int64_t>(volumeBoosters_.Value() * static_cast<double>(count) *
                                                static_cast<double>(config_.ProductionCount));
}

void ProductionCycle::StartBatch(std::int64_t count) {
    batchCount_ = count;
    _reserved = BatchUnits(count);
    // While loading, each change of the group sizes the batch anew from batchCount_: 4 x 5 units
    // at group 1 are 20, and become 40 when the group reaches 2.
    if (isLoading_)
        openSize_ =
            volumeBoosters_.ValueChanged().Subscribe([this](double) { _reserved = BatchUnits(batchCount_); });
    timer_.Start(productionTime_.Value(), 0);
}

void ProductionCycle::CloseBatchSize() {
    openSize_.Disconnect();
}

void ProductionCycle::EndLoading() {
    // This affects batches started from now on; one that is already open stays open until
    // CloseBatchSize.
    isLoading_ = false;
}

void ProductionCycle::OnTimerCompleted() {
    CloseBatchSize();
    // The size is closed and copied first, so listeners of Produced cannot alter what is stored.
    // _reserved is cleared before Start, which may set it for the next batch.
    const std::int64_t units = _reserved;
    produced_.Raise(units);
    warehouseProduct_.Add(units);
    _reserved = 0;
    Start();
}

Data::ProductionCycleStateData ProductionCycle::GetStateData() const {
    Data::ProductionCycleStateData data;
    data.Power = power_.Current().Value();
    // Timer and units are written for a running batch only; without them the constructor finds
    // nothing to resume.
    if (timer_.IsActive()) {
        data.Timer = timer_.GetData();
        data.Reserved = _reserved;
    }
    return data;
}

}  // namespace Game
