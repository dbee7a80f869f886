// One expedition of the chain that opens the regions: the goods it asks for
// and its time under way. Completing expedition N opens region N, so the chain
// starts at 2 (region 1 is open from the start).
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "config/common/ConfigAssets.h"
#include "config/products/ProductConfig.h"
#include "engine/data/Record.h"

namespace Game::Data::Config {

struct ExpeditionProductConfigData {
    int ProductId = 0;
    int Count = 0;
};
ISLE_RECORD(ExpeditionProductConfigData, ProductId, Count);

struct ExpeditionConfig {
    static constexpr std::string_view Path = "Data/Configs/Expeditions/";
    static constexpr int FirstId = 2;

    int ExpeditionId = 0;
    int Time = 0;  // seconds under way; 0 completes the moment it is sent
    std::vector<ExpeditionProductConfigData> Products;

    // Every expedition under Path, checked (see Check) and sorted by ExpeditionId.
    static std::vector<std::shared_ptr<const ExpeditionConfig>> LoadAll(
        const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& products);
    // Each ExpeditionId once and at least FirstId, FirstId present (a new game
    // starts there), every requirement a product of the catalogue.
    static void Check(std::string_view folder, const std::vector<::Game::Config::NamedAsset<ExpeditionConfig>>& assets,
                      const std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>>& products);
};
ISLE_RECORD(ExpeditionConfig, ExpeditionId, Time, Products);

}  // namespace Game::Data::Config
