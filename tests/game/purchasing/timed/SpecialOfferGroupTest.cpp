// The special offers: one per Special pack with its saved level, at most two on show (the saved
// ones that are available, then the rest drawn from the shuffled list), a bought offer resting its
// days and leaving the selection, and every payment counted once.
#include "game/purchasing/SpecialOfferGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/data/RecordReader.h"
#include "framework/time/TimeFixture.h"

namespace {

using Game::Data::SpecialOfferGroupData;
using Game::Purchasing::SpecialOffer;
using Game::Purchasing::SpecialOfferGroup;
using Game::Purchasing::Data::PromoOfferConfig;

// Builds a pack the group can sell. The product id made from the Id is what Confirm is given, so
// pack 3 answers to special.3, and ParamValue carries the number of days the offer rests after a
// purchase.
std::shared_ptr<const PromoOfferConfig> Pack(int id, Game::PromoType type = Game::PromoType::Special, int rest = 0) {
    auto config = std::make_shared<PromoOfferConfig>();
    config->Id = id;
    config->PromoType = type;
    config->ParamValue = rest;
    config->OfferData.ProductId = "special." + std::to_string(id);
    config->OfferData.Content.resize(1);
    // With a price multiplier as its content, the offer's bonus can be read as a number. The tests
    // expect it to equal the offer's level.
    config->OfferData.Content[0].Type = Game::RewardType::BasePriceMultiplier;
    return config;
}

// Keeps the order of the selection, since several tests check which offer stands first.
std::vector<int> Ids(const std::vector<SpecialOffer*>& offers) {
    std::vector<int> ids;
    for (const SpecialOffer* offer : offers) ids.push_back(offer->Id());
    return ids;
}

// Gives the order of the whole list, which a shuffle may change. This is not the selection: offers
// that are resting or not on show are included.
std::vector<int> ListOrder(const SpecialOfferGroup& group) {
    std::vector<int> ids;
    for (const auto& offer : group) ids.push_back(offer->Id());
    return ids;
}

class SpecialOfferGroupTest : public IsleTest::TimeTest {
protected:
    // A saved purchase date, counted in days from the clock's current day; a negative number lies
    // in the past. It follows the clock override, so the same argument gives another value once a
    // test moves the clock.
    static std::int64_t DayIn(int days) { return Engine::Clock::Today().AddDays(days).ToFileTime(); }
    // The group as a later start builds it from this one's save.
    static std::unique_ptr<SpecialOfferGroup> Restart(const SpecialOfferGroup& group,
                                                      const std::vector<std::shared_ptr<const PromoOfferConfig>>& packs) {
        // Passing through JSON text leaves the new group with just what the save carries. Anything
        // the old group held in memory alone is lost, as it is at a real start.
        return std::make_unique<SpecialOfferGroup>(
            Engine::FromJsonText<SpecialOfferGroupData>(Engine::ToJsonText(group.GetData())), packs);
    }
};

TEST_F(SpecialOfferGroupTest, HoldsOneOfferPerSpecialPackWithItsSavedLevel) {
    SpecialOfferGroupData data;
    // Each entry is Id, level and earliest purchase date. Offer 7 has no pack, offer 2 is fully
    // saved, and offer 5 has zeros that must be replaced by defaults. Pack 6 has no entry at all.
    data.Offers = {{7, 9, 0}, {2, 4, 123}, {5, 0, 0}};
    const std::vector configs = {Pack(2), Pack(3, Game::PromoType::Daily), Pack(5), Pack(6)};
    SpecialOfferGroup group(data, configs);

    std::vector<int> ids = ListOrder(group);
    // The list may have been shuffled while the selection was filled, so the Ids are sorted before
    // comparing.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{2, 5, 6}));

    struct Case {
        int id;
        int level;  // a saved level below 1, or none, reads as 1
    };
    for (const Case c : {Case{2, 4}, Case{5, 1}, Case{6, 1}}) {
        SCOPED_TRACE(c.id);
        SpecialOffer* offer = group.Find(c.id);
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->Level().Value(), c.level);
        EXPECT_DOUBLE_EQ(offer->Bonus().Value(), c.level);
        EXPECT_TRUE(offer->Bonus().IsActive());
    }
    EXPECT_EQ(group.Find(7), nullptr);  // saved without a pack: dropped
    EXPECT_EQ(group.Find(3), nullptr);  // not a special pack
    EXPECT_EQ(group.Find(2)->GetData().MinimumPurchaseDate, 123);
    // No saved day reads as today.
    EXPECT_EQ(group.Find(5)->GetData().MinimumPurchaseDate, Engine::Clock::Today().ToFileTime());
}

