#include "config/inspirations/FlagInspirationConfig.h"

#include "config/common/FolderChecks.h"

namespace Game::Core::Inspirations::Data {

void FlagInspirationConfig::Check(const std::vector<Config::NamedAsset<FlagInspirationConfig>>& assets) {
    Config::CheckUniqueIds(assets, "FlagInspirationConfig.Id", [](const FlagInspirationConfig& c) { return c.Id; });
}

std::vector<std::shared_ptr<const FlagInspirationConfig>> FlagInspirationConfig::LoadAll() {
    const auto assets = Config::LoadFolder<FlagInspirationConfig>(Path);
    Check(assets);
    return Config::SortedById(assets, [](const FlagInspirationConfig& c) { return c.Id; });
}

}  // namespace Game::Core::Inspirations::Data
