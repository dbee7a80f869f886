#include "game/purchasing/Purchases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/RecordReader.h"
#include "engine/data/Resources.h"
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
#include "game/purchasing/catalogue/StoreFixture.h"
#include "game/purchasing/offers/DailyOffer.h"
#include "game/purchasing/offers/SingleOffer.h"
#include "game/purchasing/offers/regular/RegularOffer.h"
#include "game/purchasing/rareore/RareOreSet.h"
#include "game/purchasing/royalcourt/RoyalCourtOffer.h"
#include "support/ScratchAssets.h"

namespace {

using Game::Data::PurchasesData;
using Game::Purchasing::Purchases;
using DisabledAdsSlot = Pelm::Common::Singleton<Pelm::Ads::Disabling::DisabledAds>;
using PurchasesSlot = Pelm::Common::Singleton<Purchases>;

class PurchasesTest : public IsleTest::StoreTest {
protected:
    static std::int64_t FileTimeIn(double seconds) {
        return Engine::Clock::Now().AddSeconds(seconds).ToFileTime();
    }

    static std::int64_t DayIn(int days) { return Engine::Clock::Today().AddDays(days).ToFileTime(); }

    // A store slice with something in every field; the special offers are the
    // shipped Special packs (101 to 103) in ascending Id, two of them on show,
    // the daily pack one of the shipped Daily packs drawn today, and the
    // time-limited offer bought today.
    static PurchasesData Filled() {
        PurchasesData data;
        data.PurchaseCounterValue = 4;
        data.FreeCalendar = {12, 3, {true, FileTimeIn(-60), FileTimeIn(3600)}};
        data.FreeDailyChest = {FileTimeIn(-86400), 7};
        data.FreeBonuses.TimerData = {true, FileTimeIn(-100), FileTimeIn(500)};
        data.DisabledAds = {true, 5};
        data.SpecialOfferGroup.Offers = {{101, 3, DayIn(-1)}, {102, 1, DayIn(1)}, {103, 2, DayIn(-1)}};
        data.SpecialOfferGroup.SelectedOffers = {{101}, {103}};
        data.DailyOffer = {12, true, FileTimeIn(-3600)};
        data.TempOfferGroup = {8, {5, DayIn(-1), true, DayIn(0)}};
        data.ArtifactSets.Content = {{1, true}, {2, false}};
        data.RoyalCourtOffers.Content = {{1, false}, {2, true}, {3, false}, {4, true}};
        return data;
    }

    Game::Purchasing::Offers::SingleOffer& GemPack(std::size_t index) {
        return **std::next(purchases->Gems().begin(), static_cast<std::ptrdiff_t>(index));
    }
    static Game::Purchasing::Offers::Regular::RegularOffer& First(
        Game::Purchasing::Offers::Regular::RegularOfferGroup& group) {
        return **group.begin();
    }
    // A shipped Daily pack other than the day's.
    std::string OtherDailyProductId() {
        for (const auto& offer : purchases->DailyOffer())
            if (offer->Config().Id != purchases->DailyOffer().CurrentOfferConfig().Id) return offer->ProductId();
        return {};
    }
};

TEST_F(PurchasesTest, AFilledSliceComesBackUnchanged) {
    const PurchasesData data = Filled();
    Build(data);
    EXPECT_EQ(Engine::ToJsonText(purchases->GetData()), Engine::ToJsonText(data));
    // Twice: reading changes nothing.
    EXPECT_EQ(Engine::ToJsonText(purchases->GetData()), Engine::ToJsonText(data));
}

TEST_F(PurchasesTest, ANewGameHasEverySpecialPackAtLevelOneFullScreenAdsOnAndTodaysDailyPack) {
    Build();
    EXPECT_EQ(PurchasesSlot::Instance(), purchases.get());
    EXPECT_EQ(DisabledAdsSlot::Instance(), &purchases->DisabledAds());
    EXPECT_TRUE(purchases->DisabledAds().FullScreenAdState().IsActive());
    EXPECT_FALSE(purchases->DisabledAds().IsPurchased());
    EXPECT_FALSE(purchases->FreeBonuses().Timer().IsActive());
    EXPECT_FALSE(purchases->DailyOffer().IsPurchased());
    EXPECT_EQ(purchases->DailyOffer().CurrentOfferConfig().PromoType, Game::PromoType::Daily);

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
    EXPECT_EQ(data.DailyOffer.Id, purchases->DailyOffer().CurrentOfferConfig().Id);
    EXPECT_FALSE(data.DailyOffer.IsPurchased);
    EXPECT_EQ(data.DailyOffer.FormationDate, Engine::Clock::Today().ToFileTime());
}

TEST_F(PurchasesTest, TheCataloguesHoldTheShippedPacksOfTheirKind) {
    Build();
    EXPECT_GT(purchases->Gems().Count(), 0u);
    EXPECT_GT(purchases->RegularOfferGroup().Count(), 0u);
    EXPECT_GT(purchases->ManagerOfferGroup().Count(), 0u);
    EXPECT_GT(purchases->DailyOffer().Count(), 0u);
    for (const auto& offer : purchases->RegularOfferGroup())
        EXPECT_EQ(offer->Config().PromoType, Game::PromoType::Regular) << offer->ProductId();
    for (const auto& offer : purchases->ManagerOfferGroup())
        EXPECT_EQ(offer->Config().PromoType, Game::PromoType::Managers) << offer->ProductId();
    for (const auto& offer : purchases->DailyOffer())
        EXPECT_EQ(offer->Config().PromoType, Game::PromoType::Daily) << offer->ProductId();
    // Ascending Id, the order the pages list them in.
    int last = 0;
    for (const auto& offer : purchases->RegularOfferGroup()) {
        EXPECT_GT(offer->Config().Id, last);
        last = offer->Config().Id;
    }
}

TEST_F(PurchasesTest, FullScreenAdsAreOffFromTheStartAfterAnyEarlierPurchase) {
    PurchasesData data;
    data.PurchaseCounterValue = 1;
    Build(data);
    EXPECT_FALSE(purchases->DisabledAds().FullScreenAdState().IsActive());
}

TEST_F(PurchasesTest, EveryAdRemovalPurchaseCountsAndTheFirstTurnsFullScreenAdsOff) {
    Build();
    int adStateChanges = 0;
    Pelm::ScopedConnection adState = purchases->DisabledAds().FullScreenAdState().ActiveChanged().Subscribe(
        [&](bool) { ++adStateChanges; });

    purchases->DisabledAds().Purchase();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 1);
    EXPECT_FALSE(purchases->DisabledAds().FullScreenAdState().IsActive());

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
    purchases->TempOfferGroup().Offer().Purchase();
    EXPECT_EQ(raised, 1);
    ASSERT_FALSE(purchases->SpecialOfferGroup().SelectedOffers().empty());
    purchases->SpecialOfferGroup().SelectedOffers().front()->Purchase();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 2);
    EXPECT_TRUE(purchases->GetData().TempOfferGroup.Offer.IsPurchased);
}