TEST_F(SpecialOfferGroupTest, ANewGameShowsTwoAvailableOffersDrawnFromTheShuffledList) {
    const std::vector packs = {Pack(1), Pack(2), Pack(3), Pack(4)};
    std::set<std::vector<int>> selections;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        // The seed is set before the group is built because the constructor does the shuffling.
        // Each seed therefore gives its own repeatable order.
        Engine::Random::InitState(seed);
        SpecialOfferGroup group({}, packs);
        for (const auto& offer : group) {
            EXPECT_EQ(offer->Level().Value(), 1);
            EXPECT_TRUE(offer->IsAvailable());
        }
        const std::vector<int> selected = Ids(group.SelectedOffers());
        ASSERT_EQ(selected.size(), 2u);
        // The first two of the shuffled list, which the save keeps in that order.
        const std::vector<int> order = ListOrder(group);
        // All four offers are available in a new game, so none is skipped and the selection is
        // simply the head of the list.
        EXPECT_EQ(selected, (std::vector<int>{order[0], order[1]}));
        const SpecialOfferGroupData saved = group.GetData();
        ASSERT_EQ(saved.Offers.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(saved.Offers[i].Id, order[i]);
        ASSERT_EQ(saved.SelectedOffers.size(), 2u);
        EXPECT_EQ(saved.SelectedOffers[0].Id, selected[0]);
        selections.insert(selected);
    }
    // Twelve seeds need not give twelve different pairs. Two different ones are enough to show
    // that the pair depends on the shuffle.
    EXPECT_GT(selections.size(), 1u);  // drawn, not fixed
}

TEST_F(SpecialOfferGroupTest, TheSavedSelectionComesFirstAndTheRestIsDrawnFromTheAvailable) {
    struct Case {
        const char* what;
        std::vector<Game::Data::SpecialOfferData> offers;
        std::vector<int> saved;
        std::vector<int> first;   // the selection's start, exactly
        // An empty set means that nothing is drawn, and the selection is then exactly the Ids in
        // first.
        std::set<int> drawnFrom;  // one more drawn from these, when not empty
        bool keepsIdOrder;
    };
    const std::vector<Case> cases = {
        {"two saved, both available: the same two in Id order, no shuffle", {}, {3, 1}, {1, 3}, {}, true},
        {"one saved: that one and one drawn", {}, {2}, {2}, {1, 3, 4}, false},
        {"a saved one resting: another drawn in its place", {{1, 2, DayIn(1)}}, {1, 3}, {3}, {2, 4}, false},
        {"only one available: the selection holds only it",
         {{1, 2, DayIn(2)}, {2, 1, DayIn(1)}, {4, 1, DayIn(5)}}, {}, {}, {3}, false},
        {"none available: nothing on show",
         {{1, 2, DayIn(2)}, {2, 1, DayIn(1)}, {3, 1, DayIn(1)}, {4, 1, DayIn(5)}}, {}, {}, {}, false},
    };
    const std::vector packs = {Pack(1), Pack(2), Pack(3), Pack(4)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpecialOfferGroupData data;
        data.Offers = c.offers;
        for (int id : c.saved) data.SelectedOffers.push_back({id});
        SpecialOfferGroup group(data, packs);
        const std::vector<int> selected = Ids(group.SelectedOffers());
        // With one saved offer available, first holds 1 and the draw adds 1, so two are on show.
        // With every offer resting both parts are empty and the size must be 0. The assertion also
        // keeps the std::equal below within the selection.
        ASSERT_EQ(selected.size(), c.first.size() + (c.drawnFrom.empty() ? 0 : 1));
        EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), selected.begin()));
        if (!c.drawnFrom.empty()) {
            // The saved offers fill the front, so the drawn one is at the back. Which one it is
            // depends on the shuffle, so membership is checked and not an exact Id.
            EXPECT_TRUE(c.drawnFrom.contains(selected.back())) << selected.back();
        }
        if (c.keepsIdOrder) {
            // The packs were passed in Id order, so finding that order again shows that the list
            // was not shuffled.
            EXPECT_EQ(ListOrder(group), (std::vector<int>{1, 2, 3, 4}));
        }
        for (SpecialOffer* offer : group.SelectedOffers()) EXPECT_TRUE(offer->IsAvailable());
    }
}

TEST_F(SpecialOfferGroupTest, BuyingAnOfferOnShowRaisesItsLevelRestsItAndCountsOnce) {
    const std::vector packs = {Pack(1, Game::PromoType::Special, 3), Pack(2, Game::PromoType::Special, 3)};
    SpecialOfferGroupData data;
    // Saving both offers as selected fixes what is on show, and no draw is needed.
    data.SelectedOffers = {{1}, {2}};
    SpecialOfferGroup group(data, packs);
    SpecialOffer& offer = *group.Find(1);
    int counted = 0;
    int upgraded = 0;
    Pelm::ScopedConnection c = group.Purchased().Subscribe([&] { ++counted; });
    // The offer reports its own upgrade, apart from the group's purchase count, and passes itself
    // to the handler.
    Pelm::ScopedConnection u = offer.Upgraded().Subscribe([&](SpecialOffer& o) {
        EXPECT_EQ(&o, &offer);
        ++upgraded;
    });
    EXPECT_DOUBLE_EQ(offer.Bonus().Value(), 1);

    offer.Purchase();
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(offer.Level().Value(), 2);
    EXPECT_DOUBLE_EQ(offer.Bonus().Value(), 2);  // a sell-price multiplier takes effect at once
    EXPECT_FALSE(offer.IsAvailable());
    EXPECT_EQ(offer.MinimumPurchaseDate(), Engine::Clock::Today().AddDays(3));
    // It leaves a gap until the next start.
    EXPECT_EQ(Ids(group.SelectedOffers()), (std::vector<int>{2}));
    // The save has the gap as well: one selected offer is written, not two.
    EXPECT_EQ(group.GetData().SelectedOffers.size(), 1u);
}

