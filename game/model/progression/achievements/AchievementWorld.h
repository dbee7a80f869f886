// What the achievements watch and pay into, handed over by the model root.
#pragma once

#include <functional>

#include "config/purchasing/RewardType.h"

namespace Game {
class DoubleCurrency;
class Prestige;
class StateTutorial;
}  // namespace Game

namespace Game::Core::World::Achievements {

struct AchievementWorld {
    Game::StateTutorial* StateTutorial = nullptr;
    Game::Prestige* Prestige = nullptr;
    Game::DoubleCurrency* Gold = nullptr;
    // Pays a received reward; unset, the scene's reward granter pays.
    std::function<void(Game::RewardType, double)> Accrue;

    void Pay(Game::RewardType type, double value) const;
};

}  // namespace Game::Core::World::Achievements