TEST_F(PurchasesTest, AnAdRemovalOwnedAlreadyCountsNothingAtTheStart) {
    PurchasesData data;
    data.PurchaseCounterValue = 1;
    data.DisabledAds.IsPurchased = true;
    Build(data);
    // Also across restarts.
    Restart();
    Restart();
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 1);
    EXPECT_TRUE(purchases->DisabledAds().IsPurchased());
}

// Each way a payment reaches the model grants once and counts once: by the
// pack's own purchase (what a button calls) and by confirmation of its product id.
TEST_F(PurchasesTest, EachPaymentGrantsAndCountsOnce) {
    struct Case {
        const char* name;
        std::function<void()> pay;
        std::function<IsleTest::StoreLedger()> expected;
        bool dailyBought;
    };
    auto gemsOf = [this] {
        IsleTest::StoreLedger l;
        l.gems = GemPack(1).Config().Count;
        return l;
    };
    auto nothing = [] { return IsleTest::StoreLedger{}; };
    const std::vector<Case> cases = {
        {"gem pack", [this] { GemPack(1).Purchase(); }, gemsOf, false},
        {"gem pack confirmed", [this] { purchases->Consume(GemPack(1).Config().ProductId); },
         gemsOf, false},
        {"regular pack", [this] { First(purchases->RegularOfferGroup()).Purchase(); },
         [] { return IsleTest::StoreLedger{150, 0, true, false, {}}; }, false},
        {"regular pack confirmed",
         [this] { purchases->Consume(First(purchases->RegularOfferGroup()).ProductId()); },
         [] { return IsleTest::StoreLedger{150, 0, true, false, {}}; }, false},
        {"manager pack", [this] { First(purchases->ManagerOfferGroup()).Purchase(); },
         [] { return IsleTest::StoreLedger{0, 10, false, false, {}}; }, false},
        {"manager pack confirmed",
         [this] { purchases->Consume(First(purchases->ManagerOfferGroup()).ProductId()); },
         [] { return IsleTest::StoreLedger{0, 10, false, false, {}}; }, false},
        {"daily pack", [this] { purchases->DailyOffer().CurrentOffer().Purchase(); }, nullptr, true},
        {"daily pack confirmed",
         [this] { purchases->Consume(purchases->DailyOffer().CurrentOffer().ProductId()); },
         nullptr, true},
        {"ad removal", [this] { purchases->DisabledAds().Purchase(); }, nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gems.Set(0);
        masters.Set(0);
        gold.Set(0);
        Build();
        IsleTest::StoreLedger expected;
        if (c.expected) {
            expected = c.expected();
        } else {
            // The day's pack is drawn: read what it grants by buying a copy of it once more.
            const auto& config = purchases->DailyOffer().CurrentOfferConfig();
            for (const auto& line : config.OfferData.Content) {
                if (line.Type == Game::RewardType::Gems) expected.gems += static_cast<int>(line.Count);
                if (line.Type == Game::RewardType::Managers) expected.masters += static_cast<int>(line.Count);
                if (line.Type == Game::RewardType::Gold) expected.gold = true;
                if (line.Type == Game::RewardType::ResearchPoints) expected.research = true;
                if (Game::IsInspirationReward(line.Type))
                    expected.inspirations[line.ParamValue] += static_cast<int>(line.Count);
            }
        }
        research = 0;
        c.pay();
        EXPECT_EQ(Paid(), expected);
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(purchases->PurchaseCounter().Value(), 1);
        EXPECT_FALSE(purchases->DisabledAds().FullScreenAdState().IsActive());
        EXPECT_EQ(purchases->DailyOffer().IsPurchased(), c.dailyBought);
        EXPECT_EQ(purchases->GetData().DailyOffer.IsPurchased, c.dailyBought);
        for (auto& [id, currency] : stock) currency->Set(0);
    }
}

TEST_F(PurchasesTest, AnotherDailyPackConfirmedGrantsAndCountsWithoutMarkingTheDayBought) {
    Build();
    const std::string other = OtherDailyProductId();
    ASSERT_FALSE(other.empty());
    purchases->Consume(other);
    EXPECT_EQ(raised, 1);
    EXPECT_NE(Paid(), IsleTest::StoreLedger{});
    EXPECT_FALSE(purchases->DailyOffer().IsPurchased());
}

TEST_F(PurchasesTest, LaterPurchasesCountButLeaveTheAdsOff) {
    Build();
    int adStateChanges = 0;
    Pelm::ScopedConnection adState = purchases->DisabledAds().FullScreenAdState().ActiveChanged().Subscribe(
        [&](bool) { ++adStateChanges; });
    for (int i = 1; i <= 3; ++i) {
        GemPack(0).Purchase();
        EXPECT_EQ(purchases->PurchaseCounter().Value(), i);
        EXPECT_EQ(raised, i);
        EXPECT_FALSE(purchases->DisabledAds().FullScreenAdState().IsActive());
    }
    EXPECT_EQ(adStateChanges, 1);
    // And after a restart the counter keeps them off.
    Restart();
    EXPECT_FALSE(purchases->DisabledAds().FullScreenAdState().IsActive());
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 3);
}

