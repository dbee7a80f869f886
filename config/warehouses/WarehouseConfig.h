// The warehouse: base capacity per unit of a product's ProductionCount, and
// the ladder of its timed capacity upgrade (one entry per level).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "config/products/ProductConfig.h"
#include "engine/data/Record.h"

namespace Game::Core::Warehouses::Data {

struct WarehouseUpgradeProductConfigData {
    int ProductId = 0;
    std::int64_t Count = 0;
};
ISLE_RECORD(WarehouseUpgradeProductConfigData, ProductId, Count);

// Filling Products and waiting UpgradeTime moves the upgrade from Level to the next level.
struct WarehouseUpgradeConfigData {
    int Level = 0;
    int UpgradeTime = 0;         // seconds
    int MultiplierCapacity = 0;  // added to the multiplier when Level is completed
    std::vector<WarehouseUpgradeProductConfigData> Products;
};
ISLE_RECORD(WarehouseUpgradeConfigData, Level, UpgradeTime, MultiplierCapacity, Products);

struct WarehouseConfig {
    static constexpr std::string_view Path = "Data/Configs/Warehouse/WarehouseConfig";

    int Capacity = 0;
    std::vector<WarehouseUpgradeConfigData> Upgrades;

    // The asset at path (the main warehouse's is Path), checked against the catalogue.
    static std::shared_ptr<const WarehouseConfig> Load(
        std::string_view path,
        const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products);
    // Each Level 1 or more and at most once; every ProductId a product of the catalogue.
    static void Check(std::string_view path, const WarehouseConfig& config,
                      const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products);
};
ISLE_RECORD(WarehouseConfig, Capacity, Upgrades);

}  // namespace Game::Core::Warehouses::Data
