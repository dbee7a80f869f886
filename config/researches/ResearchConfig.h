// Research: the gold price and speed of the research level, product knowledge
// figures, and the ladder of the timed research-speed upgrade.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "config/products/ProductConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::Researches::Data {

struct ResearchUpgradeProductConfigData {
    int ProductId = 0;
    std::int64_t Count = 0;
};
ISLE_RECORD(ResearchUpgradeProductConfigData, ProductId, Count);

// Filling Products and waiting UpgradeTime moves the upgrade from Level to the next level.
struct ResearchUpgradeConfigData {
    int Level = 0;
    int UpgradeTime = 0;         // seconds
    int MultiplierCapacity = 0;  // added to the speed multiplier when Level is completed
    std::vector<ResearchUpgradeProductConfigData> Products;
};
ISLE_RECORD(ResearchUpgradeConfigData, Level, UpgradeTime, MultiplierCapacity, Products);

struct ResearchConfig {
    static constexpr std::string_view Path = "Data/Configs/Research/ResearchConfig";

    double Price = 0;      // gold for the research level 1 -> 2
    double CoefPrice = 0;  // growth of that price per level
    double BaseSpeed = 0;  // points per second at level 1
    double IncreaseSpeed = 0;
    int PrestigeProgressIncrease = 0;  // knowledge experience per knowledge level
    double PrestigeBonusIncrease = 0;  // sell-price bonus per knowledge level
    std::vector<ResearchUpgradeConfigData> Upgrades;

    // The asset at Path, checked against the catalogue and for its knowledge figures.
    static std::shared_ptr<const ResearchConfig> Load(
        const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products);
    // The upgrade ladder's checks (see UpgradeLadderCheck).
    static void Check(std::string_view path, const ResearchConfig& config,
                      const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products);
    // Every knowledge level needs at least 1 experience.
    static void CheckKnowledge(std::string_view path, const ResearchConfig& config);
};
ISLE_RECORD(ResearchConfig, Price, CoefPrice, BaseSpeed, IncreaseSpeed, PrestigeProgressIncrease,
            PrestigeBonusIncrease, Upgrades);

}  // namespace Game::Core::Researches::Data
