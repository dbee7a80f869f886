// What the missions watch and pay into, handed over by the island when it
// builds them. Absent parts (a test's small world) leave their goals idle.
#pragma once

#include <functional>

#include "config/purchasing/RewardType.h"

namespace PelmLibrary::Tools {
class TimerTicker;
}
namespace Game {
class DoubleCurrency;
class Prestige;
class RegionCollection;
class Warehouse;
}  // namespace Game

namespace Game::Core::World::Missions {

struct MissionWorld {
    PelmLibrary::Tools::TimerTicker* Ticker = nullptr;  // played time
    Game::Warehouse* Warehouse = nullptr;  // profit targets, crafted products, arrival
    Game::RegionCollection* Regions = nullptr;  // factory levels, expeditions, unlocked products
    Game::Prestige* Prestige = nullptr;  // prestige points
    Game::DoubleCurrency* Gold = nullptr;  // profit
    // Pays a collected reward; unset, the scene's reward granter pays.
    std::function<void(Game::RewardType, double)> Accrue;

    void Pay(Game::RewardType type, double value) const;
};

}  // namespace Game::Core::World::Missions
