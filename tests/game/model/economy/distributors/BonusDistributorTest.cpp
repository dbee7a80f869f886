// The bonus distribution: inspirations into their kinds' global groups,
// levelled base-price offers into every sell price, the double-income
// boosters into Gold and Research; once per run, and taken back out before
// the model goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/purchasing/PromoOfferConfig.h"
#include "engine/core/Debug.h"
#include "game/model/economy/EconomyFixture.h"
#include "game/model/economy/distributors/BonusDistributor.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/bonuses/BonusContext.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/SpecialOfferGroup.h"

namespace IsleTest {
namespace {

using Game::Core::GlobalBonuses;
using Game::Purchasing::Data::PromoOfferConfig;

// The lines become the offer's content in the order given. That order matters, since an offer's
// first line decides whether it counts as a base-price offer; an empty list makes an offer without
// content.
std::shared_ptr<const PromoOfferConfig> Offer(int id, std::vector<Game::RewardType> lines,
                                              Game::PromoType type = Game::PromoType::Special) {
    auto config = std::make_shared<PromoOfferConfig>();
    config->Id = id;
    config->PromoType = type;
    for (Game::RewardType line : lines) {
        Game::Purchasing::Data::SingleOfferData content;
        content.Type = line;
        content.Count = 1;
        config->OfferData.Content.push_back(content);
    }
    return config;
}

class BonusDistributorTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Build({Product({.id = 1, .sell = 2}), Product({.id = 2, .sell = 5})});
        inspiration = std::make_unique<Game::Inspiration>(std::vector<Game::Data::FlagInspirationData>{});
        freeBonuses = std::make_unique<Game::Purchasing::FreeBonuses>(Game::Data::FreeBonusesData{});
    }
    void TearDown() override {
        // The sources take their bonuses back when they go, so they must go while the products and
        // bonus groups that received them still exist.
        specialOffers.reset();
        freeBonuses.reset();
        inspiration.reset();
        EconomyTest::TearDown();
    }

    // Until a test calls this, there is no offer group and Sources() passes null for it.
    void Offers(const std::vector<std::shared_ptr<const PromoOfferConfig>>& configs,
                const Game::Data::SpecialOfferGroupData& data = {}) {
        specialOffers = std::make_unique<Game::Purchasing::SpecialOfferGroup>(data, configs);
    }
    // Plain pointers to what the fixture owns; the result must not be used after one of the
    // sources is reset.
    Game::BonusSources Sources() {
        return {inspiration.get(), specialOffers.get(), economy->warehouse.get(), freeBonuses.get()};
    }
    static double Group(Game::BonusType type) { return GlobalBonuses::Get(type).Value(); }

    std::unique_ptr<Game::Inspiration> inspiration;
    std::unique_ptr<Game::Purchasing::SpecialOfferGroup> specialOffers;
    std::unique_ptr<Game::Purchasing::FreeBonuses> freeBonuses;
};

TEST_F(BonusDistributorTest, ARunningInspirationAddsItsValueToItsKind) {
    Offers({});
    ASSERT_TRUE(Game::BonusDistributor::ThrowBonuses(Sources()));
    // With nothing running, the gold group stands at 1.
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 1);

    inspiration->GetItem(1)->Activate();  // gold, value 1
    // An inspiration started after the distribution still reaches its group, and adds to it: 1 + 1
    // = 2.
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 2);
    inspiration->GetItem(2)->Activate();  // research, value 1
    inspiration->GetItem(3)->Activate();  // merchant experience, value 0.5
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Research), 2);
    // This group starts from 0 and not from 1, so the value 0.5 is also the total.
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::MerchantExperience), 0.5);

    Advance(1800);
    // Advance moves the time on; the tick lets the inspirations notice that theirs has run out.
    ticker->OnTick();
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 1);
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Research), 1);
}

TEST_F(BonusDistributorTest, BasePriceOffersRaiseEverySellPriceByTheirLevel) {
    Game::Data::SpecialOfferGroupData saved;
    // Offer 10 is saved at level 3. The others have no record and start at level 1.
    saved.Offers = {{10, 3, 0}};
    Offers({Offer(10, {Game::RewardType::BasePriceMultiplier, Game::RewardType::Gems}),
            Offer(11, {Game::RewardType::Gems, Game::RewardType::BasePriceMultiplier}),
            Offer(12, {Game::RewardType::BasePriceMultiplier}),
            Offer(13, {Game::RewardType::BasePriceMultiplier}, Game::PromoType::Regular)},
           saved);
    ASSERT_TRUE(Game::BonusDistributor::ThrowBonuses(Sources()));
    // Offer 10 at level 3 and offer 12 at level 1; 11 leads with gems and 13 is not special.
    EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 2 * 3);
    // The levels multiply each other and then the price: 5 x 3 x 1 = 15.
    EXPECT_DOUBLE_EQ(economy->Product(2).SellPrice().Value(), 5 * 3);

    // Offer 12 goes from level 1 to 2 after the distribution, and the price follows at once: 2 x 3
    // x 2 = 12.
    specialOffers->Find(12)->Level().Upgrade(1);  // a purchase
    EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 2 * 3 * 2);

    // The offers go: their bonuses leave every sell price.
    specialOffers.reset();
    EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 2);
    EXPECT_DOUBLE_EQ(economy->Product(2).SellPrice().Value(), 5);
}

