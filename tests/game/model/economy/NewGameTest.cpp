// The shipped data set in play: a new game with 30 gold opens its first
// factory, hires a merchant and earns within seconds.
#include <gtest/gtest.h>

#include "config/researches/ResearchConfig.h"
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

TEST_F(NewGameTest, ASecondProductIsWithinReachAfterAFewMinutes) {
    auto& game = BuildShipped();
    game.gold.Set(30);
    auto& first = game.Product(1);
    auto& factory = game.Factory(1);
    ASSERT_TRUE(game.gold.TrySpend(first.Config().UpgradePrice));
    first.Open();
    factory.Production().Activate();
    auto& offer = *factory.Merchants().begin();
    ASSERT_TRUE(game.gold.TrySpend(offer.Price()));
    offer.Purchase();
    auto& merchants = factory.Merchants().ActiveMerchant();
    merchants.Set(offer.Merchant());
    merchants.SetIsActive(true);

    // Opening the first product starts the second one's research.
    auto& second = game.Product(2);
    EXPECT_TRUE(second.RequiredResearch().CheckUnlock());
    const auto research = Game::Core::Researches::Data::ResearchConfig::Load(game.products->Configs());
    EXPECT_LE(second.Config().ResearchPoints / research->BaseSpeed, 120);

    // A player who keeps the merchant's volume at its maximum and buys a level whenever the
    // factory makes less than the merchant could sell.
    const double price = second.Config().UpgradePrice;
    const double period = offer.Config().MerchantConfig.ExecutionTime;
    int seconds = 0;
    for (; seconds < 300 && game.gold.Value() < price; ++seconds) {
        auto& sales = offer.Merchant().Sales();
        sales.Add(static_cast<int>(sales.Maximum().Value()));
        auto& production = factory.Production();
        const double sold = 60 / period * static_cast<double>(sales.Current().Value());
        if (game.Stock(1).Arrival().Value() < sold && game.gold.TrySpend(production.UpgradePrice().Value()))
            production.Upgrade(1);
        Run(1);
    }
    EXPECT_LT(seconds, 300) << "gold after five minutes: " << game.gold.Value();
    EXPECT_GE(factory.Production().Level().Value(), 2);
}

}  // namespace
