// The load checks of the store's premium masters and rare-ore sets: the shipped folders pass, and each
// broken rule names its asset and field.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "config/purchasing/RareOreSetConfig.h"
#include "config/purchasing/RoyalCourtOfferConfig.h"
#include "config/royalcourt/RoyalCourtPositionConfig.h"
#include "engine/data/Record.h"
#include "engine/data/RecordWriter.h"
#include "engine/data/Resources.h"

namespace {

// One line of a language table, reduced here to a key and its text. Only the key is looked up by
// the test at the end, so the text itself is not judged.
struct TextEntry {
    std::string Key;
    std::string Value;
};
ISLE_RECORD(TextEntry, Key, Value);
struct TextTable {
    std::vector<TextEntry> Values;
};
ISLE_RECORD(TextTable, Values);

using Game::Config::NamedAsset;
using Game::Purchasing::Data::RareOreSetConfig;
using Game::Purchasing::Data::RoyalCourtOfferConfig;

// Gives the message of the AssetError that the call throws, or "" when it throws nothing.
// Exceptions of other types are left to fail the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// Names each copy by its position counted from 1, not by its Id. The cases change Ids, and the
// name must stay put: after s[2].Id = 1 the altered asset is still "S3". The configs are copied,
// so the caller's list is not shared with the assets.
template <class T>
std::vector<NamedAsset<T>> Named(const std::vector<T>& configs, const std::string& prefix) {
    std::vector<NamedAsset<T>> assets;
    for (std::size_t i = 0; i < configs.size(); ++i)
        assets.push_back({prefix + std::to_string(i + 1), std::make_shared<T>(configs[i])});
    return assets;
}

// One way to break the shipped sets and the error it must cause. The path and field are matched
// together as the start of the message's location, the problem as a separate part of its text.
struct Case {
    const char* what;
    std::function<void(std::vector<RareOreSetConfig>&)> breakIt;
    const char* path;
    const char* field;
    const char* problem;
};

TEST(CourtAndOreSetConfigTest, TheShippedOreSetsPassAndEachBrokenRuleNamesItsAssetAndField) {
    std::vector<RareOreSetConfig> shipped;
    // The argument is the set of rare-ore Ids that exist. Each config is copied out of its shared
    // pointer so that the cases can change it.
    for (const auto& set : RareOreSetConfig::LoadAll({1, 2, 3})) shipped.push_back(*set);
    // The cases index up to s[2], so the test must stop here if fewer sets were loaded.
    ASSERT_EQ(shipped.size(), 3u);
    const std::string folder = "Purchasing/RareOreSets/";
    // The cases lean on the shipped order: the sets have the Ids 1, 2, 3 and each lists its ores
    // as 1, 2, 3. Setting the second Id to 5 leaves 1, 5, 3, so 2 is reported missing under the
    // folder's name. Removing the last reward leaves ores 1 and 2, hence "missing: 3". Changing
    // that ore to 4 also drops ore 3, but the unknown ore is the fault that must be reported.
    const std::vector<Case> cases = {
        {"an Id twice", [](auto& s) { s[2].Id = 1; }, "S3", "RareOreSetConfig.Id", "is also used by"},
        {"an Id 0", [](auto& s) { s[0].Id = 0; }, "S1", "RareOreSetConfig.Id", "must be 1 or more"},
        {"a gap", [](auto& s) { s[1].Id = 5; }, "Purchasing/RareOreSets/", "RareOreSetConfig.Id",
         "no rare-ore set has the Id 2"},
        {"no set 1", [](auto& s) { s.erase(s.begin()); }, "Purchasing/RareOreSets/", "RareOreSetConfig.Id",
         "no rare-ore set has the Id 1"},
        {"a product twice", [](auto& s) { s[1].ProductId = s[0].ProductId; }, "S2", "RareOreSetConfig.ProductId",
         "also the product of \"S1\""},
        {"no product", [](auto& s) { s[0].ProductId.clear(); }, "S1", "RareOreSetConfig.ProductId", "is empty"},
        {"negative points", [](auto& s) { s[2].Points = -1; }, "S3", "RareOreSetConfig.Points", "negative"},
        {"an ore of none", [](auto& s) { s[1].Rewards[2].RareOreId = 4; }, "S2",
         "RareOreSetConfig.Rewards[2].RareOreId", "no rare ore has the Id 4 (the ores are 1, 2, 3)"},
        {"an ore twice", [](auto& s) { s[0].Rewards[1].RareOreId = 1; }, "S1",
         "RareOreSetConfig.Rewards[1].RareOreId", "the ore 1 is listed twice"},
        {"an ore missing", [](auto& s) { s[0].Rewards.pop_back(); }, "S1", "RareOreSetConfig.Rewards",
         "missing: 3"},
        {"a negative count", [](auto& s) { s[2].Rewards[0].Count = -5; }, "S3", "RareOreSetConfig.Rewards[0].Count",
         "negative"},
    };
    // The untouched sets must pass under the same names and ores first. Without this, an error in
    // a case below might come from the shipped data and not from the change it makes.
    EXPECT_EQ(ErrorOf([&] { RareOreSetConfig::Check(folder, Named(shipped, "S"), {1, 2, 3}); }), "");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Every case starts from a fresh copy, so one case's damage does not reach the next.
        std::vector<RareOreSetConfig> sets = shipped;
        test.breakIt(sets);
        const std::string error = ErrorOf([&] { RareOreSetConfig::Check(folder, Named(sets, "S"), {1, 2, 3}); });
        // The quotes and the closing colon make the match exact. With the colon,
        // "RareOreSetConfig.Rewards:" is not satisfied by an error about
        // "RareOreSetConfig.Rewards[1].RareOreId".
        EXPECT_NE(error.find("\"" + std::string(test.path) + "\": " + test.field + ":"), std::string::npos) << error;
        EXPECT_NE(error.find(test.problem), std::string::npos) << error;
    }
}

