/*
 * Hands research points to one product at a time. Rebuild stacks the products that still need
 * research, ChooseTarget takes the top one or waits for its conditions, and completing the target
 * leads to the next choice.
 */
#include "game/model/economy/researches/ResearchQueue.h"

#include <cmath>

#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchCollection.h"

namespace Game {

ResearchQueue::ResearchQueue(ResearchCollection& collection) {
    const auto& pairs = collection.Pairs();
    // Walked backwards so the stack can be popped from its end: Ids 1, 2, 3 are stored as 3, 2, 1,
    // and 1 comes off first.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it)
        _queueProducts.push_back(std::make_unique<ResearchQueueProduct>(*it->Item));
}

void ResearchQueue::SetPendingPoints(double points) {
    pendingPoints_ = points > 0 && std::isfinite(points) ? points : 0;
    SpendPending();
}

void ResearchQueue::Rebuild() {
    targetConnection_.Disconnect();
    target_ = nullptr;
    tempConnection_.Disconnect();
    _temp = nullptr;
    _queue.clear();
    for (const auto& entry : _queueProducts) {
        const Product& product = entry->ResearchProduct().Product();
        if (!product.IsOpen() && !product.IsResearched()) _queue.push_back(entry.get());
    }
    ChooseTarget();
}

void ResearchQueue::ChooseTarget() {
    if (_queue.empty()) return;
    ResearchQueueProduct* top = _queue.back();
    if (!top->IsUnlock()) {
        // A repeated call for the same waiting product keeps the existing subscription.
        if (_temp != top) {
            tempConnection_.Disconnect();
            _temp = top;
            tempConnection_ =
                top->Unlocked().Subscribe([this](ResearchQueueProduct&) { OnWaitedUnlocked(); });
        }
        return;
    }
    tempConnection_.Disconnect();
    _temp = nullptr;
    _queue.pop_back();
    target_ = top;
    targetConnection_ = top->Researched().Subscribe([this](ResearchQueueProduct&) { OnTargetResearched(); });
    targetChanged_.Raise();
    SpendPending();
}

void ResearchQueue::OnWaitedUnlocked() {
    tempConnection_.Disconnect();
    _temp = nullptr;
    ChooseTarget();
}

void ResearchQueue::OnTargetResearched() {
    targetConnection_.Disconnect();
    target_ = nullptr;
    targetChanged_.Raise();
    ChooseTarget();
}

// Completing a target replaces target_ through its event, so the loop goes on with the next one.
// If two products need 5 and 10 points, 8 points complete the first and leave 3 in the second.
void ResearchQueue::AddProgress(double points) {
    if (!(points > 0)) return;
    while (target_ && points > 0) points = target_->AddProgress(points);
    // Kept for the next target rather than lost; an endless amount is not a saveable one.
    if (points > 0 && std::isfinite(points)) pendingPoints_ += points;
}

void ResearchQueue::SpendPending() {
    if (!target_ || !(pendingPoints_ > 0)) return;
    const double points = pendingPoints_;
    // Cleared before spending, because AddProgress may choose a new target and come back here,
    // which would spend the same points twice.
    pendingPoints_ = 0;
    AddProgress(points);
}

}  // namespace Game