TEST_F(BonusDistributorTest, AnOfferWithoutContentIsSkippedNotFatal) {
    Offers({Offer(10, {}), Offer(11, {Game::RewardType::BasePriceMultiplier})});
    // Capturing starts after the offers are built, so the one error counted below comes from the
    // distribution meeting offer 10.
    Engine::LogCapture log;
    ASSERT_TRUE(Game::BonusDistributor::ThrowBonuses(Sources()));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    // Offer 11 comes after the skipped one and is still connected: at level 2 it makes the price 2
    // x 2 = 4.
    specialOffers->Find(11)->Level().Upgrade(1);
    EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 4);
}

TEST_F(BonusDistributorTest, TheDoubleIncomeBoostersMultiplyGoldAndResearch) {
    Offers({});
    // Started before the distribution this time: an inspiration that is already running is picked
    // up as well.
    inspiration->GetItem(1)->Activate();
    ASSERT_TRUE(Game::BonusDistributor::ThrowBonuses(Sources()));
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 2);
    freeBonuses->Activate(60);
    // The booster multiplies the sum and is not one more addend, which would give 1 + 1 + 1 = 3.
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 4);  // (1 + 1) x 2
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Research), 2);
    Advance(60);
    ticker->OnTick();
    // Only the booster's 60 seconds are over. The inspiration is still running, so gold returns to
    // 2 and not to 1.
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 2);
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Research), 1);
}

TEST_F(BonusDistributorTest, TheBonusesAreThrownOncePerRun) {
    // The saved record puts offer 10 at level 2, which doubles the sell price from 2 to 4.
    Offers({Offer(10, {Game::RewardType::BasePriceMultiplier})}, {{{10, 2, 0}}, {}});
    inspiration->GetItem(1)->Activate();
    freeBonuses->Activate(60);
    ASSERT_TRUE(Game::BonusDistributor::ThrowBonuses(Sources()));
    EXPECT_TRUE(Game::BonusDistributor::IsThrown());
    // The refused call must add nothing: connecting the offer a second time would make the price 2
    // x 2 x 2 = 8 instead of 4.
    EXPECT_FALSE(Game::BonusDistributor::ThrowBonuses(Sources()));
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 4);
    EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 4);

    // The sources go: everything is as before the distribution.
    specialOffers.reset();
    freeBonuses.reset();
    inspiration.reset();
    // The inspiration and the booster were both still active, so it is their removal, not their
    // running out, that brings the groups back to 1.
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 1);
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Research), 1);
    EXPECT_DOUBLE_EQ(economy->Product(1).SellPrice().Value(), 2);

    // A new model's bonus context distributes again, once.
    Game::Core::BonusContext next;
    // Creating the context was enough to allow another distribution; nothing else resets the mark.
    EXPECT_FALSE(Game::BonusDistributor::IsThrown());
    Offers({Offer(10, {Game::RewardType::BasePriceMultiplier})}, {{{10, 2, 0}}, {}});
    inspiration = std::make_unique<Game::Inspiration>(std::vector<Game::Data::FlagInspirationData>{});
    freeBonuses = std::make_unique<Game::Purchasing::FreeBonuses>(Game::Data::FreeBonusesData{});
    inspiration->GetItem(1)->Activate();
    freeBonuses->Activate(60);
    EXPECT_TRUE(Game::BonusDistributor::ThrowBonuses(Sources()));
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 4);
    EXPECT_FALSE(Game::BonusDistributor::ThrowBonuses(Sources()));
    // The context above is a local and ends with the test body, before TearDown runs. The sources
    // must let go of their bonuses while it still exists.
    specialOffers.reset();
    freeBonuses.reset();
    inspiration.reset();
}

TEST_F(BonusDistributorTest, AbsentPartsAreSkipped) {
    // Missing parts do not make the call fail: it returns true and still connects the inspiration,
    // as the gold value shows.
    EXPECT_TRUE(Game::BonusDistributor::ThrowBonuses({inspiration.get(), nullptr, nullptr, nullptr}));
    inspiration->GetItem(1)->Activate();
    EXPECT_DOUBLE_EQ(Group(Game::BonusType::Gold), 2);
}

}  // namespace
}  // namespace IsleTest
