// A set of goods requirements against a wall-clock limit: Completed when the
// set fills in time, Canceled when the time runs out first.
#pragma once

#include <memory>

#include "framework/common/Event.h"
#include "framework/time/TimeTimer.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"

namespace Game {

class Quest {
public:
    Quest(std::unique_ptr<Investable::InvestmentProductGroup> investmentProducts, float time);
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    Pelm::Event<Quest&>& Completed() { return completed_; }
    Pelm::Event<Quest&>& Canceled() { return canceled_; }
    bool IsCompleted() const { return isCompleted_; }
    Pelm::Time::Timer::TimeTimer& ExecutionTimer() { return executionTimer_; }
    Investable::InvestmentProductGroup& InvestmentProducts() { return *investmentProducts_; }

private:
    void CheckFulfilment();

    Pelm::EventSource<Quest&> completed_;
    Pelm::EventSource<Quest&> canceled_;
    bool isCompleted_ = false;
    Pelm::Time::Timer::TimeTimer executionTimer_;
    std::unique_ptr<Investable::InvestmentProductGroup> investmentProducts_;
    Pelm::ScopedConnection fulledConnection_;
    Pelm::ScopedConnection stoppedConnection_;
};

}  // namespace Game
