// Product knowledge from production: every produced unit of a product adds
// experience to that product's knowledge.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/common/Event.h"

namespace Game {

class ProductArrival;
class ResearchCollection;
class ResearchProduct;
class Warehouse;

class PrestigeProgressAcctuing {
public:
    PrestigeProgressAcctuing(ResearchProduct& productResearch, ProductArrival& productSources);
    PrestigeProgressAcctuing(const PrestigeProgressAcctuing&) = delete;
    PrestigeProgressAcctuing& operator=(const PrestigeProgressAcctuing&) = delete;

private:
    ResearchProduct& _productResearch;
    Pelm::ScopedConnection producedConnection_;
};

class PrestigeCounter {
public:
    // One accrual per research product, in research order.
    PrestigeCounter(Warehouse& warehouse, ResearchCollection& research);
    PrestigeCounter(const PrestigeCounter&) = delete;
    PrestigeCounter& operator=(const PrestigeCounter&) = delete;

private:
    std::vector<std::unique_ptr<PrestigeProgressAcctuing>> _prestigeProgressAcctuings;
};

}  // namespace Game
