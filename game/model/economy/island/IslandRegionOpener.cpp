/*
 * Turns expedition progress into open regions. The Id of the current expedition is the one piece
 * of state: regions below it count as earned. A completion opens just the newest region, while
 * TryOpenRegions catches up on the whole range and also prepares region 1. Missing regions are
 * skipped, and open ones are not opened twice.
 */
#include "game/model/economy/island/IslandRegionOpener.h"

#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameCurrency.h"

namespace Game {

namespace {
constexpr int kFirstRegion = 1;
constexpr double kFirstProductGold = 1.5;  // times product 1's opening price
}  // namespace

IslandRegionOpener::IslandRegionOpener(RegionCollection& regions, Expedition& expedition,
                                       GameCurrency& currency)
    : _regions(regions), _expedition(&expedition), _currency(currency), expeditionId_(expedition.Id()) {
    // The collection advanced the Id before this handler runs.
    completedConnection_ = expedition.Completed().Subscribe(
        [this](Expedition& completed) { OnExpeditionCompleted(completed.Id()); });
}

IslandRegionOpener::IslandRegionOpener(RegionCollection& regions, GameCurrency& currency, int expeditionId)
    : _regions(regions), _currency(currency), expeditionId_(expeditionId) {}

void IslandRegionOpener::TryOpen(int id) {
    IslandRegion* region = _regions.GetItem(id);
    if (region && !region->IsOpen()) region->Open();
}

void IslandRegionOpener::OnExpeditionCompleted(int currentExpeditionId) {
    expeditionId_ = currentExpeditionId;
    // The Id passed in is already the next expedition's: 4 means expedition 3 was finished, so
    // region 3 opens.
    TryOpen(currentExpeditionId - 1);
}

void IslandRegionOpener::TryOpenRegions() {
    // With an expedition attached, its Id overrides any value stored through SetExpeditionId.
    if (_expedition) expeditionId_ = _expedition->Id();
    OpenFirstRegion();
    // The upper bound is exclusive: an expeditionId_ of 4 covers regions 1, 2 and 3.
    for (int id = kFirstRegion; id < expeditionId_; ++id) TryOpen(id);
}

void IslandRegionOpener::OpenFirstRegion() {
    IslandRegion* region = _regions.GetItem(kFirstRegion);
    if (!region) return;
    if (!region->IsOpen()) region->Open();
    Product& product = region->Product();
    if (!product.IsResearched()) product.SetResearched();
    const double price = product.Config().UpgradePrice;
    auto& gold = _currency.Gold();
    // The gold is set, not added: at a price of 100, a balance of 40 becomes 150, while 100 or
    // more stays untouched.
    if (!product.IsOpen() && gold.Value() < price) gold.Set(kFirstProductGold * price);
}

}  // namespace Game
