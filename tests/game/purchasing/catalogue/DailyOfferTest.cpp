// The daily pack: which pack a start shows, by the saved record and the local
// calendar day, and what buying it does.
#include "game/purchasing/offers/DailyOffer.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "support/ScopedTimeZone.h"
#include "game/purchasing/catalogue/StoreFixture.h"

namespace {

using Game::Data::DailyOfferStateData;
using Game::Purchasing::Data::PromoOfferConfig;
using Game::Purchasing::Offers::DailyOffer;

// Makes each pack recognisable by its Id: pack 2 has the product id daily.2 and pays 2 gems. The
// prefix stays the same for other kinds, so a confirmation of daily.7 is refused because of the
// pack's kind and not because the text is unknown.
std::shared_ptr<const PromoOfferConfig> Pack(int id, Game::PromoType type = Game::PromoType::Daily) {
    auto config = std::make_shared<PromoOfferConfig>();
    config->Id = id;
    config->PromoType = type;
    config->OfferData.ProductId = "daily." + std::to_string(id);
    Game::Purchasing::Data::SingleOfferData gems;
    gems.Type = Game::RewardType::Gems;
    gems.Count = id;
    config->OfferData.Content = {gems};
    return config;
}

// The tests construct DailyOffer directly instead of going through the store root, so each one
// picks the saved record and the pack list itself.
class DailyOfferTest : public IsleTest::StoreTest {
protected:
    // Daily packs 1 to 3 among packs of other kinds.
    const DailyOffer::Configs configs = {Pack(1), Pack(7, Game::PromoType::Regular), Pack(2), Pack(3),
                                         Pack(8, Game::PromoType::Special)};

