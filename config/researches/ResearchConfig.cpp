#include "config/researches/ResearchConfig.h"

#include <string>

#include "config/common/UpgradeLadderCheck.h"

namespace Game::Core::Researches::Data {

void ResearchConfig::Check(
    std::string_view path, const ResearchConfig& config,
    const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products) {
    Config::CheckNotNegative(path, "ResearchConfig.Price", config.Price);
    Config::CheckNotNegative(path, "ResearchConfig.CoefPrice", config.CoefPrice);
    // The speed of level L is BaseSpeed + IncreaseSpeed x (L - 1): positive at every level, since
    // the research screens divide the points left by it.
    Config::CheckPositive(path, "ResearchConfig.BaseSpeed", config.BaseSpeed);
    Config::CheckNotNegative(path, "ResearchConfig.IncreaseSpeed", config.IncreaseSpeed);
    Config::CheckNotNegative(path, "ResearchConfig.PrestigeBonusIncrease", config.PrestigeBonusIncrease);
    Config::CheckUpgradeLadder(path, "ResearchConfig", config.Upgrades, products);
}

void ResearchConfig::CheckKnowledge(std::string_view path, const ResearchConfig& config) {
    // With no experience per level, one unit produced would climb knowledge levels without end.
    if (config.PrestigeProgressIncrease < 1)
        Config::ThrowBrokenAsset(path, "ResearchConfig.PrestigeProgressIncrease",
                                 "must be 1 or more, got " + std::to_string(config.PrestigeProgressIncrease));
}

std::shared_ptr<const ResearchConfig> ResearchConfig::Load(
    const std::vector<std::shared_ptr<const Products::Data::ProductConfig>>& products) {
    auto config = Config::LoadRequired<ResearchConfig>(Path);
    Check(Path, *config, products);
    CheckKnowledge(Path, *config);
    return config;
}

}  // namespace Game::Core::Researches::Data
