#include "game/purchasing/SpecialOfferGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Game::Data::SpecialOfferGroupData;
using Game::Purchasing::SpecialOffer;
using Game::Purchasing::SpecialOfferGroup;
using Game::Purchasing::Data::PromoOfferConfig;

std::shared_ptr<const PromoOfferConfig> Pack(int id, Game::PromoType type) {
    auto config = std::make_shared<PromoOfferConfig>();
    config->Id = id;
    config->PromoType = type;
    config->OfferData.Content.resize(1);
    return config;
}

TEST(SpecialOfferGroupTest, HoldsOneOfferPerSpecialPackWithItsSavedLevel) {
    SpecialOfferGroupData data;
    data.Offers = {{7, 9, 0}, {2, 4, 123}, {5, 0, 0}};
    const std::vector configs = {Pack(2, Game::PromoType::Special), Pack(3, Game::PromoType::Daily),
                                 Pack(5, Game::PromoType::Special), Pack(6, Game::PromoType::Special)};
    SpecialOfferGroup group(data, configs);

    std::vector<int> ids;
    for (const auto& offer : group) ids.push_back(offer->Id());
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

    const SpecialOfferGroupData saved = group.GetData();
    ASSERT_EQ(saved.Offers.size(), 3u);
    EXPECT_EQ(saved.Offers[0].MinimumPurchaseDate, 123);
    EXPECT_EQ(saved.Offers[1].Level, 1);
}

TEST(SpecialOfferGroupTest, TheBonusFollowsTheLevel) {
    SpecialOfferGroup group({}, {Pack(1, Game::PromoType::Special)});
    SpecialOffer& offer = *group.Find(1);
    std::vector<double> bonusValues;
    int upgraded = 0;
    Pelm::ScopedConnection bonus =
        offer.Bonus().ValueChanged().Subscribe([&](double v) { bonusValues.push_back(v); });
    Pelm::ScopedConnection up = offer.Upgraded().Subscribe([&](SpecialOffer& o) {
        EXPECT_EQ(&o, &offer);
        ++upgraded;
    });
    offer.Level().Upgrade(1);
    offer.Level().Upgrade(1);
    EXPECT_EQ(bonusValues, (std::vector<double>{2, 3}));
    EXPECT_EQ(upgraded, 2);
    EXPECT_EQ(group.GetData().Offers[0].Level, 3);
}

TEST(SpecialOfferGroupTest, TheSavedSelectionIsKept) {
    SpecialOfferGroupData data;
    data.SelectedOffers = {{2}, {1}};
    SpecialOfferGroup group(data, {Pack(1, Game::PromoType::Special), Pack(2, Game::PromoType::Special)});
    const SpecialOfferGroupData saved = group.GetData();
    ASSERT_EQ(saved.SelectedOffers.size(), 2u);
    EXPECT_EQ(saved.SelectedOffers[0].Id, 2);
    EXPECT_EQ(saved.SelectedOffers[1].Id, 1);
}

}  // namespace
