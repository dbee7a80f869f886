/*
 * Routes static calls to the booster groups of whichever bonus context is current. The context is
 * looked up again on each call and nothing is cached here, so a new model's groups are used from
 * the moment its context exists.
 */
#include "game/model/state/bonuses/GlobalBonuses.h"

#include <stdexcept>
#include <string>

#include "game/model/state/bonuses/BonusContext.h"

namespace Game::Core {

std::map<BonusType, std::unique_ptr<GlobalBonuses::Group>>& GlobalBonuses::Registry() {
    return BonusContext::Current().GlobalGroups();
}

const std::map<BonusType, std::unique_ptr<GlobalBonuses::Group>>& GlobalBonuses::Bonuses() {
    return Registry();
}

GlobalBonuses::Group& GlobalBonuses::GroupOf(BonusType type) {
    auto& registry = Registry();
    auto it = registry.find(type);
    // Uses find because operator[] would insert an empty pointer for an unknown kind, and the
    // dereference below would then fail.
    if (it == registry.end())
        throw std::out_of_range("No global bonus of type " + std::to_string(static_cast<int>(type)));
    return *it->second;
}

IBooster& GlobalBonuses::Get(BonusType type) {
    return GroupOf(type);
}

void GlobalBonuses::AddFoldingBooster(BonusType type, IBooster& booster) {
    GroupOf(type).FoldingBoosterGroup().Add(booster);
}

// Searches the current context's group, so remove a booster while the context it was added to is
// still current.
void GlobalBonuses::RemoveFoldingBooster(BonusType type, IBooster& booster) {
    GroupOf(type).FoldingBoosterGroup().Remove(booster);
}

void GlobalBonuses::AddMultiplyBooster(BonusType type, IBooster& booster) {
    GroupOf(type).MultiplyBoosterGroup().Add(booster);
}

void GlobalBonuses::RemoveMultiplyBooster(BonusType type, IBooster& booster) {
    GroupOf(type).MultiplyBoosterGroup().Remove(booster);
}

}  // namespace Game::Core
