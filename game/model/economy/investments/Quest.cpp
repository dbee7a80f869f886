/*
 * Completes when the group reports full and cancels when the timer stops before that.
 */
#include "game/model/economy/investments/Quest.h"

#include <stdexcept>

namespace Game {

Quest::Quest(std::unique_ptr<Investable::InvestmentProductGroup> investmentProducts, float time)
    : investmentProducts_(investmentProducts
                              ? std::move(investmentProducts)
                              : throw std::invalid_argument("A quest needs its requirements")) {
    fulledConnection_ = investmentProducts_->Fulled().Subscribe([this] { CheckFulfilment(); });
    executionTimer_.Add(time);
    stoppedConnection_ = executionTimer_.Stopped().Subscribe([this] {
        if (!isCompleted_) canceled_.Raise(*this);
    });
    // The group may have filled before the subscription. Completion found here reaches no
    // listener, so owners check IsCompleted().
    CheckFulfilment();
}

void Quest::CheckFulfilment() {
    if (!investmentProducts_->IsFull()) return;
    // Set before Stop(), whose Stopped event would otherwise raise Canceled as well.
    isCompleted_ = true;
    executionTimer_.Stop();
    completed_.Raise(*this);
}

}  // namespace Game
