/*
 * Adds to the plain load a check that each bonus type from 1 up has a line, so Get finds a real
 * match for those types.
 */
#include "config/bonuses/BonusesCoverage.h"

#include <string>

#include "config/common/ConfigAssets.h"

namespace Game::Core::Bonuses::Data {

void CheckBonusesCoverEveryType(std::string_view path, const BonusesConfig& config) {
    if (config.Bonuses.empty()) Config::ThrowBrokenAsset(path, "BonusesConfig.Bonuses", "has no line");
    // With a BonusTypeCount of 17 this looks for 1 to 16 and reports the lowest one missing. A
    // type added to the enum is covered only once the count is raised.
    for (int type = 1; type < Game::BonusTypeCount; ++type) {
        bool found = false;
        for (const auto& line : config.Bonuses) found = found || static_cast<int>(line.Type) == type;
        if (!found)
            Config::ThrowBrokenAsset(path, "BonusesConfig.Bonuses",
                                     "no line has the Type " + std::to_string(type));
    }
}

std::shared_ptr<const BonusesConfig> LoadCoveringBonuses() {
    auto config = BonusesConfig::Load();
    CheckBonusesCoverEveryType(std::string(BonusesConfig::Path) + "/BonusesConfig", *config);
    return config;
}

}  // namespace Game::Core::Bonuses::Data
