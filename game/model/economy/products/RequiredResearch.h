// The conditions that unlock a product's research: other products researched
// or opened. Complete means every condition holds; an empty set is complete.
#pragma once

#include <memory>
#include <vector>

#include "config/products/ProductConfig.h"
#include "framework/common/Event.h"

namespace Game {

class Product;

class RequiredResearch {
public:
    // One condition: it raises Completed whenever its product reports the awaited state.
    class RequiredResearchProduct {
    public:
        RequiredResearchProduct(Product& product, Core::Products::Data::ResearchType researchType);
        RequiredResearchProduct(const RequiredResearchProduct&) = delete;
        RequiredResearchProduct& operator=(const RequiredResearchProduct&) = delete;

        Pelm::Event<>& Completed() { return completed_; }
        // A Null condition never holds.
        bool IsComplete() const;

    private:
        Pelm::EventSource<> completed_;
        Product& _product;
        Core::Products::Data::ResearchType _researchType;
        Pelm::ScopedConnection productConnection_;
    };

    // Empty, and complete.
    RequiredResearch() = default;
    RequiredResearch(const RequiredResearch&) = delete;
    RequiredResearch& operator=(const RequiredResearch&) = delete;

    Pelm::Event<>& Completed() { return completed_; }
    bool IsCompleted() const { return isCompleted_; }
    // The plain property write, without an event.
    void SetIsCompleted(bool isCompleted) { isCompleted_ = isCompleted; }

    void Add(Product& product, Core::Products::Data::ResearchType type);
    // While every condition holds: IsCompleted := true and Completed, on every
    // call. Otherwise nothing; in particular IsCompleted is never cleared here.
    void OnProductCompleted();
    // Every condition holds now, whatever IsCompleted says.
    bool CheckUnlock() const;
    // IsCompleted := false, then OnProductCompleted.
    void Rebuild();

private:
    Pelm::EventSource<> completed_;
    bool isCompleted_ = true;
    std::vector<std::unique_ptr<RequiredResearchProduct>> _items;
    std::vector<Pelm::ScopedConnection> itemConnections_;
};

}  // namespace Game
