/*
 * Loads one warehouse asset from the path the caller gives and returns it only after its base
 * capacity and its upgrade ladder have passed Check against the product catalogue.
 */
#include "config/warehouses/WarehouseConfig.h"

#include "config/common/UpgradeLadderCheck.h"

namespace Game::Core::Warehouses::Data {

void WarehouseConfig::Check(
    std::string_view path, const WarehouseConfig& config,
    const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products) {
    // A capacity of 0 is allowed.
    Config::CheckNotNegative(path, "WarehouseConfig.Capacity", config.Capacity);
    Config::CheckUpgradeLadder(path, "WarehouseConfig", config.Upgrades, products);
}

std::shared_ptr<const WarehouseConfig> WarehouseConfig::Load(
    std::string_view path,
    const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products) {
    auto config = Config::LoadRequired<WarehouseConfig>(path);
    Check(path, *config, products);
    return config;
}

}  // namespace Game::Core::Warehouses::Data
