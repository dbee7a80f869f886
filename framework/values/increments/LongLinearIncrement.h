// baseValue + (level - 1) x increase in 64 bits. The arithmetic is widened
// and saturating, so large levels never wrap into negative amounts.
#pragma once

#include <cstdint>

#include "framework/values/IUpgradable.h"
#include "framework/values/increments/IncrementBase.h"

namespace Game {

class LongLinearIncrement : public IncrementBase<std::int64_t> {
public:
    LongLinearIncrement(IUpgradable& upgradable, int baseValue, int increase);

    // Note: baseValue + count x increase, one increase more than the level series.
    std::int64_t GetValueForCount(int count) const override;
    std::int64_t GetSumValueForNextCount(int count) const override;
    // A walk over the prices, capped at 10,000 steps so a zero price cannot loop long.
    int GetCountIterationForValue(double value) const override;

protected:
    void FirstLevelStep() override;
    void LevelStep(int level) override;

private:
    int baseValue_;
    int increase_;
};

}  // namespace Game
