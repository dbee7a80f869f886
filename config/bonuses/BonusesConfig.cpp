/*
 * Loads the bonus lines, refuses a repeated Id and finds a line by its type, falling back to the
 * first line.
 */
#include "config/bonuses/BonusesConfig.h"

#include <map>
#include <stdexcept>
#include <string>

#include "config/common/ConfigAssets.h"

namespace Game::Core::Bonuses::Data {

const BonusConfig& BonusesConfig::Get(BonusType type) const {
    for (const auto& bonus : Bonuses)
        if (bonus.Type == type) return bonus;
    // Has to come before front(), which is undefined on an empty vector.
    if (Bonuses.empty()) throw std::out_of_range("Sequence contains no elements");
    return Bonuses.front();
}

void BonusesConfig::Check(std::string_view path, const BonusesConfig& config) {
    std::map<int, std::size_t> ids;
    for (std::size_t i = 0; i < config.Bonuses.size(); ++i) {
        // On a duplicate, emplace keeps the entry already there, so it->second is the index of the
        // earlier line: Ids 4, 7, 4 blame Bonuses[2] and name Bonuses[0] as the other user.
        auto [it, added] = ids.emplace(config.Bonuses[i].Id, i);
        if (!added)
            Config::ThrowBrokenAsset(path, "BonusesConfig.Bonuses[" + std::to_string(i) + "].Id",
                                     "the Id " + std::to_string(config.Bonuses[i].Id) +
                                         " is also used by Bonuses[" + std::to_string(it->second) + "]");
    }
}

std::shared_ptr<const BonusesConfig> BonusesConfig::Load() {
    const std::string path = std::string(Path) + "/BonusesConfig";
    auto config = Config::LoadRequired<BonusesConfig>(path);
    Check(path, *config);
    return config;
}

}  // namespace Game::Core::Bonuses::Data
