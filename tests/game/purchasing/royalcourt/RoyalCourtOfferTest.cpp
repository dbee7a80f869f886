// The store's premium masters over the shipped court (positions 1 to 4, an offer each): a purchase
// installs the master once, a bought offer installs it again at every start without reporting a
// purchase, and the saved list comes back in the offers' order.
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/time/TimeFixture.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"

namespace {

using Game::Data::RoyalCourtOfferData;
using Game::Purchasing::RewardAccrual;
using Game::Purchasing::RoyalCourt::RoyalCourtOffer;
using Game::Purchasing::RoyalCourt::RoyalCourtOfferCollection;
using Game::Core::World::RoyalCourt::RoyalCourtState;

// Keeps a court for the premium masters and lets RewardAccrual install them there. The offers are
// not built in SetUp, since the tests differ in the saved list they start from: a test calls Load
// first and then uses the offers field.
class RoyalCourtOfferTest : public IsleTest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        court = std::make_unique<RoyalCourtState>(std::vector<Game::Data::RoyalCourtPositionStateData>{});
        Game::Purchasing::RewardTargets targets;
        targets.RoyalCourt = court.get();
        Engine::GameObject::Create("Rewards")->AddComponent<RewardAccrual>()->SetTargetsForTests(targets);
    }
    void TearDown() override {
        offers.reset();
        court.reset();
        TimeTest::TearDown();
    }

    // Stands for a start of the game with the given saved list. The court is left as it is, so a
    // test can prepare it beforehand. The subscription is made once the constructor has returned,
    // so raised counts the reports that come after loading.
    RoyalCourtOfferCollection& Load(const std::vector<RoyalCourtOfferData>& saved) {
        offers.reset();
        offers = std::make_unique<RoyalCourtOfferCollection>(saved);
        raised = 0;
        purchasedConnection = offers->Purchased().Subscribe([this] { ++raised; });
        return *offers;
    }
    // Compares addresses, not contents: the premium master serves when the position's master is
    // the very object held in its config. An empty place or an ordinary master gives false.
    bool PremiumServes(int position) const {
        const auto& state = *court->GetItem(position);
        return state.Master() == &state.Config().PremiumMaster;
    }

    std::unique_ptr<RoyalCourtState> court;
    std::unique_ptr<RoyalCourtOfferCollection> offers;
    int raised = 0;
    Pelm::ScopedConnection purchasedConnection;
};

TEST_F(RoyalCourtOfferTest, ANewGameHasEveryOfferUnboughtAndNoPremiumMaster) {
    Load({});
    ASSERT_EQ(offers->Count(), 4u);
    std::vector<int> ids;
    for (const RoyalCourtOffer& offer : *offers) {
        ids.push_back(offer.Id());
        EXPECT_FALSE(offer.IsPurchased());
        // An offer's Id is also the position its master takes, so the same number is used for both
        // lookups.
        EXPECT_FALSE(PremiumServes(offer.Id()));
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    const auto data = offers->GetStateData();
    ASSERT_EQ(data.size(), 4u);
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(data[i].Id, static_cast<int>(i) + 1);
        EXPECT_FALSE(data[i].IsPurchased);
    }
}

TEST_F(RoyalCourtOfferTest, ABuyInstallsThePremiumMasterOnceAndASecondBuyDoesNothing) {
    Load({});
    RoyalCourtOffer& offer = *offers->GetItem(2);
    int offerRaised = 0;
    bool installedWhenReported = false;
    // Reads the court while the report is being delivered, which is what shows that the master was
    // installed before listeners were told.
    Pelm::ScopedConnection c = offers->Purchased().Subscribe([&] { installedWhenReported = PremiumServes(2); });
    Pelm::ScopedConnection o = offer.Purchased().Subscribe([&](RoyalCourtOffer&) { ++offerRaised; });

    offer.Purchase();
    EXPECT_TRUE(offer.IsPurchased());
    EXPECT_TRUE(PremiumServes(2));
    EXPECT_TRUE(installedWhenReported);  // granted first, reported after
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(offerRaised, 1);
    // The neighbouring position is checked too, so a purchase that filled more than its own place
    // would fail here.
    EXPECT_FALSE(PremiumServes(1));

    offer.Purchase();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(offerRaised, 1);
    // The saved list runs in Id order from 1, so index 1 is offer 2.
    EXPECT_EQ(offers->GetStateData()[1].IsPurchased, true);
}

