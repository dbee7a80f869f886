#include "game/model/state/bonuses/GlobalBonuses.h"

#include <optional>
#include <stdexcept>

#include "framework/boosters/Booster.h"
#include "framework/boosters/FoldingBoosterGroup.h"
#include "framework/boosters/MultiplyBoosterGroup.h"
#include "framework/boosters/groups/MixedBoosterGroup.h"
#include "framework/boosters/groups/ReverseMixedBoosterGroup.h"

namespace Game::Core {

namespace {

using Pelm::Boosters::Groups::MixedBoosterGroup;
using Pelm::Boosters::Groups::ReverseMixedBoosterGroup;

// Kinds whose targets bring their own base: the group adds to it from 0.
bool IsZeroBased(BonusType type) {
    switch (type) {
        case BonusType::MerchantExperience:
        case BonusType::MasterExperience:
        case BonusType::ArtifactQuality:
        case BonusType::RareOreDropChance:
        case BonusType::ArtifactDurability:
        case BonusType::MerchantProfit:
        case BonusType::MasterProfit:
        case BonusType::OfflineEarningsTime:
            return true;
        default:
            return false;
    }
}

std::unique_ptr<FoldingBoosterGroup> ZeroFolding() {
    return std::make_unique<FoldingBoosterGroup>(std::make_unique<Booster>(0, false));
}

std::unique_ptr<GlobalBonuses::Group> MakeGroup(BonusType type) {
    if (type == BonusType::ArtifactDurability)
        return std::make_unique<ReverseMixedBoosterGroup>(ZeroFolding(),
                                                          std::make_unique<MultiplyBoosterGroup>());
    if (IsZeroBased(type))
        return std::make_unique<MixedBoosterGroup>(ZeroFolding(), std::make_unique<MultiplyBoosterGroup>());
    return std::make_unique<MixedBoosterGroup>();
}

std::map<BonusType, std::unique_ptr<GlobalBonuses::Group>> Build() {
    std::map<BonusType, std::unique_ptr<GlobalBonuses::Group>> bonuses;
    for (int type = 0; type < BonusTypeCount; ++type)
        bonuses.emplace(static_cast<BonusType>(type), MakeGroup(static_cast<BonusType>(type)));
    return bonuses;
}

std::optional<std::map<BonusType, std::unique_ptr<GlobalBonuses::Group>>>& Slot() {
    static std::optional<std::map<BonusType, std::unique_ptr<GlobalBonuses::Group>>> slot;
    return slot;
}

}  // namespace

std::map<BonusType, std::unique_ptr<GlobalBonuses::Group>>& GlobalBonuses::Registry() {
    auto& slot = Slot();
    if (!slot) slot = Build();
    return *slot;
}

const std::map<BonusType, std::unique_ptr<GlobalBonuses::Group>>& GlobalBonuses::Bonuses() {
    return Registry();
}

GlobalBonuses::Group& GlobalBonuses::GroupOf(BonusType type) {
    auto& registry = Registry();
    auto it = registry.find(type);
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

void GlobalBonuses::RemoveFoldingBooster(BonusType type, IBooster& booster) {
    GroupOf(type).FoldingBoosterGroup().Remove(booster);
}

void GlobalBonuses::AddMultiplyBooster(BonusType type, IBooster& booster) {
    GroupOf(type).MultiplyBoosterGroup().Add(booster);
}

void GlobalBonuses::RemoveMultiplyBooster(BonusType type, IBooster& booster) {
    GroupOf(type).MultiplyBoosterGroup().Remove(booster);
}

void GlobalBonuses::ResetForTests() {
    Slot().reset();
}

}  // namespace Game::Core
