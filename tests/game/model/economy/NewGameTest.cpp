// The shipped data set in play: a new game with 30 gold opens its first
// factory, hires a merchant and earns within seconds.
#include <gtest/gtest.h>

#include "game/model/economy/EconomyFixture.h"

namespace {

class NewGameTest : public IsleTest::EconomyTest {};

TEST_F(NewGameTest, TheFirstFactoryProducesAndSellsWithinSecondsOfThirtyGold) {
    auto& game = BuildShipped();
    game.gold.Set(30);
    auto& product = game.Product(1);
    auto& factory = game.Factory(1);

    // What the screens and the open first region do.
    ASSERT_TRUE(game.gold.TrySpend(product.Config().UpgradePrice));
    product.Open();
    factory.Production().Activate();
    auto& offer = *factory.Merchants().begin();
    ASSERT_TRUE(game.gold.TrySpend(offer.Price()));
    offer.Purchase();
    auto& merchants = factory.Merchants().ActiveMerchant();
    merchants.Set(offer.Merchant());
    merchants.SetIsActive(true);
    offer.Merchant().Sales().Add(static_cast<int>(offer.Merchant().Sales().Maximum().Value()));
    const double left = game.gold.Value();

    Run(product.Config().ProductionTime);
    EXPECT_GT(game.Stock(1).InStock().Value(), 0);
    Run(offer.Config().MerchantConfig.ExecutionTime);
    EXPECT_GT(game.gold.Value(), left);
    // A level-up is in reach of the first minute's sales.
    Run(60);
    EXPECT_GE(game.gold.Value(), factory.Production().UpgradePrice().Value());
}

TEST_F(NewGameTest, EveryShippedFactoryBuildsAndSavesItsStaff) {
    auto& game = BuildShipped();
    for (auto& [id, factory] : game.factories) {
        const auto saved = factory->GetData();
        EXPECT_EQ(saved.Id, id);
        EXPECT_FALSE(saved.Merchants.MerchantOffers.empty());
        EXPECT_FALSE(saved.Managers.ManagerOffers.empty());
        for (auto& offer : factory->Managers())
            EXPECT_DOUBLE_EQ(offer.Price(),
                             offer.Config().PaymentData.Price * game.Product(id).Config().UpgradePrice);
    }
}

}  // namespace
