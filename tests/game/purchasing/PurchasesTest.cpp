/*
 * Checks the store root as a whole: what it builds from a save slice, what it writes back, and how
 * purchases made in its parts reach the one counter and the Purchased event. A test builds a root,
 * buys something in one of its offers and then compares the event count, the counter and GetData,
 * which have to agree. The root and its ad switch register in singleton slots, so the fixture
 * drops the old root before it builds the next.
 */
#include "game/purchasing/Purchases.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/common/Singleton.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/time/TimeFixture.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/SpecialOfferGroup.h"
#include "game/purchasing/TempOfferGroup.h"
#include "game/purchasing/rareore/RareOreSet.h"
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"

namespace {

using Game::Data::PurchasesData;
using Game::Purchasing::Purchases;
using DisabledAdsSlot = Pelm::Common::Singleton<Pelm::Ads::Disabling::DisabledAds>;
using PurchasesSlot = Pelm::Common::Singleton<Purchases>;

class PurchasesTest : public IsleTest::TimeTest {
protected:
    void TearDown() override {
        // The root goes first, while what the base fixture set up is still in place.
        purchases.reset();
        TimeTest::TearDown();
    }

    Purchases& Build(const PurchasesData& data = {}) {
        // Assignment alone would construct the new root before freeing the old one. Two roots
        // would then exist at once, and the old destructor would run after the new root had
        // registered in the singleton slots.
        purchases.reset();
        purchases = std::make_unique<Purchases>(data);
        return *purchases;
    }

    static std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::Now().AddSeconds(seconds).ToFileTime();
    }

    // Gives the date of a whole calendar day, where FileTimeIn counts seconds from the present
    // moment.
    static std::int64_t DayIn(int days) { return Engine::Clock::Today().AddDays(days).ToFileTime(); }

    // A store slice with something in every field; the special offers are the
    // shipped Special packs (101 to 103) in ascending Id, two of them on show;
    // the time-limited offer was bought today.
    static PurchasesData Filled() {
        PurchasesData data;
        data.PurchaseCounterValue = 4;
        data.FreeCalendar = {12, 3, {true, FileTimeIn(-60), FileTimeIn(3600)}};
        data.FreeDailyChest = {FileTimeIn(-86400), 7};
        data.FreeBonuses.TimerData = {true, FileTimeIn(-100), FileTimeIn(500)};
        data.DisabledAds = {true, 5};
        data.SpecialOfferGroup.Offers = {{101, 3, DayIn(-1)}, {102, 1, DayIn(1)}, {103, 2, DayIn(-1)}};
        data.SpecialOfferGroup.SelectedOffers = {{101}, {103}};
        // A daily record is kept only if it is from today and names a Daily pack; otherwise
        // loading draws a new one and the round trip fails. The fixture's clock therefore has to
        // stand at least an hour past local midnight, and 4 has to be a Daily pack's Id.
        data.DailyOffer = {4, true, FileTimeIn(-3600)};
        data.TempOfferGroup = {8, {5, DayIn(-1), true, DayIn(0)}};
        data.ArtifactSets.Content = {{1, true}, {2, false}};
        // All four court offers are listed because a root saves the full list even when it was
        // loaded from a shorter one.
        data.RoyalCourtOffers.Content = {{1, false}, {2, true}, {3, false}, {4, true}};
        return data;
    }

    std::unique_ptr<Purchases> purchases;
};

TEST_F(PurchasesTest, AFilledSliceComesBackUnchanged) {
    const PurchasesData data = Filled();
    Build(data);
    // Comparing the JSON text covers every written field at once, including the order of the
    // lists.
    EXPECT_EQ(Engine::ToJsonText(purchases->GetData()), Engine::ToJsonText(data));
    // Twice: reading changes nothing.
    EXPECT_EQ(Engine::ToJsonText(purchases->GetData()), Engine::ToJsonText(data));
}

TEST_F(PurchasesTest, ANewGameHasEverySpecialPackAtLevelOneAndFullScreenAdsOn) {
    Build();
    EXPECT_EQ(PurchasesSlot::Instance(), purchases.get());
    EXPECT_EQ(DisabledAdsSlot::Instance(), &purchases->DisabledAds());
    EXPECT_TRUE(purchases->DisabledAds().FullScreenAdState().IsActive());
    EXPECT_FALSE(purchases->DisabledAds().IsPurchased());
    EXPECT_FALSE(purchases->FreeBonuses().Timer().IsActive());

    const PurchasesData data = purchases->GetData();
    EXPECT_EQ(data.PurchaseCounterValue, 0);
    // Drawn from the shuffled list: every pack once, in some order.
    ASSERT_EQ(data.SpecialOfferGroup.Offers.size(), 3u);
    std::set<int> ids;
    for (const auto& offer : data.SpecialOfferGroup.Offers) {
        ids.insert(offer.Id);
        EXPECT_EQ(offer.Level, 1);
    }
    EXPECT_EQ(ids, (std::set<int>{101, 102, 103}));
    EXPECT_EQ(data.SpecialOfferGroup.SelectedOffers.size(), 2u);
}

TEST_F(PurchasesTest, FullScreenAdsAreOffFromTheStartAfterAnyEarlierPurchase) {
    PurchasesData data;
    // The counter alone decides here: the ad removal itself is not marked as bought, yet one
    // earlier purchase of whatever kind keeps full-screen ads off.
    data.PurchaseCounterValue = 1;
    Build(data);
    EXPECT_FALSE(purchases->DisabledAds().FullScreenAdState().IsActive());
}

