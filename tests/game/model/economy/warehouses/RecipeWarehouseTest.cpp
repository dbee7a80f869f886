// Spending ingredients through a recipe view.
#include <gtest/gtest.h>

#include "framework/EventRecorder.h"
#include "game/model/economy/EconomyFixture.h"

namespace {

class RecipeWarehouseTest : public IsleTest::EconomyTest {};

TEST_F(RecipeWarehouseTest, SpendsTheLargestCountEveryIngredientsFreeStockAllows) {
    struct Case {
        std::int64_t freeA, freeB, multiplier, count;
    };
    // A is needed twice and B three times per unit; A keeps a reserve of 3.
    const Case cases[] = {{7, 30, 5, 3}, {100, 100, 5, 5}, {1, 100, 5, 0}, {100, 8, 5, 2}, {100, 100, 0, 0}};
    for (const auto& c : cases) {
        IsleTest::EconomyData data;
        // The reserve of 3 is added on top of the free amount, so a view that spent reserved units
        // would return a larger count.
        data.Warehouse.Products = {{1, c.freeA + 3, 3}, {2, c.freeB, 0}};
        auto& built = Build(
            {Product({.id = 1}), Product({.id = 2}), Product({.id = 3, .recipe = {{1, 2}, {2, 3}}})}, data);
        auto recipe = built.warehouse->GetRecipeWarehouse(built.Product(3));
        EXPECT_EQ(recipe->SpendMaxCountProducts(c.multiplier), c.count) << c.freeA << "/" << c.freeB;
        // In the first case 10 - 2 x 3 leaves 4. A count of 0 must leave both stocks unchanged.
        EXPECT_EQ(built.Stock(1).InStock().Value(), c.freeA + 3 - 2 * c.count);
        EXPECT_EQ(built.Stock(2).InStock().Value(), c.freeB - 3 * c.count);
    }
}

TEST_F(RecipeWarehouseTest, ARecipeWithoutIngredientsGivesTheMultiplierAndEveryViewHearsAdditions) {
    auto& built = Build({Product({.id = 1}), Product({.id = 2, .recipe = {{1, 1}}})});
    auto raw = built.warehouse->GetRecipeWarehouse(built.Product(1));
    EXPECT_TRUE(raw->IsEmpty());
    EXPECT_EQ(raw->SpendMaxCountProducts(6), 6);

    auto own = built.warehouse->GetRecipeWarehouse(built.Product(2));
    CallCounter ownAdded(own->Added());
    // The stock has a recipe view of its own besides the one requested above. Adding the
    // ingredient, product 1, must reach both exactly once.
    CallCounter sharedAdded(built.Stock(2).Recipe().Added());
    built.Stock(1).Add(5);
    EXPECT_EQ(ownAdded.count, 1);
    EXPECT_EQ(sharedAdded.count, 1);
}

}  // namespace
