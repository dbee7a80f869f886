// Rare mines, rare ores and the path of the ore warehouse's upgrade ladder.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "engine/data/Record.h"

namespace Game::Core::World::RareOres::Data {

struct Paths {
    static constexpr std::string_view RareMines = "Game/RareOreMining/RareMines/";
    static constexpr std::string_view RareOres = "Game/RareOreMining/RareOres/";
    // A WarehouseConfig: capacity multipliers for every ore, and the goods each level asks.
    static constexpr std::string_view RareOresWarehouse = "Game/RareOreMining/Warehouse";
};

struct RareMineConfig {
    int Id = 0;
    int RegionIdToOpen = 0;  // the island region that carries the mine
    int MaximumLevel = 0;
    double ProductionTime = 0;          // seconds at level 1
    double DecreaseProductionTime = 0;  // added per level above 1 (negative shortens)
    double UpgradePrice = 0;            // gold at level 1
    double CoefUpgradePrice = 0;        // price factor per level

    // Every mine in file-name order, checked against the island's region ids.
    static std::vector<std::shared_ptr<const RareMineConfig>> LoadAll(const std::set<int>& regionIds);
    // Each Id once; the region exists; at least one level, each with a cycle longer than 0.
    static void Check(const std::vector<::Game::Config::NamedAsset<RareMineConfig>>& assets,
                      const std::set<int>& regionIds);
};
ISLE_RECORD(RareMineConfig, Id, RegionIdToOpen, MaximumLevel, ProductionTime, DecreaseProductionTime, UpgradePrice,
            CoefUpgradePrice);

struct RareOreConfig {
    int Id = 0;
    std::string Name;  // text key
    std::string Icon;  // sprite name
    int StorageCapacity = 0;
    double DroppingChance = 0;  // per roll, 0..1

    // Every ore in file-name order, checked.
    static std::vector<std::shared_ptr<const RareOreConfig>> LoadAll();
    // Each Id once; capacity and chance not negative.
    static void Check(const std::vector<::Game::Config::NamedAsset<RareOreConfig>>& assets);
};
ISLE_RECORD(RareOreConfig, Id, Name, Icon, StorageCapacity, DroppingChance);

}  // namespace Game::Core::World::RareOres::Data
