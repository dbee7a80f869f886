// The gem packs: the grant by reward kind, the purchase report, and which pack
// a confirmed product id buys.
#include "game/purchasing/offers/SingleOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/purchasing/catalogue/StoreFixture.h"

namespace {

using Game::RewardType;
using Game::Purchasing::Data::SingleOfferConfig;
using Game::Purchasing::Data::SingleOfferSetConfig;
using Game::Purchasing::Offers::SingleOffer;
using Game::Purchasing::Offers::SingleOfferSet;

// Ids need not be unique; the confirmation test relies on this with two packs called b.
SingleOfferConfig Entry(const std::string& productId, RewardType type, int count) {
    SingleOfferConfig config;
    config.ProductId = productId;
    config.RewardType = type;
    config.Count = count;
    return config;
}

// Takes the list by value so that callers can pass a braced one, and hands it on as shared and
// const.
std::shared_ptr<const SingleOfferSetConfig> Set(std::vector<SingleOfferConfig> offers) {
    auto config = std::make_shared<SingleOfferSetConfig>();
    config->Offers = std::move(offers);
    return config;
}

class SingleOfferSetTest : public IsleTest::StoreTest {};

TEST_F(SingleOfferSetTest, APackGrantsItsKindOrNothingAndAlwaysReportsThePurchase) {
    struct Case {
        RewardType type;
        // This is the whole ledger, so a grant that lands in the wrong currency fails the case
        // too. Empty braces mean that nothing at all was paid.
        IsleTest::StoreLedger paid;
    };
    const std::vector<Case> cases = {
        {RewardType::Gems, {40, 0, false, false, {}}},
        {RewardType::Gold, {0, 0, true, false, {}}},
        {RewardType::ResearchPoints, {0, 0, false, true, {}}},
        // Plain amounts of other kinds are not granted.
        {RewardType::Managers, {}},
        {RewardType::GoldInspiration, {}},
        {RewardType::Prestige, {}},
        {RewardType::Null, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The ledger lives through all the cases, so gems, gold and research start again from
        // zero. Masters and inspirations need no reset, as no case expects them to be paid.
        gems.Set(0);
        gold.Set(0);
        research = 0;
        SingleOfferSet set(Set({Entry("gems.x", c.type, 40)}), accrual);
        int purchased = 0;
        Pelm::ScopedConnection watch = set.Purchased().Subscribe([&] { ++purchased; });
        (*set.begin())->Purchase();
        EXPECT_EQ(Paid(), c.paid);
        EXPECT_EQ(purchased, 1);
    }
}

TEST_F(SingleOfferSetTest, ThePacksFollowTheConfigOrderAndAConfirmationBuysTheFirstOfItsId) {
    SingleOfferSet set(Set({Entry("a", RewardType::Gems, 1), Entry("b", RewardType::Gems, 10),
                            Entry("b", RewardType::Gems, 100)}),
                       accrual);
    std::vector<std::string> ids;
    for (const auto& offer : set) ids.push_back(offer->Config().ProductId);
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b", "b"}));

    int purchased = 0;
    Pelm::ScopedConnection watch = set.Purchased().Subscribe([&] { ++purchased; });
    // Two packs answer to b and only the first in config order is bought, so the gems come to 10
    // and not 100 or 110.
    EXPECT_TRUE(set.Confirm("b"));
    EXPECT_EQ(gems.Value(), 10);
    // An unknown id pays nothing and reports nothing, so the gems stay at 10 and the purchase
    // count at 1.
    EXPECT_FALSE(set.Confirm("c"));
    EXPECT_EQ(gems.Value(), 10);
    EXPECT_EQ(purchased, 1);
}

// The granter kept at the build pays; once it is gone the scene's granter does.
TEST_F(SingleOfferSetTest, AGoneGranterLeavesTheGrantToTheScenesOne) {
    SingleOfferSet set(Set({Entry("a", RewardType::Gems, 5)}), accrual);
    (*set.begin())->Purchase();
    EXPECT_EQ(gems.Value(), 5);

    Engine::Object::Destroy(accrual->gameObject());
    // Runs a frame so that the destruction has taken effect before the next purchase.
    Frames(1);
    {
        // The capture covers just this purchase. With no granter in the scene the purchase still
        // goes through, but it leaves a log message and the gems stay at 5.
        Engine::LogCapture capture;
        (*set.begin())->Purchase();
        EXPECT_EQ(gems.Value(), 5);
        EXPECT_TRUE(capture.Contains("grants nothing"));
    }

    // The set is not rebuilt, so it has to look for the scene's granter at the time of the
    // purchase. The new granter pays into the same ledger, which takes the gems from 5 to 10.
    auto* scenes = Engine::GameObject::Create("Rewards")->AddComponent<Game::Purchasing::RewardAccrual>();
    scenes->SetTargetsForTests(Targets());
    (*set.begin())->Purchase();
    EXPECT_EQ(gems.Value(), 10);
}

}  // namespace
