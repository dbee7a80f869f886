// A folding group and a multiply group combined into one booster; members
// are added to the inner groups directly. Writes through the booster
// interface do nothing.
#pragma once

#include <memory>

#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/IBooster.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/common/Event.h"

namespace Pelm::Boosters::Groups {

class AbstractMixedBoosterGroup : public virtual Game::IBooster {
public:
    ~AbstractMixedBoosterGroup() override;
    AbstractMixedBoosterGroup(const AbstractMixedBoosterGroup&) = delete;
    AbstractMixedBoosterGroup& operator=(const AbstractMixedBoosterGroup&) = delete;

    Pelm::Event<bool>& ActiveChanged() override { return activeChanged_; }
    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    bool IsActive() const override { return isActive_; }
    double Value() const override { return value_; }
    void SetValue(double) override {}
    void SetActive(bool) override {}
    // The IsActive property setter: stores and raises on every call.
    void SetIsActive(bool isActive);

    Game::FoldingBoosterGroup& FoldingBoosterGroup() const { return *folding_; }
    Game::MultiplyBoosterGroup& MultiplyBoosterGroup() const { return *multiply_; }

protected:
    // New inner groups, owned here.
    AbstractMixedBoosterGroup();
    // The caller's inner groups.
    AbstractMixedBoosterGroup(Game::FoldingBoosterGroup& folding, Game::MultiplyBoosterGroup& multiply);
    // Inner groups handed over to this group.
    AbstractMixedBoosterGroup(std::unique_ptr<Game::FoldingBoosterGroup> folding,
                              std::unique_ptr<Game::MultiplyBoosterGroup> multiply);

    // Subclass constructors call this once the combining rule can run.
    void Start();
    virtual double Combine(double folding, double multiply) const = 0;

private:
    void Recompute();

    Pelm::EventSource<bool> activeChanged_;
    Pelm::EventSource<double> valueChanged_;
    bool isActive_ = true;
    double value_ = 0;
    std::unique_ptr<Game::FoldingBoosterGroup> ownedFolding_;
    std::unique_ptr<Game::MultiplyBoosterGroup> ownedMultiply_;
    Game::FoldingBoosterGroup* folding_;
    Game::MultiplyBoosterGroup* multiply_;
    Pelm::ScopedConnection foldingConnection_;
    Pelm::ScopedConnection multiplyConnection_;
};

}  // namespace Pelm::Boosters::Groups