TEST_F(RoyalCourtOfferTest, ABoughtOfferInstallsItsMasterAgainAtEveryStartWithoutReportingAPurchase) {
    struct Case {
        const char* what;
        // Prepares the court before the offers load. The lambdas below capture nothing, which is
        // what lets them convert to a plain function pointer.
        void (*before)(RoyalCourtState&);
    };
    const std::vector<Case> cases = {
        {"nobody serves", [](RoyalCourtState&) {}},
        {"an ordinary master took the place", [](RoyalCourtState& c) { c.GetItem(3)->HireOrdinaryMaster(); }},
        {"the premium master still serves", [](RoyalCourtState& c) { c.GetItem(3)->PurchasePremiumMaster(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The assignment destroys the court of the previous case while the accrual still points at
        // it, so the new target has to be set before anything is installed.
        court = std::make_unique<RoyalCourtState>(std::vector<Game::Data::RoyalCourtPositionStateData>{});
        Game::Purchasing::RewardTargets targets;
        targets.RoyalCourt = court.get();
        RewardAccrual::Instance()->SetTargetsForTests(targets);
        // Has to run before Load, because the restored offer must meet a place that is already
        // empty, taken by an ordinary master, or held by the premium one.
        test.before(*court);

        // The list is out of Id order and leaves out offers 2 and 4. Offer 1 is listed but not
        // bought, so its place must stay without a premium master.
        Load({{3, true}, {1, false}});
        EXPECT_TRUE(PremiumServes(3));
        EXPECT_FALSE(PremiumServes(1));
        EXPECT_EQ(raised, 0);
        EXPECT_TRUE(offers->GetItem(3)->IsPurchased());
    }
}

TEST_F(RoyalCourtOfferTest, ConfirmBuysByProductIdOnceAndKnowsItsProductsEvenWhenBought) {
    Load({});
    struct Case {
        const char* productId;
        bool known;
        // A running total over the rows, not a count per row: the repeated and the unknown
        // products leave it at 1, and the purchase of offer 1 takes it to 2.
        int raisedAfter;
    };
    const std::vector<Case> cases = {
        {"royal.court.4", true, 1},
        {"royal.court.4", true, 1},  // bought already: still its product, nothing more
        {"royal.court.9", false, 1},
        {"", false, 1},
        {"royal.court.1", true, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.productId);
        EXPECT_EQ(offers->Confirm(test.productId), test.known);
        EXPECT_EQ(raised, test.raisedAfter);
    }
    EXPECT_TRUE(PremiumServes(4));
    EXPECT_TRUE(PremiumServes(1));
    EXPECT_FALSE(PremiumServes(2));
}

TEST_F(RoyalCourtOfferTest, TheSavedListFollowsTheOffersAndDropsEntriesOfNoOffer) {
    // Id 9 matches no offer, Id 2 appears twice with different answers, and Ids 1 and 3 are
    // absent. The result still has four entries, with offer 2 alone bought.
    Load({{9, true}, {2, true}, {2, false}, {4, false}});
    const auto data = offers->GetStateData();
    ASSERT_EQ(data.size(), 4u);
    const std::vector<bool> bought = {false, true, false, false};  // the first entry of an Id counts
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(data[i].Id, static_cast<int>(i) + 1);
        EXPECT_EQ(data[i].IsPurchased, bought[i]) << data[i].Id;
    }
    // Read back, the list is the same.
    RoyalCourtOfferCollection again(data);
    // Comes from a second collection built from the first one's output, so a list already in order
    // has to pass through loading unchanged.
    const auto second = again.GetStateData();
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(second[i].IsPurchased, bought[i]);
}

}  // namespace