TEST(CourtAndOreSetConfigTest, TheShippedCourtOffersPassAndEachNamesAPositionAndAProductOfItsOwn) {
    std::vector<RoyalCourtOfferConfig> shipped;
    for (const auto& offer : RoyalCourtOfferConfig::LoadAll({1, 2, 3, 4})) shipped.push_back(*offer);
    // Needed before the cases, which index up to o[3] and expect the names C1 to C4.
    ASSERT_EQ(shipped.size(), 4u);
    EXPECT_EQ(ErrorOf([&] { RoyalCourtOfferConfig::Check(Named(shipped, "C"), {1, 2, 3, 4}); }), "");
    struct CourtCase {
        const char* what;
        std::function<void(std::vector<RoyalCourtOfferConfig>&)> breakIt;
        // The court positions are part of the case because some faults lie in the court and not in
        // the offers. Those cases leave the offers alone and pass a smaller set.
        std::set<int> positions;
        const char* path;
        const char* field;
        const char* problem;
    };
    // An offer's Id is the Id of the position it belongs to. With the positions 1, 2 and 4, offer
    // C3 has nowhere to go, and the message lists the positions that do exist. With no positions
    // at all, the first offer, C1, is the one reported.
    const std::vector<CourtCase> cases = {
        {"an Id twice", [](auto& o) { o[3].Id = 2; }, {1, 2, 3, 4}, "C4", "RoyalCourtOfferConfig.Id", "also used by"},
        {"a position the court lacks", [](auto&) {}, {1, 2, 4}, "C3", "RoyalCourtOfferConfig.Id",
         "no court position has the Id 3 (the positions in \"Game/RoyalCourt/\" are 1, 2, 4)"},
        {"no court at all", [](auto&) {}, {}, "C1", "RoyalCourtOfferConfig.Id", "are none"},
        {"a product twice", [](auto& o) { o[2].ProductId = o[0].ProductId; }, {1, 2, 3, 4}, "C3",
         "RoyalCourtOfferConfig.ProductId", "also the product of \"C1\""},
        {"no product", [](auto& o) { o[1].ProductId.clear(); }, {1, 2, 3, 4}, "C2",
         "RoyalCourtOfferConfig.ProductId", "is empty"},
    };
    for (const CourtCase& test : cases) {
        SCOPED_TRACE(test.what);
        std::vector<RoyalCourtOfferConfig> offers = shipped;
        test.breakIt(offers);
        // The check receives the case's own positions, whereas the sound run above used all four.
        const std::string error = ErrorOf([&] { RoyalCourtOfferConfig::Check(Named(offers, "C"), test.positions); });
        EXPECT_NE(error.find("\"" + std::string(test.path) + "\": " + test.field + ":"), std::string::npos) << error;
        EXPECT_NE(error.find(test.problem), std::string::npos) << error;
    }
}

