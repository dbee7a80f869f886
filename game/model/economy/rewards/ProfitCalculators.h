// The two profit calculators of reward lines and offer windows. Each reads the
// model when asked, so it follows the island as it grows.
#pragma once

#include <functional>

#include "framework/values/IValue.h"
#include "game/model/economy/rewards/IProfitCalculator.h"

namespace Game {
class Warehouse;
}

namespace Game::Purchasing {

// Minutes of net sales: for every open product whose arrival exceeds its
// consumption, the surplus per minute times its sell price; never below 500.
class GoldProfitCalculator : public IProfitCalculator {
public:
    static constexpr double _minimum = 500;

    // The warehouse may be absent (no island yet): the minimum is paid then.
    explicit GoldProfitCalculator(std::function<Warehouse*()> warehouse) : warehouse_(std::move(warehouse)) {}
    double Calculate(double minutes) const override;

private:
    std::function<Warehouse*()> warehouse_;
};

// Minutes of research at the current speed (points per second); no minimum.
class ResearchProfitCalculator : public IProfitCalculator {
public:
    explicit ResearchProfitCalculator(std::function<const Pelm::Common::Values::IValue<double>*()> speed)
        : speed_(std::move(speed)) {}
    double Calculate(double minutes) const override;

private:
    std::function<const Pelm::Common::Values::IValue<double>*()> speed_;
};

}  // namespace Game::Purchasing
