// The bonus lines must cover every kind of bonus, or a lookup falls back to
// the wrong line.
#include <gtest/gtest.h>

#include <string>

#include "config/bonuses/BonusesCoverage.h"
#include "engine/data/Resources.h"

namespace {

using namespace Game::Core::Bonuses::Data;

std::string ErrorOf(const BonusesConfig& config) {
    try {
        CheckBonusesCoverEveryType("B", config);
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(BonusesCoverageTest, EmptyOrMissingKindsAreErrors) {
    BonusesConfig config;
    EXPECT_NE(ErrorOf(config).find("\"B\": BonusesConfig.Bonuses: has no line"), std::string::npos);
    for (int type = 1; type < Game::BonusTypeCount; ++type)
        config.Bonuses.push_back({type, "bonus", static_cast<Game::BonusType>(type)});
    EXPECT_EQ(ErrorOf(config), "");
    config.Bonuses.erase(config.Bonuses.begin() + 5);  // the line of type 6
    EXPECT_NE(ErrorOf(config).find("\"B\": BonusesConfig.Bonuses: no line has the Type 6"), std::string::npos)
        << ErrorOf(config);
}

TEST(BonusesCoverageTest, TheShippedLinesCoverEveryKind) { EXPECT_NO_THROW(LoadCoveringBonuses()); }

}  // namespace
