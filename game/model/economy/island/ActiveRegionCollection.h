// The regions that are open and whose product is open, in the order in which
// they became so. A region joins once; a prestige does not take it out.
#pragma once

#include <vector>

#include "framework/common/Event.h"

namespace Game {

class IslandRegion;
class Product;
class RegionCollection;

class ActiveRegionCollection {
public:
    explicit ActiveRegionCollection(RegionCollection& regions);
    ActiveRegionCollection(const ActiveRegionCollection&) = delete;
    ActiveRegionCollection& operator=(const ActiveRegionCollection&) = delete;

    Pelm::Event<>& Changed() { return changed_; }
    const std::vector<IslandRegion*>& Values() const { return _values; }

    // Adds the region now, or as soon as both it and its product are open.
    void FollowRegion(IslandRegion& region);
    // Appends the region when it and its product are open.
    [[nodiscard]] bool TryAddActiveRegions(IslandRegion& region);

private:
    void OnProductOpened(Product& product);

    Pelm::EventSource<> changed_;
    std::vector<IslandRegion*> _values;
    RegionCollection& _regions;
    // Each waiting handler drops its own connection when it fires.
    std::vector<Pelm::ScopedConnection> waiting_;
};

}  // namespace Game
