// What the older library's two groups share: the member list, the own flag
// and a full recompute on every member event. Groups hold a handful of
// members, so nothing is tracked incrementally.
#pragma once

#include <vector>

#include "framework/common/Event.h"
#include "framework/library/IBoosterGroup.h"

namespace PelmLibrary {

class BoosterGroupBase : public virtual IBoosterGroup {
public:
    BoosterGroupBase(const BoosterGroupBase&) = delete;
    BoosterGroupBase& operator=(const BoosterGroupBase&) = delete;

    // No duplicate check: a booster added twice counts twice.
    void Add(IBooster& booster) override;
    // Takes out the first occurrence; a booster that is not a member changes nothing.
    void Remove(IBooster& booster) override;

    Pelm::Event<bool>& ActiveChanged() override { return activeChanged_; }
    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    // The group's own flag matters only to a group holding this one.
    bool IsActive() const override { return isActive_; }
    double Value() const override { return value_; }
    // A group's value is its members'; writing it does nothing.
    void SetValue(double) override {}
    void SetActive(bool isActive) override;

protected:
    BoosterGroupBase() = default;
    void Recompute();
    virtual double Combine(const std::vector<IBooster*>& boosters) const = 0;

private:
    struct Subscription {
        Pelm::ScopedConnection active;
        Pelm::ScopedConnection value;
    };

    Pelm::EventSource<bool> activeChanged_;
    Pelm::EventSource<double> valueChanged_;
    bool isActive_ = true;
    double value_ = 0;
    std::vector<IBooster*> boosters_;
    std::vector<Subscription> subscriptions_;  // same order as boosters_
};

}  // namespace PelmLibrary
