// The summing group of either booster family. A default group starts with an
// active booster of 1 that it owns; a seeded group starts with the given
// booster, made active.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Pelm::Boosters {

template <class TFamily>
class BasicFoldingBoosterGroup : public TFamily::BoosterGroupBase {
public:
    BasicFoldingBoosterGroup() : ownedSeed_(std::make_unique<typename TFamily::Booster>(1, true)) {
        this->Add(*ownedSeed_);
    }
    // The seed stays the caller's.
    explicit BasicFoldingBoosterGroup(typename TFamily::Booster& baseValue) {
        baseValue.SetActive(true);
        this->Add(baseValue);
    }
    // The owned seed goes last: the group lets go of it first, so its end raises nothing.
    ~BasicFoldingBoosterGroup() override {
        if (ownedSeed_) this->ReleaseMembers();
    }

protected:
    // The group keeps the seed. Protected: only the game's group offers it.
    explicit BasicFoldingBoosterGroup(std::unique_ptr<typename TFamily::Booster> baseValue)
        : ownedSeed_(std::move(baseValue)) {
        if (!ownedSeed_) throw std::invalid_argument("FoldingBoosterGroup needs a seed booster");
        ownedSeed_->SetActive(true);
        this->Add(*ownedSeed_);
    }

    double Combine(const std::vector<typename TFamily::IBooster*>& boosters) const override {
        double sum = 0;
        for (const auto* b : boosters)
            if (b->IsActive()) sum += b->Value();
        return sum;
    }

private:
    std::unique_ptr<typename TFamily::Booster> ownedSeed_;
};

}  // namespace Pelm::Boosters
