// The load checks of the rare-ore and artifact data, and the shipped data
// set's own promises (see docs/balancing.md).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "config/products/ProductConfig.h"
#include "config/rareores/RareOreMiningConfigs.h"
#include "config/warehouses/WarehouseConfig.h"
#include "engine/data/Resources.h"

namespace {

using Game::Config::NamedAsset;
using namespace Game::Core::World;
using namespace Game::Core::World::Artifacts::Data;

// Turns a throwing check into text: the message of an AssetError, or an empty string when the call
// returns normally. Exceptions of other types pass through to the test framework.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// Wraps a copy of each config as a named asset, numbered from 1: with the prefix "M", index 0
// becomes "M1" and index 1 "M2". The expected paths in the tests count on this shift.
template <class T>
std::vector<NamedAsset<T>> Named(const std::vector<T>& configs, const std::string& prefix) {
    std::vector<NamedAsset<T>> assets;
    for (std::size_t i = 0; i < configs.size(); ++i)
        assets.push_back({prefix + std::to_string(i + 1), std::make_shared<T>(configs[i])});
    return assets;
}

// A copy of the shipped artifact data that a case may break.
struct ArtifactData {
    std::vector<ArtifactGroupConfig> groups;
    ArtifactBonusesConfig bonuses;
    ChanceOfRarityConfig rarities;
    std::vector<RareOreCraftingConfig> crafting;
    std::vector<ArtifactSetConfig> sets;

