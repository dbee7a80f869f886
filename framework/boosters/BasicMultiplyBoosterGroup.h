// The multiplying group of either booster family: the product of its active
// members, starting from 1.
#pragma once

#include <vector>

namespace Pelm::Boosters {

template <class TFamily>
class BasicMultiplyBoosterGroup : public TFamily::BoosterGroupBase {
public:
    BasicMultiplyBoosterGroup() { this->Recompute(); }

protected:
    double Combine(const std::vector<typename TFamily::IBooster*>& boosters) const override {
        double product = 1;
        for (const auto* b : boosters)
            if (b->IsActive()) product *= b->Value();
        return product;
    }
};

}  // namespace Pelm::Boosters
