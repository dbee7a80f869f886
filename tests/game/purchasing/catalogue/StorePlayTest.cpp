// A week of the store on a moved clock, restarting from the saved slice (as
// JSON) after every step: the daily pack is drawn per local day and stays
// bought for its day, and every kind of purchase grants and counts once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/data/RecordReader.h"
#include "engine/time/Clock.h"
#include "framework/services/ads/DisabledAds.h"
#include "game/purchasing/offers/DailyOffer.h"
#include "game/purchasing/offers/SingleOffer.h"
#include "game/purchasing/offers/regular/RegularOffer.h"
#include "game/purchasing/catalogue/StoreFixture.h"

namespace {

class StorePlayTest : public IsleTest::StoreTest {
protected:
    // Saves, restarts from the text of the save, and checks that the store's
    // slices came back whole (`sameDay`; a new day draws a new daily pack).
    void SaveAndRestart(bool sameDay = true) {
        const Game::Data::PurchasesData saved =
            Engine::FromJsonText<Game::Data::PurchasesData>(Engine::ToJsonText(purchases->GetData()));
        Build(saved);
        if (!sameDay) return;
        const Game::Data::PurchasesData loaded = purchases->GetData();
        EXPECT_EQ(loaded.PurchaseCounterValue, saved.PurchaseCounterValue);
        EXPECT_EQ(Engine::ToJsonText(loaded.DailyOffer), Engine::ToJsonText(saved.DailyOffer));
        EXPECT_EQ(Engine::ToJsonText(loaded.DisabledAds), Engine::ToJsonText(saved.DisabledAds));
        // The offers come back in pack order at each start, whatever order was saved.
        EXPECT_EQ(SortedById(loaded.SpecialOfferGroup), SortedById(saved.SpecialOfferGroup));
    }
    int Counter() { return purchases->PurchaseCounter().Value(); }
    static std::string SortedById(Game::Data::SpecialOfferGroupData group) {
        auto byId = [](const auto& a, const auto& b) { return a.Id < b.Id; };
        std::sort(group.Offers.begin(), group.Offers.end(), byId);
        std::sort(group.SelectedOffers.begin(), group.SelectedOffers.end(), byId);
        return Engine::ToJsonText(group);
    }
};

TEST_F(StorePlayTest, AWeekOfDailyPacksAndOnePurchaseOfEachKind) {
    Build();
    int expectedCounter = 0;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day));
        Game::Purchasing::Offers::DailyOffer& daily = purchases->DailyOffer();
        EXPECT_FALSE(daily.IsPurchased());
        EXPECT_EQ(daily.FormationDate(), Engine::Clock::Today());
        const int pack = daily.CurrentOfferConfig().Id;

        // Through the day, restarts keep the day's pack.
        Advance(3600);
        SaveAndRestart();
        EXPECT_EQ(purchases->DailyOffer().CurrentOfferConfig().Id, pack);

        // Bought on even days only: bought stays bought for the day, across restarts.
        if (day % 2 == 0) {
            purchases->DailyOffer().CurrentOffer().Purchase();
            ++expectedCounter;
            SaveAndRestart();
            EXPECT_TRUE(purchases->DailyOffer().IsPurchased());
            EXPECT_EQ(purchases->DailyOffer().CurrentOfferConfig().Id, pack);
        }
        EXPECT_EQ(Counter(), expectedCounter);

        // A new day comes while the game runs: nothing changes until the next start.
        Advance(86400);
        EXPECT_EQ(purchases->DailyOffer().CurrentOfferConfig().Id, pack);
        SaveAndRestart(false);
    }

    // One purchase of each kind, a restart after each.
    const int gemsBefore = gems.Value();
    (*purchases->Gems().begin())->Purchase();
    SaveAndRestart();
    purchases->Consume((*purchases->RegularOfferGroup().begin())->ProductId());
    SaveAndRestart();
    (*purchases->ManagerOfferGroup().begin())->Purchase();
    SaveAndRestart();
    purchases->DisabledAds().Purchase();
    SaveAndRestart();
    EXPECT_EQ(Counter(), expectedCounter + 4);
    EXPECT_EQ(gems.Value() - gemsBefore, 80 + 150);
    EXPECT_TRUE(purchases->DisabledAds().IsPurchased());
    EXPECT_FALSE(purchases->DisabledAds().FullScreenAdState().IsActive());
}

}  // namespace