    // Copies the configs behind the loader's pointers into plain members, so a case edits its own
    // data and the next call starts again from the loaded values.
    static ArtifactData Shipped() {
        const ArtifactConfigs configs = ArtifactConfigs::Load({1, 2, 3});
        ArtifactData data;
        for (const auto& group : configs.Groups) data.groups.push_back(*group);
        data.bonuses = *configs.Bonuses;
        data.rarities = *configs.Rarities;
        for (const auto& ore : configs.Crafting) data.crafting.push_back(*ore);
        for (const auto& set : ArtifactSetConfig::LoadAll()) data.sets.push_back(*set);
        return data;
    }
    // Checks the artifact data first, then the sets against it. A broken rule throws in the first
    // call and the set check is then not reached, so the cases about sets change nothing but the
    // sets.
    void Check() const {
        ArtifactConfigs::Check(Named(groups, "Game/Artifacts/G"), bonuses, rarities,
                               Named(crafting, "Game/Artifacts/RareOreCrafting/C"), {1, 2, 3});
        // Nothing is sorted here: the groups keep the order they have in the member, including a
        // case's changes. The set check takes pointers without asset names, so they are wrapped
        // again.
        std::vector<std::shared_ptr<const ArtifactGroupConfig>> sorted;
        for (const auto& group : groups) sorted.push_back(std::make_shared<ArtifactGroupConfig>(group));
        ArtifactSetConfig::Check(Named(sets, "Purchasing/ArtifactSets/S"), sorted, bonuses);
    }
};

TEST(ArtifactChecksTest, TheShippedDataPassesAndEachBrokenRuleNamesItsAssetAndField) {
    // Shows that the untouched data passes, so an error in a case below comes from the change that
    // case made.
    EXPECT_EQ(ErrorOf([] { ArtifactData::Shipped().Check(); }), "");
    struct Case {
        const char* what;
        std::function<void(ArtifactData&)> breakIt;
        // A path that ends in a slash names the folder. It is expected where something is missing
        // altogether and no single asset can be blamed, as when the last group is removed.
        const char* path;
        const char* field;
    };
    const std::vector<Case> cases = {
        {"two groups with one Id", [](ArtifactData& d) { d.groups[1].Id = d.groups[0].Id; }, "Game/Artifacts/G2",
         "ArtifactGroupConfig.Id"},
        {"a kind without a group", [](ArtifactData& d) { d.groups.pop_back(); }, "Game/Artifacts/",
         "ArtifactGroupConfig.ArtifactType"},
        {"a kind of another slot in a group",
         [](ArtifactData& d) { d.groups[0].Artifacts[1].ArtifactType = Artifacts::ArtifactType::Ring; },
         "Game/Artifacts/G1", "ArtifactGroupConfig.Artifacts[1].ArtifactType"},
        {"a kind Id twice in a group",
         [](ArtifactData& d) { d.groups[0].Artifacts[1].Id = d.groups[0].Artifacts[0].Id; },
         "Game/Artifacts/G1", "ArtifactGroupConfig.Artifacts[1].Id"},
        {"a bonus Id twice", [](ArtifactData& d) { d.bonuses.Bonuses[1].Id = d.bonuses.Bonuses[0].Id; },
         "Game/Artifacts/ArtifactBonuses", "ArtifactBonusesConfig.Bonuses[1].Id"},
        {"no weighted rarity",
         [](ArtifactData& d) {
             // Zeroes every row, as one row left with a weight would still give a rarity to draw.
             for (auto& row : d.rarities.Rarities) row.Weight = 0;
         },
         "Game/Artifacts/ArtifactRarities", "ChanceOfRarityConfig.Rarities"},
        {"a rarity row of none of the six",
         [](ArtifactData& d) { d.rarities.Rarities[2].RareType = Artifacts::RareType::Null; },
         "Game/Artifacts/ArtifactRarities", "ChanceOfRarityConfig.Rarities[2].RareType"},
        {"a weighted rarity no kind can be crafted at, without kind 1",
         [](ArtifactData& d) {
             // Both steps are needed to keep Common out of the third group. Removing the first
             // kind takes away its Common start, and std::max then lifts a remaining start below
             // Uncommon to Uncommon while leaving higher ones as they are.
             auto& kinds = d.groups[2].Artifacts;
             kinds.erase(kinds.begin());  // kind 1 carried Common
             for (auto& kind : kinds) kind.RareStart = std::max(kind.RareStart, Artifacts::RareType::Uncommon);
         },
         "Game/Artifacts/G3", "ArtifactGroupConfig.Artifacts"},
        {"a crafting ore naming no ore", [](ArtifactData& d) { d.crafting[0].RareOreId = 9; },
         "Game/Artifacts/RareOreCrafting/C1", "RareOreCraftingConfig.RareOreId"},
        {"a crafting ore Id twice", [](ArtifactData& d) { d.crafting[1].Id = d.crafting[0].Id; },
         "Game/Artifacts/RareOreCrafting/C2", "RareOreCraftingConfig.Id"},
        {"no repairability ore", [](ArtifactData& d) { d.crafting[2].Id = 4; }, "Game/Artifacts/RareOreCrafting/",
         "RareOreCraftingConfig.Id"},
        {"a minimum above the maximum", [](ArtifactData& d) { d.crafting[1].MinimumOreAmount = 1000; },
         "Game/Artifacts/RareOreCrafting/C2", "RareOreCraftingConfig.MaximumOreAmount"},
        {"a set artifact of another kind than its base",
         [](ArtifactData& d) { d.sets[0].Artifacts[0].ArtifactType = Artifacts::ArtifactType::Armor; },
         "Purchasing/ArtifactSets/S1", "ArtifactSetConfig.Artifacts[0].ArtifactType"},
        {"a set base that its group does not have",
         [](ArtifactData& d) { d.sets[1].Artifacts[2].BaseArtifactConfig.Id = 99; }, "Purchasing/ArtifactSets/S2",
         "ArtifactSetConfig.Artifacts[2].BaseArtifactConfig.Id"},
        {"a set missing a kind", [](ArtifactData& d) { d.sets[0].Artifacts.pop_back(); },
         "Purchasing/ArtifactSets/S1", "ArtifactSetConfig.Artifacts"},
        {"a set bonus that does not exist", [](ArtifactData& d) { d.sets[0].Artifacts[3].BaseBonusIds = {1, 77}; },
         "Purchasing/ArtifactSets/S1", "ArtifactSetConfig.Artifacts[3].BaseBonusIds"},
        {"two sets with one Id", [](ArtifactData& d) { d.sets[1].Id = d.sets[0].Id; }, "Purchasing/ArtifactSets/S2",
         "ArtifactSetConfig.Id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so the damage of one does not carry over to the next.
        ArtifactData data = ArtifactData::Shipped();
        c.breakIt(data);
        const std::string error = ErrorOf([&] { data.Check(); });
        // The closing quote and the colon make the match exact: "Game/Artifacts/G1" with its quote
        // cannot match a G10, and "ArtifactSetConfig.Artifacts:" cannot match an error about
        // "ArtifactSetConfig.Artifacts[3].BaseBonusIds".
        EXPECT_NE(error.find(std::string("\"") + c.path + "\""), std::string::npos) << error;
        EXPECT_NE(error.find(std::string(c.field) + ":"), std::string::npos) << error;
    }
}

// Each case puts a sound first mine before a second one that breaks a single rule, so the error
// has to name "M2". A duplicate Id is likewise blamed on the later mine.
TEST(MiningChecksTest, MinesAndOresAreCheckedAgainstTheRegions) {
    const std::set<int> regions = {1, 2, 3};
    // Builds a mine that passes. The time falls by 5 for each level after the first, so level 10
    // takes 100 - 9 * 5 = 55 and stays above zero.
    auto mine = [](int id, int region) {
        RareOres::Data::RareMineConfig config;
        config.Id = id;
        config.RegionIdToOpen = region;
        config.MaximumLevel = 10;
        config.ProductionTime = 100;
        config.DecreaseProductionTime = -5;
        return config;
    };
    // The type is spelled out because a template argument cannot be deduced from a braced list.
    // The call with c.mines below needs no such help.
    EXPECT_EQ(ErrorOf([&] { RareOres::Data::RareMineConfig::Check(Named<RareOres::Data::RareMineConfig>({mine(1, 2), mine(2, 3)}, "M"), regions); }), "");
    struct Case {
        std::vector<RareOres::Data::RareMineConfig> mines;
        const char* field;
    };
    auto fast = mine(2, 3);
    // Five steps of 20 use up the whole 100, and level 6 is within the maximum of 10.
    fast.DecreaseProductionTime = -20;  // level 6 would take 0 s
    auto flat = mine(2, 3);
    flat.MaximumLevel = 0;
    for (const Case& c : {Case{{mine(1, 2), mine(1, 3)}, "RareMineConfig.Id"},
                          Case{{mine(1, 2), mine(2, 9)}, "RareMineConfig.RegionIdToOpen"},
                          Case{{mine(1, 2), fast}, "RareMineConfig.ProductionTime"},
                          Case{{mine(1, 2), flat}, "RareMineConfig.MaximumLevel"}}) {
        SCOPED_TRACE(c.field);
        const std::string error = ErrorOf([&] { RareOres::Data::RareMineConfig::Check(Named(c.mines, "M"), regions); });
        // Asset and field are matched as one string here, so the field has to follow the asset's
        // name directly.
        EXPECT_NE(error.find("\"M2\": " + std::string(c.field)), std::string::npos) << error;
    }
    RareOres::Data::RareOreConfig ore;
    ore.Id = 1;
    // The same ore given twice becomes "O1" and "O2" with one Id, and the second is the one
    // reported.
    EXPECT_NE(ErrorOf([&] { RareOres::Data::RareOreConfig::Check(Named<RareOres::Data::RareOreConfig>({ore, ore}, "O")); })
                  .find("\"O2\": RareOreConfig.Id"),
              std::string::npos);
}

TEST(MiningDataSetTest, MineOneSitsOnARegionOpenedBeforeTheFirstPrestigeAndOresOneToThree) {
    const auto products = Game::Core::Products::Data::ProductConfig::LoadAll();
    std::set<int> regions;
    // The region Ids are taken from the product Ids, so for this check a mine may only open with a
    // region whose number is also a product's Id.
    for (const auto& product : products) regions.insert(product->Id);
    const auto mines = RareOres::Data::RareMineConfig::LoadAll(regions);
    // An ASSERT, as it ends the test here: calling front() on an empty vector is undefined.
    ASSERT_FALSE(mines.empty());
    EXPECT_EQ(mines.front()->Id, 1);
    // Region 1 is open from the start; the second opens with the first expedition.
    EXPECT_LE(mines.front()->RegionIdToOpen, 2);
    // Collected in a set, so the comparison does not depend on the order in which the ores load.
    std::set<int> ores;
    for (const auto& ore : RareOres::Data::RareOreConfig::LoadAll()) ores.insert(ore->Id);
    EXPECT_EQ(ores, (std::set<int>{1, 2, 3}));
    EXPECT_FALSE(Game::Core::Warehouses::Data::WarehouseConfig::Load(RareOres::Data::Paths::RareOresWarehouse, products)
                     ->Upgrades.empty());
    // Uses the ore Ids just loaded, so the crafting data is checked against the ores that are
    // really there.
    const ArtifactConfigs artifacts = ArtifactConfigs::Load(ores);
    // These two sizes must hold before back() and the indexed loop below read the vectors.
    ASSERT_EQ(artifacts.Groups.size(), 6u);
    ASSERT_EQ(artifacts.Rarities->Rarities.size(), 6u);
    EXPECT_EQ(artifacts.Rarities->Rarities.back().RareType, Artifacts::RareType::Mythical);
    // The groups come in the order of their type's value: index 0 holds type 1 and index 5 holds
    // type 6.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int>(artifacts.Groups[i]->ArtifactType), static_cast<int>(i) + 1);
}

}  // namespace
