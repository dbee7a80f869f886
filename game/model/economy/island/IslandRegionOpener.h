// Opens regions: region 1 by itself, every other region when the expedition
// with its Id is finished.
#pragma once

#include "framework/common/Event.h"

namespace Game {

class Expedition;
class GameCurrency;
class RegionCollection;

class IslandRegionOpener {
public:
    // Follows the current expedition: each completion opens the region of the one just finished.
    IslandRegionOpener(RegionCollection& regions, Expedition& expedition, GameCurrency& currency);
    // Without an expedition chain: expeditionId stands for the current expedition's Id.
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
    Expedition* _expedition = nullptr;
    GameCurrency& _currency;
    int expeditionId_;
    Pelm::ScopedConnection completedConnection_;
};

}  // namespace Game
