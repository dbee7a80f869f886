// The time-limited offer: the first offer of a new game, its end at a local midnight, its
// purchase, the next offer drawn by the weight ladder at a later start, a saved offer the
// offers cannot continue starting over, and every payment counted once.
#include "game/purchasing/TempOfferGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/RecordReader.h"
#include "framework/time/TimeFixture.h"

namespace {

using Game::Data::TempOfferData;
using Game::Data::TempOfferGroupData;
using Game::Purchasing::TempOfferGroup;
using Game::Purchasing::Data::Config::TempOfferConfig;

// The two kinds of offer as plain numbers, because they are used in two forms: cast to PromoType
// in a config, and compared with GroupTypeId in a saved record.
constexpr int kStarting = 7;
constexpr int kTemp = 8;

// The default of 48 hours keeps an offer on sale for two whole days, so one activated on day 0
// ends as day 2 begins. The product id made from the Id is what Confirm is given.
std::shared_ptr<const TempOfferConfig> Offer(int id, int type, int weight, double hours = 48) {
    auto config = std::make_shared<TempOfferConfig>();
    config->Id = id;
    config->PromoType = static_cast<Game::PromoType>(type);
    config->Weight = weight;
    config->ActivityTime = hours;
    config->OfferData.ProductId = "temp." + std::to_string(id);
    return config;
}

// Starting 1 (weight 1) and 2 (weight 2); temporary 3 and 4 (weight 1), 5 (weight 2), 7 (weight 3).
TempOfferGroup::Configs Ladder() {
    // Offers 3 and 4 share a weight, so a draw at weight 1 may give either. The list is not in Id
    // order: 5 comes ahead of 1.
    return {Offer(5, kTemp, 2), Offer(1, kStarting, 1), Offer(2, kStarting, 2), Offer(3, kTemp, 1),
            Offer(4, kTemp, 1), Offer(7, kTemp, 3)};
}

class TempOfferGroupTest : public IsleTest::TimeTest {
protected:
    // Counts from the midnight that begins the test's first day, not from the start time itself,
    // since activation, end and purchase dates are whole days.
    static Engine::DateTime Day(int days) { return Start().Date().AddDays(days); }
    static std::int64_t FileDay(int days) { return Day(days).ToFileTime(); }
    // Unless a purchase day is given, it lies some 24 years before the start, well away from the
    // activation days used here.
    static TempOfferGroupData Saved(int type, int id, int activatedDay, bool purchased, int purchasedDay = -9000) {
        return {type, {id, FileDay(activatedDay), purchased, FileDay(purchasedDay)}};
    }
    // The group as a start `days` days after the test's start builds it from the record.
    static std::unique_ptr<TempOfferGroup> StartOn(int days, const TempOfferGroupData& data,
                                                   TempOfferGroup::Configs configs = Ladder()) {
        // The clock has to be set before the group is built, because the constructor decides from
        // the current day whether the saved offer goes on or another is drawn.
        Engine::Clock::SetOverride(Start().AddDays(days));
        return std::make_unique<TempOfferGroup>(
            Engine::FromJsonText<TempOfferGroupData>(Engine::ToJsonText(data)), std::move(configs));
    }
};

TEST_F(TempOfferGroupTest, ANewGameOpensWithTheLastStartingOfferActivatedToday) {
    auto group = StartOn(0, {});
    const auto& offer = group->Offer();
    ASSERT_NE(offer.Config(), nullptr);
    EXPECT_EQ(offer.Config()->Id, 2);
    EXPECT_TRUE(offer.IsActive());
    EXPECT_FALSE(offer.IsPurchased());
    EXPECT_EQ(offer.ActivationDate(), Day(0));
    EXPECT_EQ(offer.EndTime(), Day(2));
    const TempOfferGroupData data = group->GetData();
    EXPECT_EQ(data.GroupTypeId, kStarting);
    EXPECT_EQ(data.Offer.Id, 2);
    EXPECT_EQ(data.Offer.ActivationDate, FileDay(0));
    EXPECT_FALSE(data.Offer.IsPurchased);
    // An offer that was never bought still writes a purchase date, and this fixed early day is the
    // value it has in a new game.
    EXPECT_EQ(data.Offer.PurchasedData, Engine::DateTime::FromLocal(2000, 1, 1).ToFileTime());
}

TEST_F(TempOfferGroupTest, TheOfferEndsAtTheLocalMidnightItsActivityTimeReaches) {
    struct Case {
        double hours;
        int endDay;  // days after activation
    };
    // Part days are cut off and the count starts at the activation day's midnight: 36 hours is one
    // whole day and ends on day 1, and 71.5 hours is two and ends on day 2. Activation at 23:59
    // does not push the end back.
    for (const Case c : {Case{24, 1}, Case{36, 1}, Case{48, 2}, Case{71.5, 2}}) {
        SCOPED_TRACE(c.hours);
        // Activated a minute before midnight.
        Engine::Clock::SetOverride(Day(0).AddHours(23).AddSeconds(59 * 60));
        TempOfferGroup group({}, {Offer(1, kStarting, 1, c.hours), Offer(2, kTemp, 1)});
        auto& offer = group.Offer();
        EXPECT_EQ(offer.EndTime(), Day(c.endDay));
        ASSERT_TRUE(offer.IsActive());
        int changed = 0;
        Pelm::ScopedConnection watch = offer.Changed().Subscribe([&] { ++changed; });
        // One second before the end the offer must survive several frames. At the exact midnight
        // it must be over, so the end time itself is outside the sale.
        Engine::Clock::SetOverride(Day(c.endDay).AddSeconds(-1));
        Frames(6);
        EXPECT_TRUE(offer.IsActive());
        Engine::Clock::SetOverride(Day(c.endDay));
        Frames(6);
        EXPECT_FALSE(offer.IsActive());
        // More than one frame passes after the end, so a count of 1 also shows that the change is
        // not reported again.
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(ticker->TimeTick().HandlerCount(), 0u);  // it stopped watching
    }
}

TEST_F(TempOfferGroupTest, AnOfferOfLessThanADayIsNeverOnSaleAndTheNextStartDrawsTheNext) {
    // Twenty hours hold no whole day, so offer 2 ends at the midnight it was activated on and is
    // over from the start. It is still the one chosen, being the last starting offer.
    auto group = StartOn(0, {}, {Offer(1, kStarting, 1), Offer(2, kStarting, 2, 20), Offer(3, kTemp, 1)});
    EXPECT_EQ(group->Offer().Config()->Id, 2);
    EXPECT_FALSE(group->Offer().IsActive());
    // The second start is on the same day, so it is the ended offer and not a new date that leads
    // to the draw.
    auto later = StartOn(0, group->GetData(), {Offer(1, kStarting, 1), Offer(2, kStarting, 2, 20), Offer(3, kTemp, 1)});
    EXPECT_EQ(later->Offer().Config()->Id, 1);  // one weight lower
    EXPECT_TRUE(later->Offer().IsActive());
}

TEST_F(TempOfferGroupTest, BuyingGrantsMarksTheOfferBoughtTodayAndCountsOnce) {
    auto group = StartOn(0, {});
    auto& offer = group->Offer();
    std::vector<std::string> events;
    Pelm::ScopedConnection a = offer.Changed().Subscribe([&] { events.push_back("changed"); });
    Pelm::ScopedConnection b = offer.Purchased().Subscribe([&] { events.push_back("purchased"); });
    int counted = 0;
    Pelm::ScopedConnection c = group->Purchased().Subscribe([&] { ++counted; });
    offer.Purchase();
    // Changed comes before Purchased, so whoever hears of the purchase finds the offer's state
    // already updated.
    EXPECT_EQ(events, (std::vector<std::string>{"changed", "purchased"}));
    EXPECT_EQ(counted, 1);
    EXPECT_TRUE(offer.IsPurchased());
    EXPECT_FALSE(offer.IsActive());
    EXPECT_EQ(offer.PurchasedDate(), Day(0));
    // A bought offer has no end left to wait for, so it leaves the clock tick just as an expired
    // one does.
    EXPECT_EQ(ticker->TimeTick().HandlerCount(), 0u);
}

// The next start's offer after the saved one, by the ladder.
TEST_F(TempOfferGroupTest, ALaterStartContinuesTheOfferOrDrawsTheNextByWeight) {
    struct Case {
        const char* what;
        TempOfferGroupData saved;
        int startDay;
        // A set, because offers of equal weight are drawn at random: a draw at weight 1 among the
        // temporary offers may give 3 or 4.
        std::set<int> next;  // the offers it may be
        bool continued;      // the saved offer goes on (bought or not), else a new one activated that day
        int groupType;
    };
    // With 48 hours, an offer activated on day -1 ends on day 1 and still runs on day 0, while one
    // from day -2 has just ended. A purchase raises the weight by one and running out lowers it,
    // within the weights that exist: offer 5 at weight 2 leads to 7 when bought, and to 3 or 4
    // when it runs out.
    const std::vector<Case> cases = {
        {"a starting offer still running", Saved(kStarting, 2, -1, false), 0, {2}, true, kStarting},
        {"a starting offer run out: a starting one a weight lower", Saved(kStarting, 2, -2, false), 0, {1}, false,
         kStarting},
        {"the lowest starting offer run out: the same weight", Saved(kStarting, 1, -3, false), 0, {1}, false,
         kStarting},
        {"a starting offer bought today: still bought, and the temporary offers take over",
         Saved(kStarting, 4, 0, true, 0), 0, {3}, true, kTemp},
        {"a starting offer bought yesterday: the temporary offer below its Id, one weight up",
         Saved(kStarting, 4, -1, true, -1), 0, {5}, false, kTemp},
        {"a bought starting offer without a temporary offer below its Id: the first one stands in",
         Saved(kStarting, 2, -1, true, -1), 0, {5}, false, kTemp},
        {"a temporary offer bought on day D, start on D", Saved(kTemp, 5, -1, true, 0), 0, {5}, true, kTemp},
        {"a temporary offer bought on day D, start on D+1: one weight up", Saved(kTemp, 5, -1, true, -1), 0, {7},
         false, kTemp},
        {"the highest bought: the same weight", Saved(kTemp, 7, -5, true, -3), 0, {7}, false, kTemp},
        {"a temporary offer run out: one weight lower", Saved(kTemp, 5, -2, false), 0, {3, 4}, false, kTemp},
        {"a temporary offer whose Id is gone: the first stands in", Saved(kTemp, 6, -2, false), 0, {3, 4}, false,
         kTemp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto group = StartOn(c.startDay, c.saved);
        const auto& offer = group->Offer();
        ASSERT_NE(offer.Config(), nullptr);
        EXPECT_TRUE(c.next.contains(offer.Config()->Id)) << offer.Config()->Id;
        EXPECT_EQ(group->GetData().GroupTypeId, c.groupType);
        if (c.continued) {
            // Going on means keeping the saved activation day, so a restart does not lengthen the
            // sale. A bought offer goes on as bought, and is therefore not active.
            EXPECT_EQ(offer.ActivationDate().ToFileTime(), c.saved.Offer.ActivationDate);
            EXPECT_EQ(offer.IsPurchased(), c.saved.Offer.IsPurchased);
            EXPECT_EQ(offer.IsActive(), !c.saved.Offer.IsPurchased);
        } else {
            EXPECT_EQ(offer.ActivationDate(), Day(c.startDay));
            EXPECT_FALSE(offer.IsPurchased());
            EXPECT_TRUE(offer.IsActive());
        }
    }
}

TEST_F(TempOfferGroupTest, ASavedOfferTheOffersCannotContinueStartsOverAsANewGames) {
    struct Case {
        const char* what;
        TempOfferGroupData saved;
        TempOfferGroup::Configs configs;
    };
    // All three records were activated yesterday and would still be within their 48 hours. What
    // stops them is the kind, or the absence of temporary offers to go on with.
    const std::vector<Case> cases = {
        {"an unknown kind", Saved(5, 3, -1, false), Ladder()},
        {"a temporary offer without temporary offers", Saved(kTemp, 3, -1, false),
         {Offer(1, kStarting, 1), Offer(2, kStarting, 2)}},
        {"a bought starting offer without temporary offers", Saved(kStarting, 2, -1, true, -1),
         {Offer(1, kStarting, 1), Offer(2, kStarting, 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto group = StartOn(0, c.saved, c.configs);
        ASSERT_NE(group->Offer().Config(), nullptr);
        // Offer 2 is the last starting offer in each list of configs, so every fallback ends where
        // a new game begins.
        EXPECT_EQ(group->Offer().Config()->Id, 2);
        EXPECT_TRUE(group->Offer().IsActive());
        EXPECT_EQ(group->GetData().GroupTypeId, kStarting);  // and the save can be written
    }
    // Without a starting offer there is nothing for a new game to open with, so the constructor
    // throws instead of leaving the group without an offer.
    EXPECT_THROW(TempOfferGroup({}, {Offer(3, kTemp, 1)}), std::invalid_argument);
}

TEST_F(TempOfferGroupTest, AConfirmedPaymentCountsOnceAndMarksTheCurrentOfferBought) {
    auto group = StartOn(0, {});
    int counted = 0;
    Pelm::ScopedConnection c = group->Purchased().Subscribe([&] { ++counted; });

    // The current offer is 2, so paying for 5 must count without marking 2 as bought.
    EXPECT_TRUE(group->Confirm("temp.5"));  // another offer's pack: granted and counted
    EXPECT_EQ(counted, 1);
    EXPECT_FALSE(group->Offer().IsPurchased());

    EXPECT_TRUE(group->Confirm("temp.2"));  // the current offer: bought through its own purchase
    EXPECT_EQ(counted, 2);
    EXPECT_TRUE(group->Offer().IsPurchased());
    EXPECT_FALSE(group->Offer().IsActive());

    // The count follows payments and not changes of state, so it rises although the offer is
    // bought already.
    EXPECT_TRUE(group->Confirm("temp.2"));  // paid again: granted and counted, still bought
    EXPECT_EQ(counted, 3);
    EXPECT_FALSE(group->Confirm("temp.9"));
    EXPECT_EQ(counted, 3);
}

TEST_F(TempOfferGroupTest, TheSliceRoundTrips) {
    // The records are ones that a start on day 0 continues: running since yesterday, bought today,
    // and activated today. A record that led to a new draw would be written back differently.
    for (const TempOfferGroupData& saved :
         {Saved(kStarting, 2, -1, false), Saved(kTemp, 5, -1, true, 0), Saved(kTemp, 3, 0, false)}) {
        auto group = StartOn(0, saved);
        EXPECT_EQ(Engine::ToJsonText(group->GetData()), Engine::ToJsonText(saved));
    }
}

TEST_F(TempOfferGroupTest, TheShippedOffersLoad) {
    // No configs are passed, so the group uses its default ones, and the empty record makes it
    // open as a new game.
    TempOfferGroup group({});
    ASSERT_NE(group.Offer().Config(), nullptr);
    EXPECT_EQ(group.Offer().Config()->PromoType, Game::PromoType::Starting);
    EXPECT_TRUE(group.Offer().IsActive());
}

}  // namespace
