// A flag inspiration: while it runs, Value joins the sum of its bonus type's
// global group; one start runs Duration seconds of wall-clock time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/bonuses/BonusType.h"
#include "config/common/ConfigAssets.h"
#include "engine/data/Record.h"

namespace Game::Core::Inspirations::Data {

struct FlagInspirationConfig {
    static constexpr std::string_view Path = "Data/Configs/Inspiration/";

    int Id = 0;
    std::string Name;         // text key
    std::string Description;  // text key
    std::string Icon;         // sprite name
    Game::BonusType BonusType = Game::BonusType::Null;
    double Value = 0;
    int Duration = 0;  // seconds added by one start
    int Price = 0;     // gems for one start bought at once

    // Every inspiration under Path, checked (see Check) and sorted by Id.
    static std::vector<std::shared_ptr<const FlagInspirationConfig>> LoadAll();
    // Each Id once (reward lines name inspirations by Id); BonusType one of the kinds.
    static void Check(const std::vector<Config::NamedAsset<FlagInspirationConfig>>& assets);
};
ISLE_RECORD(FlagInspirationConfig, Id, Name, Description, Icon, BonusType, Value, Duration, Price);

}  // namespace Game::Core::Inspirations::Data
