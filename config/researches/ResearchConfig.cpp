#include "config/researches/ResearchConfig.h"

#include "config/common/UpgradeLadderCheck.h"

namespace Game::Core::Researches::Data {

void ResearchConfig::Check(
    std::string_view path, const ResearchConfig& config,
    const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products) {
    Config::CheckUpgradeLadder(path, "ResearchConfig", config.Upgrades, products);
}

std::shared_ptr<const ResearchConfig> ResearchConfig::Load(
    const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products) {
    auto config = Config::LoadRequired<ResearchConfig>(Path);
    Check(Path, *config, products);
    return config;
}

}  // namespace Game::Core::Researches::Data
