// One rare ore and its stock. Rewards may fill the stock beyond its capacity.
#pragma once

#include "framework/values/storage/IntStorage.h"
#include "game/model/saving/RareOreMiningStateData.h"

namespace Game::Core::World::RareOres {

class RareOreState {
public:
    explicit RareOreState(const Game::Data::RareOreStateData& data);
    RareOreState(const RareOreState&) = delete;
    RareOreState& operator=(const RareOreState&) = delete;

    int Id() const { return id_; }
    Pelm::Common::Storage::IntStorage& Storage() { return storage_; }

    Game::Data::RareOreStateData GetStateData() const { return {id_, storage_.Value()}; }

private:
    int id_;
    Pelm::Common::Storage::IntStorage storage_;
};

}  // namespace Game::Core::World::RareOres