TEST_F(PurchasesTest, AProductIdNothingSellsGrantsAndCountsNothing) {
    Build();
    for (const char* id : {"", "no.such.product", "disable.ads", "order.manager.2"}) {
        SCOPED_TRACE(id);
        purchases->Consume(id);
        EXPECT_FALSE(purchases->IsNonConsumable(id));
    }
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Paid(), IsleTest::StoreLedger{});
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 0);
}

TEST_F(PurchasesTest, APackWithAnAdRemovalLineCountsTwiceAdRemovalFirst) {
    const IsleTest::ScratchAssets assets("store-assets");
    assets.Put("Purchase/Configs/Promo/Regular9", R"({"Id": 9, "PromoType": 1, "OfferData": {
        "ProductId": "promo.no_ads", "Name": "n", "Icon": "i", "Content": [
            {"Type": 3, "Count": 50}, {"Type": 16, "Count": 1}]}})");
    Build();
    std::vector<bool> adsOwnedAtRaise;
    Pelm::ScopedConnection watch = purchases->Purchased().Subscribe(
        [&] { adsOwnedAtRaise.push_back(purchases->DisabledAds().IsPurchased()); });
    Game::Purchasing::Offers::Regular::RegularOffer* pack = nullptr;
    for (const auto& offer : purchases->RegularOfferGroup())
        if (offer->ProductId() == "promo.no_ads") pack = offer.get();
    ASSERT_NE(pack, nullptr);
    pack->Purchase();
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 2);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(adsOwnedAtRaise, (std::vector<bool>{true, true}));
    EXPECT_EQ(gems.Value(), 50);
}

TEST_F(PurchasesTest, ABrokenStoreAssetStopsTheBuildAndLeavesNoSingletonBehind) {
    const IsleTest::ScratchAssets assets("store-assets");
    assets.Put("Purchase/Configs/Promo/Regular9", R"({"Id": 9, "PromoType": 1, "OfferData": {
        "ProductId": "gems.1", "Content": []}})");
    try {
        Build();
        FAIL() << "no error";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("gems.1"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("Purchases/Gems/SingleOfferSetConfig"), std::string::npos) << e.what();
    }
    EXPECT_EQ(PurchasesSlot::Instance(), nullptr);
    EXPECT_EQ(DisabledAdsSlot::Instance(), nullptr);
}

