// A research product's place in the research queue.
#pragma once

#include "framework/common/Event.h"

namespace Game {

class ResearchProduct;

class ResearchQueueProduct {
public:
    explicit ResearchQueueProduct(::Game::ResearchProduct& researchProduct);
    ResearchQueueProduct(const ResearchQueueProduct&) = delete;
    ResearchQueueProduct& operator=(const ResearchQueueProduct&) = delete;

    // Raised when the research process completes.
    Pelm::Event<ResearchQueueProduct&>& Researched() { return researched_; }
    // Raised when the product's research conditions report that they hold.
    Pelm::Event<ResearchQueueProduct&>& Unlocked() { return unlocked_; }

    ::Game::ResearchProduct& ResearchProduct() const { return researchProduct_; }

    // Adds up to what the research still needs and answers the rest. Points
    // that reach the target complete the research within this call.
    double AddProgress(double points);
    // The research conditions hold now.
    bool IsUnlock() const;

private:
    Pelm::EventSource<ResearchQueueProduct&> researched_;
    Pelm::EventSource<ResearchQueueProduct&> unlocked_;
    ::Game::ResearchProduct& researchProduct_;
    Pelm::ScopedConnection researchedConnection_;
    Pelm::ScopedConnection unlockedConnection_;
};

}  // namespace Game
