// The catalogue, products' own state and their research conditions.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "framework/boosters/Booster.h"
#include "game/model/economy/EconomyFixture.h"

namespace {

using Game::Core::Products::Data::ResearchType;

// Builds small product catalogues by hand and checks what a product keeps for itself: its recipe,
// its open and researched state, its research conditions and its sell price. Recipes are resolved
// while the collection is built, in Id order, so a recipe may name only products with a lower Id.
// Conditions listen to the products they name and announce completion once all of them hold. Price
// and conditions follow later changes without the collection being built again.
class ProductCatalogueTest : public IsleTest::EconomyTest {};

TEST_F(ProductCatalogueTest, BuildsInIdOrderAndResolvesRecipesAgainstEarlierProducts) {
    // Product 2 is listed first although its recipe needs 3 of product 1; sorting by Id makes
    // product 1 exist by the time the recipe is resolved.
    Game::ProductCollection products({Product({.id = 2, .recipe = {{1, 3}}}), Product({.id = 1})});
    std::vector<int> ids;
    for (const auto& product : products) ids.push_back(product.Config().Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
    const auto& recipe = products.GetItem(2)->Recipe();
    ASSERT_EQ(recipe.size(), 1u);
    // The recipe points at the very object in the collection, not at a copy with the same Id.
    EXPECT_EQ(recipe.begin()->Product, products.GetItem(1));
    EXPECT_EQ(recipe.begin()->Count, 3);
    EXPECT_EQ(products.GetItem(3), nullptr);
    // An unchecked configuration that names a later product is refused, not followed.
    EXPECT_THROW(Game::ProductCollection({Product({.id = 1, .recipe = {{2, 1}}}), Product({.id = 2})}),
                 std::invalid_argument);
}

TEST_F(ProductCatalogueTest, ConditionsCompleteAsTheirProductsReachTheAwaitedState) {
    // Product 3 waits for two different states, 1 opened and 2 researched, so neither event alone
    // may complete it.
    Game::ProductCollection products(
        {Product({.id = 1}), Product({.id = 2}),
         Product({.id = 3, .research = {{1, ResearchType::Opened}, {2, ResearchType::Researched}}}),
         Product({.id = 4, .research = {{1, ResearchType::Null}}})});
    auto& first = *products.GetItem(1);
    auto& second = *products.GetItem(2);
    auto& requirement = products.GetItem(3)->RequiredResearch();
    EXPECT_TRUE(first.RequiredResearch().IsCompleted());  // no conditions
    EXPECT_FALSE(requirement.IsCompleted());
    EXPECT_FALSE(products.GetItem(4)->RequiredResearch().IsCompleted());
    CallCounter completed(requirement.Completed());

    // Half of the conditions hold now, and nothing may be announced yet.
    first.Open();
    EXPECT_FALSE(requirement.IsCompleted());
    second.SetResearched();
    EXPECT_TRUE(requirement.IsCompleted());
    EXPECT_EQ(completed.count, 1);
    // Listeners of Completed must cope with being called more than once.
    first.Open();  // raises Opened again, and the conditions still hold
    EXPECT_EQ(completed.count, 2);

    // A reset product leaves IsCompleted set until a rebuild; the check itself reads now.
    second.SetDefault();
    EXPECT_TRUE(requirement.IsCompleted());
    EXPECT_FALSE(requirement.CheckUnlock());
    requirement.Rebuild();
    EXPECT_FALSE(requirement.IsCompleted());

    // A Null condition never completes.
    products.GetItem(1)->SetResearched();
    EXPECT_FALSE(products.GetItem(4)->RequiredResearch().CheckUnlock());
}

TEST_F(ProductCatalogueTest, OpenAndSetResearchedRaiseOnEveryCallAndSetDefaultIsSilent) {
    Game::ProductCollection products({Product({.id = 1})});
    auto& product = *products.GetItem(1);
    int opened = 0;
    int researched = 0;
    Pelm::ScopedConnection a = product.Opened().Subscribe([&](Game::Product&) { ++opened; });
    Pelm::ScopedConnection b = product.Researched().Subscribe([&](Game::Product&) { ++researched; });
    product.Open();
    product.Open();
    product.SetResearched();
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(researched, 1);
    product.SetDefault();
    EXPECT_FALSE(product.IsOpen());
    EXPECT_FALSE(product.IsResearched());
    // The total is still 2 + 1, so SetDefault raised neither event. Whoever depends on the state
    // has to be refreshed separately after a reset.
    EXPECT_EQ(opened + researched, 3);
}

TEST_F(ProductCatalogueTest, SellPriceIsTheConfiguredPriceTimesItsActiveBoosters) {
    Game::ProductCollection products({Product({.id = 1, .sell = 5})});
    auto& price = products.GetItem(1)->SellPrice();
    EXPECT_EQ(price.Value(), 5);
    // The second argument says whether the booster is active. An inactive one may sit in the group
    // without effect, so the price is first 5 x 1.5 = 7.5.
    Game::Booster prestige(1.5, true);
    Game::Booster offer(2, false);
    price.BoosterGroup().Add(prestige);
    price.BoosterGroup().Add(offer);
    EXPECT_EQ(price.Value(), 7.5);
    // Switching the booster on is enough, with no need to add it again: 5 x 1.5 x 2 = 15.
    offer.SetActive(true);
    EXPECT_EQ(price.Value(), 15);
}

}  // namespace
