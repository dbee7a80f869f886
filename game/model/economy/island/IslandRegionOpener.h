// Opens regions: region 1 by itself, every other region when the expedition
// with its Id is finished.
#pragma once

#include "framework/common/Event.h"

namespace Game {

class GameCurrency;
class RegionCollection;

class IslandRegionOpener {
public:
    // expeditionId: the Id of the current expedition (expedition Ids start at 2).
    IslandRegionOpener(RegionCollection& regions, GameCurrency& currency, int expeditionId = 2);
    IslandRegionOpener(const IslandRegionOpener&) = delete;
    IslandRegionOpener& operator=(const IslandRegionOpener&) = delete;

    // The first region, then every closed region below the current expedition.
    void TryOpenRegions();
    // Region 1 open, product 1 researched, and gold enough to open product 1.
    void OpenFirstRegion();
    // The chain moved on: the region of the expedition just finished opens.
    void OnExpeditionCompleted(int currentExpeditionId);
    void SetExpeditionId(int expeditionId) { expeditionId_ = expeditionId; }

private:
    void TryOpen(int id);

    RegionCollection& _regions;
    GameCurrency& _currency;
    int expeditionId_;
};

}  // namespace Game