TEST_F(PurchasesTest, EveryAdRemovalPurchaseCountsAndTheFirstTurnsFullScreenAdsOff) {
    Build();
    int raised = 0;
    int adStateChanges = 0;
    // The connections are declared after the counters their lambdas write to, so they go out of
    // scope first.
    Pelm::ScopedConnection purchased = purchases->Purchased().Subscribe([&] { ++raised; });
    Pelm::ScopedConnection adState = purchases->DisabledAds().FullScreenAdState().ActiveChanged().Subscribe(
        [&](bool) { ++adStateChanges; });

    purchases->DisabledAds().Purchase();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 1);
    EXPECT_FALSE(purchases->DisabledAds().FullScreenAdState().IsActive());

    // Buying again still counts as a purchase, but the ads are off already, so the state change is
    // not raised a second time.
    purchases->DisabledAds().Purchase();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 2);
    EXPECT_EQ(adStateChanges, 1);

    const PurchasesData data = purchases->GetData();
    EXPECT_EQ(data.PurchaseCounterValue, 2);
    EXPECT_TRUE(data.DisabledAds.IsPurchased);
}

TEST_F(PurchasesTest, TimedOfferPurchasesCountOnceEach) {
    Build();
    EXPECT_EQ(purchases->GetData().TempOfferGroup.GroupTypeId, 7);  // a new game opens with a starting offer
    int raised = 0;
    Pelm::ScopedConnection purchased = purchases->Purchased().Subscribe([&] { ++raised; });
    purchases->TempOfferGroup().Offer().Purchase();
    EXPECT_EQ(raised, 1);
    // Calling front() on an empty list is undefined, so the test stops here if no special offer is
    // on show.
    ASSERT_FALSE(purchases->SpecialOfferGroup().SelectedOffers().empty());
    purchases->SpecialOfferGroup().SelectedOffers().front()->Purchase();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 2);
    EXPECT_TRUE(purchases->GetData().TempOfferGroup.Offer.IsPurchased);
}

TEST_F(PurchasesTest, ThrownAwayStoreLeavesNoSingletonBehind) {
    Build();
    purchases.reset();
    // Destruction empties both slots, so a later lookup gets null instead of a pointer to a dead
    // object.
    EXPECT_EQ(PurchasesSlot::Instance(), nullptr);
    EXPECT_EQ(DisabledAdsSlot::Instance(), nullptr);
    // A second store registers afresh.
    Build();
    EXPECT_EQ(PurchasesSlot::Instance(), purchases.get());
    EXPECT_EQ(DisabledAdsSlot::Instance(), &purchases->DisabledAds());
}

TEST_F(PurchasesTest, ReloadingItsOwnSliceGivesTheSameSlice) {
    Build(Filled());
    // A purchase after loading moves the counter from 4 to 5, so the slice compared below is one
    // that the root has changed itself and not just the input handed back.
    purchases->DisabledAds().Purchase();
    const std::string first = Engine::ToJsonText(purchases->GetData());
    Build(Engine::FromJsonText<PurchasesData>(first));
    EXPECT_EQ(Engine::ToJsonText(purchases->GetData()), first);
}

TEST_F(PurchasesTest, CourtOffersAndRareOreSetsCountEachPurchaseButNotTheMastersReinstalledAtStart) {
    Game::Core::World::RoyalCourt::RoyalCourtState court({});
    Game::Purchasing::RewardTargets targets;
    targets.RoyalCourt = &court;
    // The granter and its court have to exist before Build, because a court offer saved as bought
    // installs its premium master again while the root is being constructed.
    Engine::GameObject::Create("Rewards")->AddComponent<Game::Purchasing::RewardAccrual>()->SetTargetsForTests(targets);
    // Compares addresses: the serving master has to be the very PremiumMaster object inside the
    // item's own config, not an equal copy.
    const auto premiumServes = [&](int id) {
        return court.GetItem(id)->Master() == &court.GetItem(id)->Config().PremiumMaster;
    };

    PurchasesData data;
    data.PurchaseCounterValue = 2;
    data.RoyalCourtOffers.Content = {{2, true}};
    Build(data);
    EXPECT_TRUE(premiumServes(2));
    // Offer 2 was paid for before the save, so putting its master back leaves the counter at the
    // loaded 2.
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 2);
    int raised = 0;
    Pelm::ScopedConnection purchased = purchases->Purchased().Subscribe([&] { ++raised; });

    purchases->RoyalCourtOffers().GetItem(1)->Purchase();
    EXPECT_TRUE(premiumServes(1));
    purchases->RoyalCourtOffers().GetItem(1)->Purchase();  // bought already
    purchases->RareOreSets().GetItem(3)->Purchase();
    purchases->RareOreSets().GetItem(3)->Purchase();  // sets sell again
    // Three of the four calls count: court offer 1 once, since its second call is ignored, and the
    // ore set twice. The counter goes from 2 to 5.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 5);

    const PurchasesData saved = purchases->GetData();
    // One entry was loaded but four are saved. Positions 0 and 1 hold offer 1, bought just now,
    // and offer 2, bought in the loaded slice.
    ASSERT_EQ(saved.RoyalCourtOffers.Content.size(), 4u);
    EXPECT_TRUE(saved.RoyalCourtOffers.Content[0].IsPurchased);
    EXPECT_TRUE(saved.RoyalCourtOffers.Content[1].IsPurchased);
    EXPECT_FALSE(saved.RoyalCourtOffers.Content[2].IsPurchased);
    EXPECT_EQ(saved.PurchaseCounterValue, 5);
}

}  // namespace
