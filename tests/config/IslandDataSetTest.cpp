// The shipped expeditions, orders, inspirations, promo codes, prestige and
// special packs: they load through their checks and fit the catalogue the
// way docs/balancing.md describes.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "config/bonuscodes/BonusCodeConfig.h"
#include "config/expeditions/ExpeditionConfig.h"
#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "config/inspirations/FlagInspirationConfig.h"
#include "config/orders/OrderFactoryConfig.h"
#include "config/orders/OrderManagerOfferConfig.h"
#include "config/prestige/PrestigeConfig.h"
#include "config/products/ProductConfig.h"
#include "config/purchasing/PromoOfferConfig.h"

namespace {

using namespace Game::Core;
using Game::RewardType;

// Collects the Ids that a reward line may refer to. The set is loaded from the shipped assets, so
// a reward naming a removed inspiration is noticed.
std::set<int> InspirationIds() {
    std::set<int> ids;
    for (const auto& config : Inspirations::Data::FlagInspirationConfig::LoadAll()) ids.insert(config->Id);
    return ids;
}

// Checks a list of rewards for whatever owns it; the owner's text appears in the failure message,
// since order factories and promo codes both come through here. An empty list counts as a failure.
void ExpectGrantable(const std::vector<Game::Purchasing::Data::SingleOfferData>& lines, const std::string& owner) {
    const auto inspirations = InspirationIds();
    EXPECT_FALSE(lines.empty()) << owner;
    for (const auto& line : lines) {
        EXPECT_GT(line.Count, 0) << owner;
        // ParamValue is compared with the inspiration Ids for these reward types alone; for other
        // types it is left unchecked.
        if (Game::IsInspirationReward(line.Type)) {
            EXPECT_TRUE(inspirations.contains(line.ParamValue)) << owner;
        }
    }
}

TEST(IslandDataSetTest, ExpeditionsOpenEveryRegionFromTheGoodsBelowIt) {
    const auto products = Products::Data::ProductConfig::LoadAll();
    const auto expeditions = Game::Data::Config::ExpeditionConfig::LoadAll(products);
    // There is one expedition fewer than there are products because region 1 has none. Five
    // products need four expeditions, with the Ids 2 to 5, so index i holds Id i + 2. The
    // assertion is fatal because the loop relies on that pairing.
    ASSERT_EQ(expeditions.size(), products.size() - 1);
    for (std::size_t i = 0; i < expeditions.size(); ++i) {
        const auto& expedition = *expeditions[i];
        EXPECT_EQ(expedition.ExpeditionId, static_cast<int>(i) + 2);
        EXPECT_FALSE(expedition.Products.empty()) << expedition.ExpeditionId;
        for (const auto& product : expedition.Products) {
            // Strictly below: expedition 2 may ask only for product 1, since the goods of a region
            // cannot be the price of opening it.
            EXPECT_LT(product.ProductId, expedition.ExpeditionId) << expedition.ExpeditionId;
            EXPECT_GT(product.Count, 0) << expedition.ExpeditionId;
        }
        if (i > 0) {
            // Times may stay equal from one expedition to the next but must not drop.
            EXPECT_GE(expedition.Time, expeditions[i - 1]->Time) << expedition.ExpeditionId;
        }
    }
}

// The order of the offers matters here: the first must be payable in gold and the last with real
// money. The offers between them are checked for their execution time only.
TEST(IslandDataSetTest, ExpeditionManagersEndWithTheStoreOffer) {
    const auto offers = Expeditions::Data::ExpeditionManagerOfferConfig::LoadAll();
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers.front()->PaymentData.PaymentType, Game::Data::PaymentType::Gold);
    EXPECT_EQ(offers.back()->PaymentData.PaymentType, Game::Data::PaymentType::Real);
    for (const auto& offer : offers) EXPECT_GT(offer->ManagerConfig.ExecutionTime, 0) << offer->Id;
}

TEST(IslandDataSetTest, OrderFactoriesAskOnlyForGoodsOpenWithThem) {
    const auto products = Products::Data::ProductConfig::LoadAll();
    const auto factories = Orders::Data::OrderFactoryConfig::LoadAll(products);
    ASSERT_FALSE(factories.empty());
    for (const auto& factory : factories) {
        // Equality is allowed here, unlike for expeditions: a factory that unlocks with region 3
        // may ask for product 3, but not for product 4.
        for (const auto& product : factory->Products) EXPECT_LE(product.ProductId, factory->UnlockRegionId) << factory->Id;
        ExpectGrantable(factory->Rewards, "order factory " + std::to_string(factory->Id));
    }
    const auto offers = Orders::Data::OrderManagerOfferConfig::LoadAll();
    EXPECT_EQ(offers.back()->PaymentData.PaymentType, Game::Data::PaymentType::Real);
    EXPECT_EQ(offers.back()->PaymentData.ProductId, "order.manager.1");
    for (const auto& offer : offers) {
        EXPECT_GE(offer->ManagerConfig.MaximumLevel, 1) << offer->Id;
        EXPECT_GT(offer->ManagerConfig.ExecutionTime, 0) << offer->Id;
    }
}

TEST(IslandDataSetTest, NineInspirationsOneForEachInspirationReward) {
    const auto inspirations = Inspirations::Data::FlagInspirationConfig::LoadAll();
    ASSERT_EQ(inspirations.size(), 9u);
    // A set drops repeats, so nine configs that yield nine types prove that no two inspirations
    // share a bonus type.
    std::set<Game::BonusType> types;
    for (const auto& inspiration : inspirations) {
        EXPECT_GT(inspiration->Value, 0) << inspiration->Id;
        EXPECT_GT(inspiration->Duration, 0) << inspiration->Id;
        types.insert(inspiration->BonusType);
    }
    EXPECT_EQ(types.size(), 9u);
}

TEST(IslandDataSetTest, PromoCodesHaveWindowsAndDistinctCodes) {
    const auto codes = BonusCodes::Data::BonusCodeConfig::LoadAll();
    ASSERT_GE(codes.size(), 2u);
    std::set<std::string> texts;
    for (const auto& code : codes) {
        // Creation may fall on the start itself, but the end must be later than the start, so no
        // code has an empty window.
        EXPECT_LE(code->CreationDate, code->StartDate) << code->Code;
        EXPECT_LT(code->StartDate, code->EndDate) << code->Code;
        // Codes are compared in upper case, so "abc" and "ABC" count as the same code and the
        // second insert fails. The cast to unsigned char is needed because std::toupper is
        // undefined for negative char values.
        std::string upper = code->Code;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(texts.insert(upper).second) << code->Code;
        ExpectGrantable(code->Rewards, code->Code);
    }
}

TEST(IslandDataSetTest, PrestigeAndSpecialPacks) {
    const auto prestige = Prestige::Data::PrestigeConfig::Load();
    EXPECT_GT(prestige->IncreaseMultiplier, 0);
    EXPECT_GT(prestige->ProgressValue, 0);
    // Unlike the two values above, this one may be 0.
    EXPECT_GE(prestige->IncreaseProgressValue, 0);

    // Counts the Special packs whose first content line is a base price multiplier; a multiplier
    // further down the list does not count, and packs of other types are passed over before their
    // content is read.
    int basePriceMultipliers = 0;
    for (const auto& pack : Game::Purchasing::Data::PromoOfferConfig::LoadAll())
        if (pack->PromoType == Game::PromoType::Special && pack->OfferData.Content.front().Type == RewardType::BasePriceMultiplier)
            ++basePriceMultipliers;
    EXPECT_GE(basePriceMultipliers, 1);
}

}  // namespace
