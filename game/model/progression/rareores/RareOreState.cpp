#include "game/model/progression/rareores/RareOreState.h"

namespace Game::Core::World::RareOres {

// The capacity comes with the ore configurations of the mining feature; until
// then the stock holds what the save and the rewards put in.
RareOreState::RareOreState(const Game::Data::RareOreStateData& data) : id_(data.Id), storage_(data.Count, 0) {}

}  // namespace Game::Core::World::RareOres
