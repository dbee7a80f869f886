// A talent of the tree bought with influence: its price and bonus per level,
// and what opens it (the talents it depends on and a total of talent levels).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/bonuses/BonusType.h"
#include "config/common/ConfigAssets.h"
#include "engine/data/Record.h"

namespace Game::Core::World::Talents::Data {

struct TalentConfig {
    static constexpr std::string_view Path = "Game/Talents/";

    int Id = 0;
    std::string Name;  // text key
    std::string Description;  // text key of a format: {0} the bonus, {1} its increase per level, in percent
    std::string Icon;  // sprite name
    Game::BonusType BonusType = Game::BonusType::Null;
    double StartPrice = 0;
    double IncreasePrice = 0;
    double Bonus = 0;
    double IncreaseBonus = 0;
    int MaximumLevel = 0;
    int ImprovedTalantsForOpen = 0;  // total talent levels needed to open it
    std::vector<int> RelatedTalentIds;  // each one lower than Id

    // Every asset under Path, checked, in ascending Id.
    static std::vector<std::shared_ptr<const TalentConfig>> LoadAll();
    // Each Id once; a bonus kind of the enumeration; a maximum level of at
    // least 1; related talents that exist and have a lower Id.
    static void Check(const std::vector<::Game::Config::NamedAsset<TalentConfig>>& assets);
};
ISLE_RECORD(TalentConfig, Id, Name, Description, Icon, BonusType, StartPrice, IncreasePrice, Bonus, IncreaseBonus,
            MaximumLevel, ImprovedTalantsForOpen, RelatedTalentIds);

}  // namespace Game::Core::World::Talents::Data
