/*
 * Tests currencies in double, int and 64-bit form: spending, adding and the events each raises. A
 * successful spend lowers the balance and raises the value event, while a refused one leaves the
 * balance alone and reports the shortfall. The types differ in their rules: the double one works
 * in whole units when spending, and only the 64-bit one accepts a negative Add.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "framework/values/currencies/IntCurrency.h"
#include "framework/values/currencies/LongCurrency.h"

using namespace Game;

TEST(DoubleCurrencyTest, SpendComparesAndChargesWholeUnits) {
    struct Case {
        double balance, cost;
        bool spent;
        double after, shortfall;
    };
    // Both sides lose their fraction before the comparison: 10.2 against 10.7 becomes 10 against
    // 10, so 10 is charged and 0.2 remains. 5.9 against 7.1 becomes 5 against 7, which fails by 2.
    const std::vector<Case> cases{
        {10.2, 10.7, true, 0.2, 0},
        {5.9, 7.1, false, 5.9, 2},
        {10, 10, true, 0, 0},
        {9.99, 10, false, 9.99, 1},
        {100, 0.5, true, 100, 0},  // a fractional price is never charged
    };
    for (const auto& c : cases) {
        DoubleCurrency gold(c.balance);
        ValueRecorder<double> failed(gold.FailedSpend());
        ValueRecorder<double> changes(gold.ValueChanged());
        // The recorders are already attached, so the counts below also show that this check
        // neither charges nor raises.
        EXPECT_EQ(gold.CheckSpend(c.cost), c.spent);
        EXPECT_EQ(gold.TrySpend(c.cost), c.spent) << c.balance << " - " << c.cost;
        // 10.2 - 10 is not exactly 0.2 in binary floating point, hence the tolerance.
        EXPECT_NEAR(gold.Value(), c.after, 1e-9);
        if (c.spent) {
            EXPECT_TRUE(failed.values.empty());
            EXPECT_EQ(changes.Count(), 1u);
        } else {
            EXPECT_EQ(failed.values, std::vector<double>{c.shortfall});
            EXPECT_EQ(changes.Count(), 0u);
        }
    }
}

TEST(DoubleCurrencyTest, AddRaisesValueThenAmountAndRejectsNegative) {
    DoubleCurrency gold(1);
    std::vector<std::string> order;
    Pelm::ScopedConnection a = gold.ValueChanged().Subscribe([&](double v) { order.push_back("value " + std::to_string(v)); });
    Pelm::ScopedConnection b = gold.Added().Subscribe([&](double v) { order.push_back("added " + std::to_string(v)); });
    // Adding 0 is accepted and raises both events, the value first.
    gold.Add(0);
    try {
        gold.Add(-1);
        FAIL() << "expected an exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value cannot be less than zero");
    }
    // The list gains nothing from the rejected Add, and Set raises the value event even for an
    // equal balance but never Added.
    gold.Set(1);
    EXPECT_EQ(order, (std::vector<std::string>{"value 1.000000", "added 0.000000", "value 1.000000"}));
}

TEST(IntCurrencyTest, ExactSpendsAndNoNegativeAdds) {
    IntCurrency gems(5);
    ValueRecorder<int> failed(gems.FailedSpend());
    EXPECT_FALSE(gems.TrySpend(7));
    EXPECT_EQ(failed.values, std::vector<int>{2});
    EXPECT_EQ(gems.Value(), 5);
    // The exception comes before the balance is touched, as the unchanged 5 shows.
    EXPECT_THROW(gems.Add(-1), std::invalid_argument);
    EXPECT_EQ(gems.Value(), 5);
    EXPECT_TRUE(gems.TrySpend(5));
    EXPECT_EQ(gems.Value(), 0);
}

TEST(IntCurrencyTest, AmountsSaturateInsteadOfTurningNegative) {
    IntCurrency gems(INT_MAX - 1);
    gems.Add(10);
    EXPECT_EQ(gems.Value(), INT_MAX);

    IntCurrency owed(INT_MIN);
    ValueRecorder<int> failed(owed.FailedSpend());
    // The true shortfall, INT_MAX - INT_MIN, does not fit an int and would wrap to -1; it is
    // reported as INT_MAX.
    EXPECT_FALSE(owed.TrySpend(INT_MAX));
    EXPECT_EQ(failed.values, std::vector<int>{INT_MAX});

    IntCurrency refund(INT_MAX);
    EXPECT_TRUE(refund.TrySpend(-5));  // a negative price adds
    EXPECT_EQ(refund.Value(), INT_MAX);
}

TEST(LongCurrencyTest, NegativeAddLowersTheStock) {
    LongCurrency stock(5);
    ValueRecorder<std::int64_t> added(stock.Added());
    // The amount is applied as it is, and Added carries the negative number, so its listeners
    // cannot assume a gain.
    stock.Add(-1);
    EXPECT_EQ(stock.Value(), 4);
    EXPECT_EQ(added.values, std::vector<std::int64_t>{-1});

    ValueRecorder<std::int64_t> failed(stock.FailedSpend());
    // The balance is 4 by now, so the shortfall is 10 - 4 = 6.
    EXPECT_FALSE(stock.TrySpend(10));
    EXPECT_EQ(failed.values, std::vector<std::int64_t>{6});
    EXPECT_TRUE(stock.TrySpend(4));
    EXPECT_EQ(stock.Value(), 0);
    EXPECT_TRUE(added.values.size() == 1) << "a spend never raises Added";
}
