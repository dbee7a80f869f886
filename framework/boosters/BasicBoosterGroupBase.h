// What the summing and the multiplying group of either booster family share:
// the member list, the own flag and a full recompute on every member event.
// Groups hold a handful of members, so nothing is tracked incrementally.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "framework/common/Event.h"

namespace Pelm::Boosters {

template <class TFamily>
class BasicBoosterGroupBase : public virtual TFamily::IBoosterGroup {
public:
    BasicBoosterGroupBase(const BasicBoosterGroupBase&) = delete;
    BasicBoosterGroupBase& operator=(const BasicBoosterGroupBase&) = delete;

    // No duplicate check: a booster added twice counts twice. A member that is
    // destroyed leaves the group by itself (every occurrence of it).
    void Add(typename TFamily::IBooster& booster) override {
        auto* member = &booster;
        boosters_.push_back(member);
        subscriptions_.push_back(
            Subscription{booster.ActiveChanged().Subscribe([this](bool) { Recompute(); }),
                         booster.ValueChanged().Subscribe([this](double) { Recompute(); }),
                         booster.Ended().Subscribe([this, member] { RemoveEvery(member); })});
        Recompute();
    }
    // Takes out the first occurrence; a booster that is not a member changes nothing.
    void Remove(typename TFamily::IBooster& booster) override {
        const auto it = std::find(boosters_.begin(), boosters_.end(), &booster);
        if (it == boosters_.end()) return;
        const auto index = std::distance(boosters_.begin(), it);
        subscriptions_.erase(subscriptions_.begin() + index);
        boosters_.erase(it);
        Recompute();
    }

    Pelm::Event<bool>& ActiveChanged() override { return activeChanged_; }
    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    // The group's own flag matters only to a group holding this one.
    bool IsActive() const override { return isActive_; }
    double Value() const override { return value_; }
    // A group's value is its members'; writing it does nothing.
    void SetValue(double) override {}
    void SetActive(bool isActive) override {
        isActive_ = isActive;
        activeChanged_.Raise(isActive_);
    }

protected:
    BasicBoosterGroupBase() = default;
    // Lets go of every member without recomputing (the group is going away).
    void ReleaseMembers() {
        subscriptions_.clear();
        boosters_.clear();
    }
    void Recompute() {
        value_ = Combine(boosters_);
        valueChanged_.Raise(value_);
    }
    virtual double Combine(const std::vector<typename TFamily::IBooster*>& boosters) const = 0;

private:
    // The member's own parts are gone already: only its address is compared.
    void RemoveEvery(typename TFamily::IBooster* member) {
        bool removed = false;
        for (std::size_t i = boosters_.size(); i-- > 0;) {
            if (boosters_[i] != member) continue;
            boosters_.erase(boosters_.begin() + static_cast<std::ptrdiff_t>(i));
            subscriptions_.erase(subscriptions_.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
        if (removed) Recompute();
    }

    struct Subscription {
        Pelm::ScopedConnection active;
        Pelm::ScopedConnection value;
        Pelm::ScopedConnection ended;
    };

    Pelm::EventSource<bool> activeChanged_;
    Pelm::EventSource<double> valueChanged_;
    bool isActive_ = true;
    double value_ = 0;
    std::vector<typename TFamily::IBooster*> boosters_;
    std::vector<Subscription> subscriptions_;  // same order as boosters_
};

}  // namespace Pelm::Boosters
