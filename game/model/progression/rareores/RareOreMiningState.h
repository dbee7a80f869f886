// The island's rare-ore mining: the ores, and for now the mines and the
// rare-ore warehouse upgrade as saved. The mines (which follow the regions)
// and the upgrade come with the mining feature itself.
#pragma once

#include "game/model/saving/RareOreMiningStateData.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace Game {
class RegionCollection;
class Warehouse;
}  // namespace Game

namespace Game::Core::World::RareOres {

class RareOreMiningState {
public:
    RareOreMiningState(const Game::Data::RareOreMiningStateData& stateData, RegionCollection& regions,
                       Warehouse& warehouse);
    RareOreMiningState(const RareOreMiningState&) = delete;
    RareOreMiningState& operator=(const RareOreMiningState&) = delete;

    RareOreStateCollection& RareOres() { return rareOres_; }

    Game::Data::RareOreMiningStateData GetStateData() const;

private:
    RareOreStateCollection rareOres_;
    Game::Data::RareMineStateCollectionData rareMines_;
    Game::Data::WarehouseUpgradeData warehouseUpgrade_;
};

}  // namespace Game::Core::World::RareOres
