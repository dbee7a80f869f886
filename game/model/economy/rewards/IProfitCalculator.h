// Turns a number of minutes of income into an amount (gold, research points).
#pragma once

namespace Game::Purchasing {

class IProfitCalculator {
public:
    virtual ~IProfitCalculator() = default;
    virtual double Calculate(double multiplier) const = 0;
};

}  // namespace Game::Purchasing
