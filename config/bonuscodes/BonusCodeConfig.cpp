/*
 * Loads the bonus codes of one folder, refuses the whole set when two assets share an Id, and
 * hands on the records without their paths.
 */
#include "config/bonuscodes/BonusCodeConfig.h"

#include "config/common/FolderChecks.h"

namespace Game::Core::BonusCodes::Data {

void BonusCodeConfig::Check(const std::vector<Config::NamedAsset<BonusCodeConfig>>& assets) {
    Config::CheckUniqueIds(assets, "BonusCodeConfig.Id", [](const BonusCodeConfig& c) { return c.Id; });
}

std::vector<std::shared_ptr<const BonusCodeConfig>> BonusCodeConfig::LoadAll() {
    const auto assets = Config::LoadFolder<BonusCodeConfig>(Path);
    Check(assets);
    std::vector<std::shared_ptr<const BonusCodeConfig>> codes;
    codes.reserve(assets.size());
    // The paths served the error text; each shared pointer keeps its record alive once assets is
    // gone.
    for (const auto& asset : assets) codes.push_back(asset.Asset);
    return codes;
}

}  // namespace Game::Core::BonusCodes::Data
