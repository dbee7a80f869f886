// The island's rare-ore mining: the ores, the mines on their regions and the
// ore warehouse, whose timed upgrade raises every ore's capacity. Every
// completed cycle of any mine rolls every ore once and asks for a save. None
// of it is reset by a prestige, except the mines, which follow their regions.
#pragma once

#include <memory>

#include "game/model/economy/upgrades/WarehouseUpgrade.h"
#include "game/model/saving/RareOreMiningStateData.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace Game {
class RegionCollection;
class Warehouse;
}  // namespace Game

namespace Game::Core::World::RareOres {

class RareOreMiningState {
public:
    // Loads and checks the mine, ore and ore-warehouse assets (Engine::AssetError when broken).
    RareOreMiningState(const Game::Data::RareOreMiningStateData& stateData, RegionCollection& regions,
                       Warehouse& warehouse);
    ~RareOreMiningState();
    RareOreMiningState(const RareOreMiningState&) = delete;
    RareOreMiningState& operator=(const RareOreMiningState&) = delete;

    RareOreStateCollection& RareOres() { return *rareOres_; }
    RareMineStateCollection& RareMines() { return *rareMines_; }
    ::Game::WarehouseUpgrade& WarehouseUpgrade() { return *warehouseUpgrade_; }

    Game::Data::RareOreMiningStateData GetStateData() const;

private:
    void OnProduced();

    std::unique_ptr<RareOreStateCollection> rareOres_;
    std::unique_ptr<RareMineStateCollection> rareMines_;
    std::unique_ptr<::Game::WarehouseUpgrade> warehouseUpgrade_;
    Pelm::ScopedConnection producedConnection_;
};

}  // namespace Game::Core::World::RareOres