TEST(CourtAndOreSetConfigTest, EachShippedCourtOfferShowsThePremiumMasterItInstalls) {
    // The page shows the offer's master; the purchase installs the position's premium master.
    const auto positions = Game::Config::LoadFolder<Game::Core::World::RoyalCourt::Data::RoyalCourtPositionConfig>(
        Game::Core::World::RoyalCourt::Data::RoyalCourtPositionConfig::Path);
    for (const auto& offer : RoyalCourtOfferConfig::LoadAll({1, 2, 3, 4})) {
        // Tracks whether a position with the offer's Id turned up. Without it, an offer with no
        // position would compare nothing and pass unnoticed.
        bool found = false;
        for (const auto& position : positions)
            if (position.Asset->Id == offer->Id) {
                found = true;
                // Comparing the JSON texts covers every field the writer puts out, so a difference
                // in any one of them fails, and the failure shows both masters in full.
                EXPECT_EQ(Engine::ToJsonText(offer->MasterConfig), Engine::ToJsonText(position.Asset->PremiumMaster))
                    << offer->Id;
            }
        EXPECT_TRUE(found) << offer->Id;
    }
}

TEST(CourtAndOreSetConfigTest, TheTextsTheStorePagesShowExistInEveryLanguage) {
    // These four keys are written out by hand because none of the assets read below supplies them.
    // The names from the offers and sets are added to them.
    std::set<std::string> keys = {"durability.x", "artifact.repairable", "artifact.unrepairable", "staff.real.price"};
    for (const auto& offer : RoyalCourtOfferConfig::LoadAll({1, 2, 3, 4})) keys.insert(offer->Name);
    for (const auto& set : RareOreSetConfig::LoadAll({1, 2, 3})) keys.insert(set->Name);
    // Artifact sets bring three kinds of text: the set's name, its rarity description and the name
    // of each artifact in it, which sits in the nested base config.
    for (const auto& set : Game::Core::World::Artifacts::Data::ArtifactSetConfig::LoadAll()) {
        keys.insert(set->Name);
        keys.insert(set->RarityDescription);
        for (const auto& artifact : set->Artifacts) keys.insert(artifact.BaseArtifactConfig.Name);
    }
    for (const char* language : {"English", "French", "German", "Indonesian", "Italian", "Polish", "Portuguese",
                                 "Russian", "Spanish", "Turkish"}) {
        // The same keys are checked for every language, so the trace is needed to show which table
        // lacks one.
        SCOPED_TRACE(language);
        const auto table = Engine::Resources::Load<TextTable>(std::string("Localization/") + language);
        // A table that cannot be found ends the test at once, since the loop below reads through
        // the pointer.
        ASSERT_NE(table, nullptr);
        std::set<std::string> present;
        // Collects the table's keys once, so that each required key is a set lookup and not a walk
        // through the whole table.
        for (const auto& entry : table->Values) present.insert(entry.Key);
        for (const auto& key : keys) EXPECT_TRUE(present.contains(key)) << key;
    }
}

}  // namespace
