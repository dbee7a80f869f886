// The store packs' checks at load: Special packs need a content line (the bonus
// distribution reads the first), Managers packs too (the manager page shows
// it), there is a Daily pack to draw, every inspiration a line names exists, and
// a product id sells one thing only.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/purchasing/PromoOfferConfig.h"
#include "config/purchasing/SingleOfferSetConfig.h"
#include "config/purchasing/StoreChecks.h"
#include "engine/data/Resources.h"
#include "support/ScratchAssets.h"

namespace {

using Game::Config::NamedAsset;
using Game::Purchasing::Data::PromoOfferConfig;
using Game::Purchasing::Data::SingleOfferData;
using Game::Purchasing::Data::SingleOfferSetConfig;
using Game::Purchasing::Data::StoreProductIds;

// The only inspirations Check is told of. The Ids 0, 4 and 9 used in the cases below lie outside
// this set, so a line that has to name an inspiration fails with them, while 3 passes.
const std::set<int> kInspirations = {1, 2, 3};

// Builds one content line that grants 1 of the reward. The default paramValue of 0 is not in
// kInspirations, so it stands for a line whose inspiration was left out; a Gems line passes with
// it because its ParamValue is not looked up.
SingleOfferData Line(Game::RewardType type, int paramValue = 0) {
    SingleOfferData line;
    line.Type = type;
    line.Count = 1;
    line.ParamValue = paramValue;
    return line;
}

// Builds a pack in memory, so Check can be tried without any asset on disk. Names follow from the
// id: Pack(2, ...) is the asset "P2" selling "p2". Packs of different ids therefore never share a
// product id by accident, and a case fails for its content or type alone.
NamedAsset<PromoOfferConfig> Pack(int id, Game::PromoType type, std::vector<SingleOfferData> lines) {
    auto config = std::make_shared<PromoOfferConfig>();
    config->Id = id;
    config->PromoType = type;
    config->OfferData.ProductId = "p" + std::to_string(id);
    config->OfferData.Content = std::move(lines);
    return {"P" + std::to_string(id), config};
}
// Fills the pack with that many equal Gems lines, for cases where only the number of lines
// matters; 0 gives a pack without content. An int as third argument picks this overload, a braced
// list of lines picks the one above.
NamedAsset<PromoOfferConfig> Pack(int id, Game::PromoType type, int lines) {
    return Pack(id, type, std::vector<SingleOfferData>(static_cast<std::size_t>(lines), Line(Game::RewardType::Gems)));
}

// The message of the broken-asset error `check` throws, or "" when it passes.
std::string ErrorOf(const std::function<void()>& check) {
    // Only AssetError is turned into text. Another exception type passes through and fails the
    // test, so a crash of a different kind can't be mistaken for the expected error.
    try {
        check();
    } catch (const Engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// Runs Check over small hand-built folders. A broken case differs from a sound one in one point,
// so the message found can only come from the rule that the case is named after.
TEST(PromoOfferConfigTest, BrokenPacksAreNamedWithWhatIsWrong) {
    using Game::PromoType;
    using Game::RewardType;
    struct Case {
        const char* name;
        std::vector<NamedAsset<PromoOfferConfig>> packs;
        // A part of the expected message: it is searched for in the error, not compared with the
        // whole of it.
        std::string error;  // "" : the packs pass
    };
    // Added to nearly all the cases, because a folder without a Daily pack is an error in itself
    // and would fail the sound ones. The case of the missing Id does without it, as its own pack
    // is a Daily one.
    const auto daily = Pack(50, PromoType::Daily, 1);
    // Indexes in the messages count from 0. In the pack with a Gems line and then a
    // GoldInspiration line naming 4, the first line passes and the error points to Content[1]. The
    // last case shows that a Managers line with a ParamValue is looked up among the inspirations
    // too.
    const std::vector<Case> cases = {
        {"sound packs", {Pack(1, PromoType::Special, 1), daily, Pack(3, PromoType::Regular, 0)}, ""},
        {"a Special pack without content",
         {Pack(1, PromoType::Special, 1), Pack(2, PromoType::Special, 0), daily},
         "\"P2\": PromoOfferConfig.OfferData.Content: a Special pack needs at least one content line"},
        {"a Managers pack without content", {Pack(2, PromoType::Managers, 0), daily},
         "\"P2\": PromoOfferConfig.OfferData.Content: a Managers pack needs at least one content line"},
        {"no Daily pack", {Pack(1, PromoType::Special, 1), Pack(2, PromoType::Regular, 1)},
         "\"Purchase/Configs/Promo/\": PromoOfferConfig.PromoType: no pack of type Daily (3)"},
        {"an inspiration line naming inspiration 3", {Pack(2, PromoType::Regular, {Line(RewardType::GoldInspiration, 3)}), daily},
         ""},
        {"an inspiration line naming no inspiration",
         {Pack(2, PromoType::Regular, {Line(RewardType::Gems), Line(RewardType::GoldInspiration, 4)}), daily},
         "\"P2\": PromoOfferConfig.OfferData.Content[1].ParamValue: no inspiration has the Id 4"},
        {"an inspiration line without its Id", {Pack(2, PromoType::Daily, {Line(RewardType::PrestigeInspiration)})},
         "\"P2\": PromoOfferConfig.OfferData.Content[0].ParamValue: no inspiration has the Id 0"},
        {"a line shown as an inspiration row naming none",
         {Pack(2, PromoType::Managers, {Line(RewardType::Managers, 9)}), daily},
         "\"P2\": PromoOfferConfig.OfferData.Content[0].ParamValue: no inspiration has the Id 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string error = ErrorOf([&] { PromoOfferConfig::Check(c.packs, kInspirations); });
        // A passing case needs its own branch: find("") succeeds at position 0 of any string, so
        // the search below would accept whatever error came.
        if (c.error.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

// Tries the register of product ids by itself. Add takes the asset, the field and the product id;
// the first two serve only to word the error.
TEST(PromoOfferConfigTest, AProductIdSellsOneThingOnly) {
    StoreProductIds ids;
    ids.Add("A", "F", "gems.1");
    ids.Add("B", "F", "gems.2");
    EXPECT_TRUE(ids.Contains("gems.2"));
    // The newcomer "C" is the one at fault in the message and "A", which added "gems.1" first, is
    // named as the other user. The register therefore has to remember who brought in an id, not
    // just the id.
    const std::string repeated = ErrorOf([&] { ids.Add("C", "Offers[2].ProductId", "gems.1"); });
    EXPECT_NE(repeated.find("\"C\": Offers[2].ProductId: the product id \"gems.1\" is also used by \"A\""),
              std::string::npos)
        << repeated;
    // An empty id gets an error of its own. No empty id was added before, so this can't be the
    // check for repeats answering.
    const std::string empty = ErrorOf([&] { ids.Add("D", "ProductId", ""); });
    EXPECT_NE(empty.find("\"D\": ProductId: a product on sale needs a product id"), std::string::npos) << empty;
}

TEST(PromoOfferConfigTest, TheShippedPacksAndGemsLoadWithOneProductIdEach) {
    // One register goes through both loads, so an id shared by a pack and a gem offer throws in
    // the second load and fails the test.
    StoreProductIds ids;
    const auto packs = PromoOfferConfig::LoadAll(ids);
    const auto gems = SingleOfferSetConfig::Load(ids);
    std::set<Game::PromoType> kinds;
    for (const auto& pack : packs) {
        kinds.insert(pack->PromoType);
        // Packs of a kind not on sale may lack a product id, so only those on sale are looked up
        // in the register.
        if (PromoOfferConfig::IsOnSale(pack->PromoType)) {
            EXPECT_TRUE(ids.Contains(pack->OfferData.ProductId));
        }
    }
    // Needs at least one shipped pack of these four kinds; the number of the missing kind is
    // printed on failure.
    for (const Game::PromoType kind :
         {Game::PromoType::Regular, Game::PromoType::Special, Game::PromoType::Daily, Game::PromoType::Managers})
        EXPECT_TRUE(kinds.contains(kind)) << static_cast<int>(kind);
    // Stops here on an empty set, as the loop below would pass without having checked anything.
    ASSERT_FALSE(gems->Offers.empty());
    for (const auto& offer : gems->Offers) EXPECT_TRUE(ids.Contains(offer.ProductId));
}

// Edited assets: the error names the asset, whichever of the two comes second.
TEST(PromoOfferConfigTest, AProductIdOfAPackUsedAgainByAGemPackNamesBothAssets) {
    const IsleTest::ScratchAssets assets("promo-assets");
    // This pack takes "gems.3", which the third gem offer, Offers[2], sells as well. Its empty
    // Content does no harm: a pack of this kind loads without lines.
    assets.Put("Purchase/Configs/Promo/Regular9",
               R"({"Id": 9, "PromoType": 1, "OfferData": {"ProductId": "gems.3", "Content": []}})");
    // The packs register first, so the clash shows up while the gem set loads. The message then
    // blames the gem set and names the pack as the earlier user.
    StoreProductIds ids;
    (void)PromoOfferConfig::LoadAll(ids);
    // Only the second load may fail. The pack load above stands outside ErrorOf, so an error there
    // fails the test instead of being taken for the expected one.
    const std::string error = ErrorOf([&] { (void)SingleOfferSetConfig::Load(ids); });
    EXPECT_NE(error.find("\"Purchases/Gems/SingleOfferSetConfig\": SingleOfferSetConfig.Offers[2].ProductId: the "
                         "product id \"gems.3\" is also used by \"Purchase/Configs/Promo/Regular9\""),
              std::string::npos)
        << error;
}

TEST(PromoOfferConfigTest, TwoPacksOfOneProductIdAreRefusedAtLoad) {
    const IsleTest::ScratchAssets assets("promo-assets");
    assets.Put("Purchase/Configs/Promo/Regular9",
               R"({"Id": 9, "PromoType": 6, "OfferData": {"ProductId": "promo.regular.1", "Content": [{"Type": 17, "Count": 1}]}})");
    const std::string error = ErrorOf([] { (void)PromoOfferConfig::LoadAll(); });
    // Neither asset is named in the expected text, so the test doesn't depend on which of the two
    // packs is read first.
    EXPECT_NE(error.find("the product id \"promo.regular.1\" is also used by"), std::string::npos) << error;
}

TEST(PromoOfferConfigTest, WeeklyAndMonthlyPacksAreNeverSoldSoNeedNoProductId) {
    const IsleTest::ScratchAssets assets("promo-assets");
    // These two leave out ProductId altogether and have no content either; the load below must
    // accept both.
    assets.Put("Purchase/Configs/Promo/Weekly1", R"({"Id": 60, "PromoType": 4, "OfferData": {"Content": []}})");
    assets.Put("Purchase/Configs/Promo/Monthly1", R"({"Id": 61, "PromoType": 5, "OfferData": {"Content": []}})");
    EXPECT_NO_THROW((void)PromoOfferConfig::LoadAll());
    // Lacks ProductId just as the two above do, but is of a kind on sale. That the load now fails
    // shows that the kind decides whether the product id is needed.
    assets.Put("Purchase/Configs/Promo/Regular9", R"({"Id": 9, "PromoType": 1, "OfferData": {"Content": []}})");
    const std::string error = ErrorOf([] { (void)PromoOfferConfig::LoadAll(); });
    EXPECT_NE(error.find("\"Purchase/Configs/Promo/Regular9\": PromoOfferConfig.OfferData.ProductId: a product on "
                         "sale needs a product id"),
              std::string::npos)
        << error;
}

}  // namespace