// The sets and the court's masters share the product ids' check: one asset
// whose id another uses stops the build, naming its folder and Id.
TEST_F(PurchasesTest, AProductIdUsedAgainAnywhereInTheStoreStopsTheBuild) {
    const IsleTest::ScratchAssets assets("store-assets");
    for (const auto& file : assets.Files()) {
        const std::size_t at = file.text.find("\"rare.ore.set.3\"");
        if (at == std::string::npos) continue;
        std::string text = file.text;
        text.replace(at, std::string("\"rare.ore.set.3\"").size(), "\"gems.2\"");
        std::ofstream(file.path, std::ios::binary) << text;
    }
    Engine::Resources::ClearCache();
    try {
        Build();
        FAIL() << "no error";
    } catch (const Engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Purchasing/RareOreSets/ (Id 3)\": RareOreSetConfig.ProductId: the "
                                             "product id \"gems.2\" is also used by \"Purchases/Gems/"
                                             "SingleOfferSetConfig\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(PurchasesSlot::Instance(), nullptr);
}

TEST_F(PurchasesTest, ThrownAwayStoreLeavesNoSingletonBehind) {
    Build();
    counted.Disconnect();
    purchases.reset();
    EXPECT_EQ(PurchasesSlot::Instance(), nullptr);
    EXPECT_EQ(DisabledAdsSlot::Instance(), nullptr);
    // A second store registers afresh.
    Build();
    EXPECT_EQ(PurchasesSlot::Instance(), purchases.get());
    EXPECT_EQ(DisabledAdsSlot::Instance(), &purchases->DisabledAds());
}

TEST_F(PurchasesTest, ReloadingItsOwnSliceGivesTheSameSlice) {
    Build(Filled());
    purchases->DisabledAds().Purchase();
    purchases->DailyOffer().CurrentOffer().Purchase();
    const std::string first = Engine::ToJsonText(purchases->GetData());
    Build(Engine::FromJsonText<PurchasesData>(first));
    EXPECT_EQ(Engine::ToJsonText(purchases->GetData()), first);
}

// A record written before the store had its catalogues: missing keys read as
// zero, a daily pack Id no pack has any more is drawn again.
TEST_F(PurchasesTest, AnOlderRecordLoads) {
    const auto data = Engine::FromJsonText<PurchasesData>(
        R"({"PurchaseCounterValue": 2, "DailyOffer": {"Id": 4, "IsPurchased": false, "FormationDate": 0},
            "DisabledAds": {"IsPurchased": false, "AdsCouponsCount": 3}})");
    Build(data);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 2);
    EXPECT_EQ(purchases->DailyOffer().CurrentOfferConfig().PromoType, Game::PromoType::Daily);
    EXPECT_EQ(purchases->GetData().DailyOffer.FormationDate, Engine::Clock::Today().ToFileTime());
    EXPECT_EQ(purchases->GetData().DisabledAds.AdsCouponsCount, 3);
}

TEST_F(PurchasesTest, CourtOffersAndRareOreSetsCountEachPurchaseButNotTheMastersReinstalledAtStart) {
    Game::Core::World::RoyalCourt::RoyalCourtState court({});
    Game::Purchasing::RewardTargets targets = Targets();
    targets.RoyalCourt = &court;
    accrual->SetTargetsForTests(targets);
    const auto premiumServes = [&](int id) {
        return court.GetItem(id)->Master() == &court.GetItem(id)->Config().PremiumMaster;
    };

    PurchasesData data;
    data.PurchaseCounterValue = 2;
    data.RoyalCourtOffers.Content = {{2, true}};
    Build(data);
    EXPECT_TRUE(premiumServes(2));
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 2);

    purchases->RoyalCourtOffers().GetItem(1)->Purchase();
    EXPECT_TRUE(premiumServes(1));
    purchases->RoyalCourtOffers().GetItem(1)->Purchase();  // bought already
    purchases->RareOreSets().GetItem(3)->Purchase();
    purchases->RareOreSets().GetItem(3)->Purchase();  // sets sell again
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(purchases->PurchaseCounter().Value(), 5);

    const PurchasesData saved = purchases->GetData();
    ASSERT_EQ(saved.RoyalCourtOffers.Content.size(), 4u);
    EXPECT_TRUE(saved.RoyalCourtOffers.Content[0].IsPurchased);
    EXPECT_TRUE(saved.RoyalCourtOffers.Content[1].IsPurchased);
    EXPECT_FALSE(saved.RoyalCourtOffers.Content[2].IsPurchased);
    EXPECT_EQ(saved.PurchaseCounterValue, 5);
}

}  // namespace
