// Inspiration assets are refused when two share an Id, an Id is missing or one names no bonus kind.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/inspirations/FlagInspirationConfig.h"

namespace {

using Game::Core::Inspirations::Data::FlagInspirationConfig;

// Takes the bonus kind as a plain int and casts it, so that the cases can also pass values that
// name no kind, such as 17 or -1.
Game::Config::NamedAsset<FlagInspirationConfig> Asset(std::string path, int id, int type) {
    auto config = std::make_shared<FlagInspirationConfig>();
    config->Id = id;
    config->BonusType = static_cast<Game::BonusType>(type);
    return {std::move(path), config};
}

TEST(FlagInspirationConfigTest, IdsOnceAndKnownBonusKinds) {
    struct Case {
        const char* name;
        std::vector<Game::Config::NamedAsset<FlagInspirationConfig>> assets;
        std::string expected;
    };
    // The cases pin both ends of the accepted range: 0 and 16 pass in the first one, while -1 and
    // 17 are refused. Ids must start at 1 and leave no gap; with only 1 and 3 present, the error
    // names the missing 2 and the folder, since no single asset is at fault.
    const std::vector<Case> cases = {
        {"sound", {Asset("I1", 1, 2), Asset("I2", 2, 0), Asset("I3", 3, 16)}, ""},
        {"same id", {Asset("I1", 1, 2), Asset("I2", 1, 3)}, "\"I2\": FlagInspirationConfig.Id: the Id 1"},
        {"kind past the last",
         {Asset("I1", 1, 17)},
         "\"I1\": FlagInspirationConfig.BonusType: no bonus kind has the value 17"},
        {"negative kind",
         {Asset("I1", 1, -1)},
         "\"I1\": FlagInspirationConfig.BonusType: no bonus kind has the value -1"},
        {"a gap", {Asset("I1", 1, 2), Asset("I3", 3, 2)},
         "\"Data/Configs/Inspiration/\": FlagInspirationConfig.Id: no inspiration has the Id 2"},
        {"zero id", {Asset("I0", 0, 2)}, "\"I0\": FlagInspirationConfig.Id: an Id must be 1 or more"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case starts from "", which stands for a check that
        // did not throw.
        std::string error;
        try {
            FlagInspirationConfig::Check(c.assets);
        } catch (const std::exception& e) {
            // Any std::exception is accepted here, so these cases fix the wording of the message
            // but not the type that is thrown.
            error = e.what();
        }
        // An empty expectation must be compared for equality, because find("") matches at position
        // 0 of any message.
        if (c.expected.empty())
            EXPECT_EQ(error, "") << c.name;
        else
            EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
    }
}

}  // namespace
