/*
 * Loads the rare mines and the rare ores, each from its own folder, and stops at a broken asset
 * instead of returning a partial list. Both LoadAll methods read the folder, pass the named assets
 * to Check, then drop the paths with AssetsOf. The paths stay until then so that an error can name
 * its asset.
 */
#include "config/rareores/RareOreMiningConfigs.h"

#include "config/common/FolderChecks.h"

namespace Game::Core::World::RareOres::Data {

namespace {

// Keeps the order of the input and shares the loaded objects instead of copying them.
template <class T>
std::vector<std::shared_ptr<const T>> AssetsOf(const std::vector<::Game::Config::NamedAsset<T>>& assets) {
    std::vector<std::shared_ptr<const T>> all;
    all.reserve(assets.size());
    for (const auto& asset : assets) all.push_back(asset.Asset);
    return all;
}

}  // namespace

void RareMineConfig::Check(const std::vector<::Game::Config::NamedAsset<RareMineConfig>>& assets,
                           const std::set<int>& regionIds) {
    ::Game::Config::CheckUniqueIds(assets, "RareMineConfig.Id", [](const RareMineConfig& c) { return c.Id; });
    for (const auto& [path, mine] : assets) {
        if (!regionIds.contains(mine->RegionIdToOpen))
            ::Game::Config::ThrowBrokenAsset(path, "RareMineConfig.RegionIdToOpen",
                                             "no region has the Id " + std::to_string(mine->RegionIdToOpen));
        // Comes before the cycle check, whose factor MaximumLevel - 1 makes sense only from 1 up.
        if (mine->MaximumLevel < 1)
            ::Game::Config::ThrowBrokenAsset(path, "RareMineConfig.MaximumLevel", "must be at least 1");
        // The cycle changes linearly with the level: both ends tell.
        const double last = mine->ProductionTime + mine->DecreaseProductionTime * (mine->MaximumLevel - 1);
        // With 60 s and -5 s per level, 12 levels end at 60 - 55 = 5 s and pass, while 13 end at 0
        // s and are refused. The negated comparisons refuse NaN too.
        if (!(mine->ProductionTime > 0) || !(last > 0))
            ::Game::Config::ThrowBrokenAsset(path, "RareMineConfig.ProductionTime",
                                             "the cycle must stay longer than 0 s up to the maximum level");
    }
}

std::vector<std::shared_ptr<const RareMineConfig>> RareMineConfig::LoadAll(const std::set<int>& regionIds) {
    const auto assets = ::Game::Config::LoadFolder<RareMineConfig>(Paths::RareMines);
    Check(assets, regionIds);
    return AssetsOf(assets);
}

void RareOreConfig::Check(const std::vector<::Game::Config::NamedAsset<RareOreConfig>>& assets) {
    ::Game::Config::CheckUniqueIds(assets, "RareOreConfig.Id", [](const RareOreConfig& c) { return c.Id; });
    for (const auto& [path, ore] : assets) {
        if (ore->StorageCapacity < 0)
            ::Game::Config::ThrowBrokenAsset(path, "RareOreConfig.StorageCapacity", "cannot be negative");
        // Negated so that NaN is refused as well.
        if (!(ore->DroppingChance >= 0))
            ::Game::Config::ThrowBrokenAsset(path, "RareOreConfig.DroppingChance", "cannot be negative");
    }
}

std::vector<std::shared_ptr<const RareOreConfig>> RareOreConfig::LoadAll() {
    const auto assets = ::Game::Config::LoadFolder<RareOreConfig>(Paths::RareOres);
    Check(assets);
    return AssetsOf(assets);
}

}  // namespace Game::Core::World::RareOres::Data
