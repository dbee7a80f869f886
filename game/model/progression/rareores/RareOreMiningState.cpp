#include "game/model/progression/rareores/RareOreMiningState.h"

namespace Game::Core::World::RareOres {

RareOreMiningState::RareOreMiningState(const Game::Data::RareOreMiningStateData& stateData, RegionCollection&,
                                       Warehouse&)
    : rareOres_(stateData.RareOres), rareMines_(stateData.RareMines), warehouseUpgrade_(stateData.WarehouseUpgrade) {}

Game::Data::RareOreMiningStateData RareOreMiningState::GetStateData() const {
    return {rareOres_.GetStateData(), rareMines_, warehouseUpgrade_};
}

}  // namespace Game::Core::World::RareOres
