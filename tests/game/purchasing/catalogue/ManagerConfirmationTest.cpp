// Real-money managers confirmed by product id: the island's last expedition
// manager offer and the order factories' last manager offers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/saving/GameCurrencyData.h"
#include "game/model/saving/IslandData.h"
#include "game/model/state/GameCurrency.h"
#include "game/purchasing/catalogue/StoreFixture.h"

namespace {

class ManagerConfirmationTest : public IsleTest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // The island is given the currency object, so the currency is made first and dropped last.
        currency = std::make_unique<Game::GameCurrency>(Game::Data::GameCurrencyData{});
        island = std::make_unique<Game::Island>(Game::Data::IslandData{}, *currency);
        Build();
    }
    void TearDown() override {
        // Takes things down in the reverse of the order in SetUp. The base fixture resets the root
        // as well, which does nothing once it is null.
        purchases.reset();
        island.reset();
        currency.reset();
        StoreTest::TearDown();
    }

    // The reference points into the island's own list, so it must not be used after the island is
    // reset. The list has to hold at least one pair.
    Game::ExpeditionManagerOffer& LastExpeditionOffer() {
        return *island->Expeditions().Managers().Pairs().back().Item;
    }
    // Which order factories' last manager offers are bought, in collection order.
    std::vector<bool> OrderOffersBought() {
        // The flags are read afresh on each call, so a result taken before a confirmation does not
        // follow later purchases.
        std::vector<bool> bought;
        for (Game::OrderFactory& factory : island->OrderFactories())
            bought.push_back(factory.Managers().Pairs().back().Item->IsPurchased());
        return bought;
    }

    std::unique_ptr<Game::GameCurrency> currency;
    std::unique_ptr<Game::Island> island;
};

TEST_F(ManagerConfirmationTest, TheLastExpeditionManagerIsBoughtOnceAndConfirmedEveryTime) {
    Game::ExpeditionManagerOffer& offer = LastExpeditionOffer();
    // What follows rests on the product id, so the test stops if the last offer is not sold for
    // real money.
    ASSERT_EQ(offer.Config().PaymentData.PaymentType, Game::Data::PaymentType::Real);
    const std::string productId = offer.Config().PaymentData.ProductId;
    int bought = 0;
    Pelm::ScopedConnection watch = offer.Purchased().Subscribe([&] { ++bought; });

    // The call does more than answer a question: when the id is the manager's, it also carries out
    // the purchase.
    EXPECT_TRUE(purchases->IsNonConsumable(productId));
    EXPECT_TRUE(offer.IsPurchased());
    EXPECT_EQ(bought, 1);
    // A manager bought already: confirmed, nothing raised again.
    EXPECT_TRUE(purchases->IsNonConsumable(productId));
    EXPECT_TRUE(offer.IsPurchased());
    EXPECT_EQ(bought, 1);
}

TEST_F(ManagerConfirmationTest, OnlyTheLastExpeditionOfferAndItsOwnIdAreConfirmed) {
    const auto& pairs = island->Expeditions().Managers().Pairs();
    // With a single pair the first offer would also be the last, and its id would be confirmed.
    ASSERT_GE(pairs.size(), 2u);
    for (const std::string& id : {std::string("expedition.manager.2"), std::string("EXPEDITION.MANAGER.1"),
                                 pairs.front().Item->Config().PaymentData.ProductId}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(purchases->IsNonConsumable(id));
    }
    for (const auto& pair : pairs) EXPECT_FALSE(pair.Item->IsPurchased());
}

TEST_F(ManagerConfirmationTest, EachOrderManagerConfirmationBuysTheNextFactorysOfferUntilAllAreBought) {
    const std::size_t factories = OrderOffersBought().size();
    ASSERT_GE(factories, 2u);
    // The factories share one product id, so a confirmation cannot say which is meant and goes to
    // the first whose offer is unbought. After pass i exactly the first i flags are set: for i =
    // 2, factories 0 and 1.
    for (std::size_t i = 1; i <= factories; ++i) {
        EXPECT_TRUE(purchases->IsNonConsumable("order.manager.1"));
        const std::vector<bool> bought = OrderOffersBought();
        for (std::size_t f = 0; f < factories; ++f) EXPECT_EQ(bought[f], f < i) << "factory " << f;
    }
    // With no offer left to buy, the same id is refused, unlike the expedition manager's, which is
    // confirmed again.
    EXPECT_FALSE(purchases->IsNonConsumable("order.manager.1"));
    // Nothing of this counts as a store purchase: the staff offers are not store catalogues.
    EXPECT_EQ(raised, 0);
}

TEST_F(ManagerConfirmationTest, AnotherIdLeavesTheOrderFactoriesAlone) {
    // A different number, a missing number and an empty text all fail, so a matching beginning is
    // not enough.
    for (const char* id : {"order.manager.2", "order.manager", ""}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(purchases->IsNonConsumable(id));
    }
    for (const bool bought : OrderOffersBought()) EXPECT_FALSE(bought);
}

}  // namespace
