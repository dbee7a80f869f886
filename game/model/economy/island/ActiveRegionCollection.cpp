/*
 * Lists regions once both the region and its product are open. FollowRegion adds a region at once
 * or subscribes to whichever of the two is closed; each opening retries TryAddActiveRegions, and
 * the later one succeeds.
 */
#include "game/model/economy/island/ActiveRegionCollection.h"

#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"

namespace Game {

ActiveRegionCollection::ActiveRegionCollection(RegionCollection& regions) : _regions(regions) {}

bool ActiveRegionCollection::TryAddActiveRegions(IslandRegion& region) {
    // Does not look for the region in the list first, so follow a region only once.
    if (!region.IsOpen() || !region.Product().IsOpen()) return false;
    _values.push_back(&region);
    changed_.Raise();
    return true;
}

void ActiveRegionCollection::FollowRegion(IslandRegion& region) {
    if (TryAddActiveRegions(region)) return;
    if (!region.IsOpen()) {
        // The handlers keep an index, not a reference, because waiting_ may reallocate as it
        // grows. Slots are emptied but not erased, so the indexes stay valid.
        const std::size_t slot = waiting_.size();
        waiting_.emplace_back();
        waiting_[slot] = region.Opened().Subscribe([this, slot](IslandRegion& opened) {
            waiting_[slot].Disconnect();
            // Refused while the product is still closed: its own subscription adds the region then.
            static_cast<void>(TryAddActiveRegions(opened));
        });
    }
    if (!region.Product().IsOpen()) {
        const std::size_t slot = waiting_.size();
        waiting_.emplace_back();
        waiting_[slot] = region.Product().Opened().Subscribe([this, slot](Product& product) {
            waiting_[slot].Disconnect();
            OnProductOpened(product);
        });
    }
}

// The product's Id doubles as the region's key; when no region has it, nothing is added.
void ActiveRegionCollection::OnProductOpened(Product& product) {
    // Refused while the region is still closed: its own subscription adds it then.
    if (IslandRegion* region = _regions.GetItem(product.Config().Id))
        static_cast<void>(TryAddActiveRegions(*region));
}

}  // namespace Game
