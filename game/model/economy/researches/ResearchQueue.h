// Research runs on one product at a time, the lowest Id not yet open or
// researched. A product whose conditions are unmet holds the queue until they
// are met; it does not skip to a later product. Points that arrive while
// nothing can be researched are kept for the next target.
#pragma once

#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "game/model/economy/researches/ResearchQueueProduct.h"

namespace Game {

class ResearchCollection;

class ResearchQueue {
public:
    explicit ResearchQueue(ResearchCollection& collection);
    ResearchQueue(const ResearchQueue&) = delete;
    ResearchQueue& operator=(const ResearchQueue&) = delete;

    Pelm::Event<>& TargetChanged() { return targetChanged_; }
    // The product being researched, or nullptr.
    ResearchQueueProduct* Target() const { return target_; }
    // Points held back for the next target.
    double PendingPoints() const { return pendingPoints_; }
    // Restores the points held back by an earlier run; they go to the next target.
    void SetPendingPoints(double points);

    // Queues again every product neither open nor researched and picks the target.
    void Rebuild();
    // Fills the target, then the next ones, until the points are used up.
    void AddProgress(double points);

private:
    void ChooseTarget();
    void OnTargetResearched();
    void OnWaitedUnlocked();
    void SpendPending();

    Pelm::EventSource<> targetChanged_;
    ResearchQueueProduct* target_ = nullptr;
    std::vector<std::unique_ptr<ResearchQueueProduct>> _queueProducts;  // descending product Id
    std::vector<ResearchQueueProduct*> _queue;                          // a stack: the lowest Id on top
    ResearchQueueProduct* _temp = nullptr;
    double pendingPoints_ = 0;
    Pelm::ScopedConnection targetConnection_;
    Pelm::ScopedConnection tempConnection_;
};

}  // namespace Game