    // Counts from the start of the fixture's day, so At(-1, 20) is yesterday at 20:00 and At(0, 1)
    // is today at 01:00.
    static std::int64_t At(int dayOffset, int hour) {
        return Engine::Clock::Today().AddDays(dayOffset).AddHours(hour).ToFileTime();
    }
};

TEST_F(DailyOfferTest, TheListHoldsOnlyTheDailyPacks) {
    const DailyOffer offer({}, configs);
    std::vector<int> ids;
    for (const auto& pack : offer) ids.push_back(pack->Config().Id);
    // Packs 7 and 8 drop out, and the others keep the order of the config.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

TEST_F(DailyOfferTest, TheSavedRecordAndTheDayDecideThePack) {
    struct Case {
        const char* name;
        DailyOfferStateData saved;
        int id;  // 0: a random Daily pack
        bool purchased;
        bool datedToday;  // else the saved date stays
    };
    // There are three outcomes. A record from today with a Daily pack's Id is kept whole. A record
    // from another day, earlier or later, or one with Id 0 gives way to a fresh, unbought one
    // dated today. A record from today whose Id matches no Daily pack gets a new pack but keeps
    // its date and its bought mark.
    const std::vector<Case> cases = {
        {"a new game", {}, 0, false, true},
        {"saved yesterday and bought", {2, true, At(-1, 20)}, 0, false, true},
        {"saved last year", {2, false, At(-400, 9)}, 0, false, true},
        {"saved today and bought", {2, true, At(0, 1)}, 2, true, false},
        {"saved today, not bought", {3, false, At(0, 11)}, 3, false, false},
        {"saved today with an Id no Daily pack has", {7, true, At(0, 1)}, 0, true, false},
        {"saved today with Id 0", {0, true, At(0, 1)}, 0, false, true},
        {"saved on a later day (clock set back)", {2, true, At(1, 1)}, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DailyOffer offer(c.saved, configs);
        const int id = offer.CurrentOfferConfig().Id;
        if (c.id != 0) {
            EXPECT_EQ(id, c.id);
        } else {
            EXPECT_TRUE(id >= 1 && id <= 3) << id;
        }
        EXPECT_EQ(offer.CurrentOfferConfig().PromoType, Game::PromoType::Daily);
        EXPECT_EQ(offer.IsPurchased(), c.purchased);
        const DailyOfferStateData data = offer.GetData();
        EXPECT_EQ(data.Id, id);
        EXPECT_EQ(data.IsPurchased, c.purchased);
        // A fresh record is dated at the start of the day, while a kept one retains its exact
        // time, so At(0, 11) stays 11:00.
        EXPECT_EQ(data.FormationDate, c.datedToday ? Engine::Clock::Today().ToFileTime() : c.saved.FormationDate);
    }
}

TEST_F(DailyOfferTest, OverManyNewDaysEveryDailyPackIsDrawn) {
    std::set<int> drawn;
    // Each pass loads yesterday's record and so makes a new draw. With even odds, the chance that
    // one of three packs is missing after 60 draws is below one in a billion, and the fixture's
    // fixed seed makes the result repeatable.
    for (int day = 0; day < 60; ++day) drawn.insert(DailyOffer({1, false, At(-1, 0)}, configs).CurrentOfferConfig().Id);
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

// The day is the local one: just after local midnight is a new day even
// though the last start was only minutes ago.
TEST_F(DailyOfferTest, TheDayTurnsAtLocalMidnight) {
    // In POSIX zone strings the sign is reversed: AAA-9 is nine hours ahead of UTC and BBB+5 five
    // behind. In both, 23:50 and 00:10 local time fall on the same UTC day, so a day cut at UTC
    // midnight would wrongly keep last night's purchase.
    for (const char* zone : {"UTC0", "AAA-9", "BBB+5"}) {
        SCOPED_TRACE(zone);
        const TestSupport::ScopedTimeZone tz(zone);
        Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 2, 0, 10));
        const std::int64_t lastNight = Engine::DateTime::FromLocal(2024, 5, 1, 23, 50).ToFileTime();
        const std::int64_t thisMorning = Engine::DateTime::FromLocal(2024, 5, 2, 0, 5).ToFileTime();
        EXPECT_FALSE(DailyOffer({2, true, lastNight}, configs).IsPurchased());
        EXPECT_TRUE(DailyOffer({2, true, thisMorning}, configs).IsPurchased());
    }
}

TEST_F(DailyOfferTest, TheDayDoesNotTurnWhileTheGameRuns) {
    DailyOffer offer({}, configs);
    const int id = offer.CurrentOfferConfig().Id;
    const std::int64_t formed = offer.GetData().FormationDate;
    // The day is compared when an offer is built, so three days passing on the clock leave the
    // running one as it was.
    Advance(3 * 86400);
    EXPECT_EQ(offer.CurrentOfferConfig().Id, id);
    EXPECT_EQ(offer.GetData().FormationDate, formed);
    EXPECT_FALSE(offer.IsPurchased());
}

TEST_F(DailyOfferTest, BuyingTheDaysPackGrantsItsLinesAndMarksItBought) {
    DailyOffer offer({2, false, At(0, 1)}, configs);
    int purchased = 0;
    Pelm::ScopedConnection watch = offer.Purchased().Subscribe([&] { ++purchased; });
    // The offer was not handed a granter, yet pack 2 pays its 2 gems into the fixture's ledger
    // through the one in the scene.
    offer.CurrentOffer().Purchase();
    EXPECT_EQ(gems.Value(), 2);
    EXPECT_TRUE(offer.IsPurchased());
    EXPECT_EQ(purchased, 1);
    EXPECT_TRUE(offer.GetData().IsPurchased);
}

// A payment confirmed by product id: the day's pack as by its button, another
// Daily pack grants and counts without marking the day; another kind's id is not this offer's.
TEST_F(DailyOfferTest, AConfirmedPaymentGrantsAndCountsOnce) {
    struct Case {
        const char* productId;
        bool found;
        int gems;
        bool bought;
    };
    const std::vector<Case> cases = {
        {"daily.2", true, 2, true},
        {"daily.3", true, 3, false},
        {"daily.7", false, 0, false},
        {"", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        // The ledger outlives a pass, so without this the 2 gems of the first case would be added
        // to the 3 of the second.
        gems.Set(0);
        DailyOffer offer({2, false, At(0, 1)}, configs);
        int purchased = 0;
        Pelm::ScopedConnection watch = offer.Purchased().Subscribe([&] { ++purchased; });
        EXPECT_EQ(offer.Confirm(c.productId), c.found);
        EXPECT_EQ(gems.Value(), c.gems);
        EXPECT_EQ(purchased, c.found ? 1 : 0);
        EXPECT_EQ(offer.IsPurchased(), c.bought);
    }
}

TEST_F(DailyOfferTest, WithoutADailyPackTheOfferCannotBeBuilt) {
    // The list is not empty but has nothing to draw from, so construction throws instead of
    // leaving an offer with no current pack.
    EXPECT_THROW(DailyOffer({}, {Pack(7, Game::PromoType::Regular)}), std::invalid_argument);
}

}  // namespace
