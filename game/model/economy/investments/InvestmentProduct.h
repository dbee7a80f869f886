// One goods requirement: deliver a target count of a warehouse product. The
// requirement never touches the stock itself: investors spend the units and
// then invest them. Once full it stays full and stops watching the stock.
#pragma once

#include <cstdint>

#include "framework/common/Event.h"
#include "framework/values/LongValue.h"
#include "game/model/saving/InvestmentProductData.h"

namespace Game {
class WarehouseProduct;
}

namespace Game::Investable {

class InvestmentProduct {
public:
    // A current count above the target is lowered to it, one below 0 raised to 0; equal to the
    // target, the requirement is full at once.
    InvestmentProduct(::Game::WarehouseProduct& warehouseProduct, std::int64_t target, std::int64_t current);
    InvestmentProduct(const InvestmentProduct&) = delete;
    InvestmentProduct& operator=(const InvestmentProduct&) = delete;

    Pelm::Event<InvestmentProduct&>& Fulled() { return fulled_; }
    Pelm::Event<bool>& InvestFullAvailabilityChanged() { return availabilityChanged_; }
    // Carries invested, target; raised on every Invest.
    Pelm::Event<std::int64_t, std::int64_t>& Changed() { return changed_; }

    ::Game::WarehouseProduct& WarehouseProduct() const { return warehouseProduct_; }
    const Pelm::Common::Values::IValue<std::int64_t>& TargetInvested() const { return targetInvested_; }
    Pelm::Common::Values::IValue<std::int64_t>& TargetInvested() { return targetInvested_; }
    const Pelm::Common::Values::IValue<std::int64_t>& Invested() const { return invested_; }
    Pelm::Common::Values::IValue<std::int64_t>& Invested() { return invested_; }
    bool IsFull() const { return isFull_; }
    // Not full, and the whole stock (reserve included) covers the remainder.
    bool IsInvestFullAvailable() const { return isInvestFullAvailable_; }

    // Counts beyond the remainder are cut off, so investors bound their spend by it first.
    void Invest(std::int64_t count);
    void CheckInvestFullAvailability();
    // Stops watching the stock.
    void Dispose();
    Data::InvestmentProductData GetData() const;

private:
    Pelm::EventSource<InvestmentProduct&> fulled_;
    Pelm::EventSource<bool> availabilityChanged_;
    Pelm::EventSource<std::int64_t, std::int64_t> changed_;
    ::Game::WarehouseProduct& warehouseProduct_;
    LongValue targetInvested_;
    LongValue invested_;
    bool isFull_ = false;
    bool isInvestFullAvailable_ = false;
    Pelm::ScopedConnection stockConnection_;
};

}  // namespace Game::Investable