TEST_F(SpecialOfferGroupTest, ABoughtOfferRestsItsDaysAcrossStarts) {
    struct Case {
        int rest;
        int laterDays;
        bool available;
    };
    for (const Case c : {Case{0, 0, true}, Case{3, 0, false}, Case{3, 2, false}, Case{3, 3, true}, Case{3, 5, true}}) {
        SCOPED_TRACE(testing::Message() << "rest " << c.rest << ", start after " << c.laterDays << " days");
        // The previous case moved the clock forward, so it is put back before the offer is bought.
        Engine::Clock::SetOverride(Start());
        const std::vector packs = {Pack(1, Game::PromoType::Special, c.rest)};
        SpecialOfferGroup group({}, packs);
        group.Find(1)->Purchase();
        EXPECT_FALSE(group.Find(1)->IsAvailable());  // for the rest of the run, whatever the rest
        // The clock moves before the restart because the new group judges availability by the
        // current day. With a rest of 3 bought on day 0, the offer may be sold again from day 3: a
        // start on day 2 finds it resting, one on day 3 finds it available.
        Engine::Clock::SetOverride(Start().AddDays(c.laterDays));
        auto later = Restart(group, packs);
        EXPECT_EQ(later->Find(1)->IsAvailable(), c.available);
        // There is a single pack, so no other offer can fill the place while it rests.
        EXPECT_EQ(later->SelectedOffers().size(), c.available ? 1u : 0u);
        EXPECT_EQ(later->Find(1)->Level().Value(), 2);
    }
}

TEST_F(SpecialOfferGroupTest, AConfirmedPaymentBuysTheOfferAndCountsOnceWhetherOnShowOrNot) {
    const std::vector packs = {Pack(1, Game::PromoType::Special, 2), Pack(2), Pack(3)};
    SpecialOfferGroupData data;
    // With offers 1 and 2 on show, offer 3 is the one outside the selection. The two ways a
    // payment can reach the group are tested through 3 and 1.
    data.SelectedOffers = {{1}, {2}};
    SpecialOfferGroup group(data, packs);
    int counted = 0;
    Pelm::ScopedConnection c = group.Purchased().Subscribe([&] { ++counted; });

    EXPECT_TRUE(group.Confirm("special.3"));  // not on show
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(group.Find(3)->Level().Value(), 2);
    EXPECT_FALSE(group.Find(3)->IsAvailable());

    // The group also hears the purchases of the offers on show, so a count of 3 here would mean
    // that one payment was counted by both routes.
    EXPECT_TRUE(group.Confirm("special.1"));  // on show: counted through its own purchase, once
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(Ids(group.SelectedOffers()), (std::vector<int>{2}));
    EXPECT_EQ(group.Find(1)->MinimumPurchaseDate(), Engine::Clock::Today().AddDays(2));

    // No pack carries this product id, so the payment is refused and the count stays as it was.
    EXPECT_FALSE(group.Confirm("special.9"));
    EXPECT_EQ(counted, 2);
}

TEST_F(SpecialOfferGroupTest, AFullSelectionSliceRoundTrips) {
    const std::vector packs = {Pack(1, Game::PromoType::Special, 2), Pack(2), Pack(3)};
    SpecialOfferGroupData data;
    // Offer 1 rests until tomorrow, offer 2 is free from today and offer 3 since yesterday. The
    // date itself already counts as available, so both selected offers are kept and no shuffle
    // disturbs the order that the text comparison depends on.
    data.Offers = {{1, 2, DayIn(1)}, {2, 1, DayIn(0)}, {3, 4, DayIn(-1)}};
    data.SelectedOffers = {{2}, {3}};
    SpecialOfferGroup group(data, packs);
    EXPECT_EQ(Engine::ToJsonText(group.GetData()), Engine::ToJsonText(data));
    // A purchase is kept by the next start: the level, the rest, the smaller selection.
    group.Find(2)->Purchase();
    auto later = Restart(group, packs);
    // Offer 2 was saved at level 1, and the one purchase made it 2. Offers 3 and 1 were not
    // bought, so their level and date must come through untouched.
    EXPECT_EQ(later->Find(2)->Level().Value(), 2);
    EXPECT_EQ(later->Find(3)->Level().Value(), 4);
    EXPECT_EQ(later->Find(1)->MinimumPurchaseDate().ToFileTime(), DayIn(1));
}

}  // namespace
