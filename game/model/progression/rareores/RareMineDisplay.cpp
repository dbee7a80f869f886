#include "game/model/progression/rareores/RareMineDisplay.h"

#include "game/model/progression/rareores/RareMineState.h"

namespace Game::Core::World::RareOres {

void RareMineDisplay::Select() {
    if (rareMineState_ != nullptr && rareMineState_->IsOpen()) selected_.Raise(*rareMineState_);
}

}  // namespace Game::Core::World::RareOres
