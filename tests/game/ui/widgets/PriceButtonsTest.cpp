// The buttons that turn a step into an amount and a price.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/EventRecorder.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/switches/toggles/ButtonActivityToggle.h"
#include "framework/values/DoubleValue.h"
#include "framework/values/Level.h"
#include "framework/values/LongValue.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "framework/values/increments/PowerIncrement.h"
#include "game/ui/widgets/MultipleInvestButton.h"
#include "game/ui/widgets/MultipleSellButton.h"
#include "game/ui/widgets/MultipleUpgradeButton.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/widgets/UpgradeButton.h"
#include "game/ui/widgets/WidgetFixture.h"

namespace {

using Game::UI::MultipleInvestButton;
using Game::UI::MultipleSellButton;
using Game::UI::MultipleUpgradeButton;
using Game::UI::UpgradeButton;
using Pelm::Switches::Common::Switch;
using Pelm::UI::Multipliers::StandartMultiplier;

// Buttons are built inactive, given data and labels, then activated; tests change a balance,
// stock, price or step and read the labels and the switch. The shared selector gives the step by
// index: 0 to 6 mean 1, 5, 10, 25, 50, 100 and 100000, the last shown as max.
class PriceButtons : public IsleTest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        selector = MakeButton("selector")->gameObject()->AddComponent<StandartMultiplier>();
    }

    // Levels priced base x increase^(level - 1), from level 1 to max.
    struct Series {
        Series(int level, int max, double base, double increase)
            : levelValue(level, max), price(levelValue, base, increase) {}
        // Must stay declared before price: members are built in declaration order, and price takes
        // this level in its constructor.
        Game::Level levelValue;
        Game::PowerIncrement price;
    };

    // A button object with its switch, built inactive; the test activates it.
    template <class Button>
    Button* MakeInactive(const std::string& name) {
        Engine::UI::Button* press = MakeButton(name);
        Engine::GameObject* go = press->gameObject();
        // Inactive before the component is added, so that nothing it does on being enabled runs
        // until its press button, switch, labels and data are set.
        go->SetActive(false);
        state = go->AddComponent<Switch>();
        auto* button = go->template AddComponent<Button>();
        button->SetButton(press);
        button->SetSwitch(state);
        return button;
    }

    // Activates the button last, so the texts are already computed on return. The press handler
    // keeps references to series and gold, so both must live as long as the button can be pressed.
    MultipleUpgradeButton* MakeUpgrade(Series& series, Game::ICurrency<double>& gold) {
        auto* button = MakeInactive<MultipleUpgradeButton>("upgrade");
        count = MakeCountLabel("count", button->gameObject());
        price = MakeText("price", button->gameObject());
        button->SetUpgradeCount(count);
        button->SetPriceTmp(price);
        button->Init(series.levelValue, series.price, gold, *selector);
        // The owner's press: read count and price, spend the price, then raise the level by the count.
        ownerClick = button->Button()->onClick().Subscribe([button, &series, &gold] {
            // Read before the spend, because the balance change recalculates the count: with 75
            // gold and three levels for 70, the spend leaves 5, which pays for no level.
            const int levels = button->MultiplePrice()->MultiplierValue();
            if (gold.TrySpend(button->MultiplePrice()->Price())) series.levelValue.Upgrade(levels);
        });
        button->gameObject()->SetActive(true);
        return button;
    }

    StandartMultiplier* selector = nullptr;
    // Belongs to the button built last, as count and price do once a test has made them.
    Switch* state = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* count = nullptr;
    Engine::UI::Text* price = nullptr;
    Pelm::ScopedConnection ownerClick;
};

// The count is the smallest of the step, the levels left and what the balance pays for, but at
// least 1 is shown. At 10 doubling from level 1, n levels cost 10 x (2^n - 1): 1280 pays for seven
// at 1270, as eight need 2550. With base 1, 19 levels cost 524287, shown as 524.28K, so the text
// is cut, not rounded.
TEST_F(PriceButtons, TheUpgradeButtonCountsWhatTheBalancePaysForUpToStepAndMaximum) {
    const struct {
        const char* name;
        double balance, base, increase;
        int level, max, stepIndex;
        const char* count;
        const char* price;
        bool on;
    } cases[] = {
        {"nothing affordable: one level shown, off", 0, 10, 2, 1, 100, 3, "1", "10", false},
        {"seven affordable, three left", 1300, 10, 2, 1, 4, 3, "3", "70", true},
        {"whole units: 99.6 covers 99.9", 99.6, 99.9, 2, 1, 100, 0, "1", "100", true},
        {"the step caps", 1e6, 10, 2, 1, 100, 1, "5", "310", true},
        {"max: only balance and maximum", 1280, 10, 2, 1, 100, 6, "7", "1.27K", true},
        {"max with a large balance", 1e6, 1, 2, 1, 1000, 6, "19", "524.28K", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Series series(c.level, c.max, c.base, c.increase);
        Game::DoubleCurrency gold(c.balance);
        selector->SetIndex(c.stepIndex);
        auto* button = MakeUpgrade(series, gold);
        EXPECT_EQ(TextOf(count), c.count);
        EXPECT_EQ(price->text(), c.price);
        EXPECT_EQ(state->IsOn(), c.on);
        // The selector outlives the row. Left active, this button would answer the next SetIndex
        // with a series and balance that no longer exist.
        button->gameObject()->SetActive(false);
    }
}

TEST_F(PriceButtons, TheUpgradeButtonFollowsBalanceStepAndLevel) {
    Series series(1, 10, 10, 2);
    Game::DoubleCurrency gold(25);
    selector->SetIndex(1);  // 5
    auto* button = MakeUpgrade(series, gold);
    EXPECT_EQ(TextOf(count), "1");  // 10 + 20 = 30 is out of reach
    EXPECT_EQ(price->text(), "10");
    EXPECT_TRUE(state->IsOn());

    // Three levels cost 10 + 20 + 40 = 70; a fourth would bring the sum to 150.
    gold.Set(75);
    EXPECT_EQ(TextOf(count), "3");
    EXPECT_EQ(price->text(), "70");

    Press(selector->Button());  // 10: the balance still caps at 3
    EXPECT_EQ(TextOf(count), "3");

    Press(button->Button());  // pays 70 for levels 2 to 4
    EXPECT_EQ(series.levelValue.Value(), 4);
    EXPECT_DOUBLE_EQ(gold.Value(), 5);
    // Level 4 costs 10 x 2^3 = 80 and only 5 gold is left, so the button falls back to one level
    // and switches off.
    EXPECT_EQ(TextOf(count), "1");
    EXPECT_EQ(price->text(), "80");
    EXPECT_FALSE(state->IsOn());

    // Nothing affordable: the press goes through and the spend reports the shortfall.
    ValueRecorder<double> failed(gold.FailedSpend());
    Press(button->Button());
    // The event carries the missing amount, 80 - 5 = 75, not the price.
    EXPECT_EQ(failed.values, (std::vector<double>{75}));
    EXPECT_EQ(series.levelValue.Value(), 4);

    // A lower maximum recalculates quietly; the texts follow at the next change, even one
    // that leaves the count where the maximum put it.
    gold.Set(10000);
    // From level 4, six levels cost 80 x 63 = 5040. A seventh would bring that to 10160 and also
    // pass the maximum of 10, so the step of 10 is not the limit.
    EXPECT_EQ(TextOf(count), "6");
    series.levelValue.MaxValue().Set(6);
    EXPECT_EQ(TextOf(count), "6");
    // The value already counts 6 - 4 = 2 levels while the label still says 6, so the two can
    // differ until the next change.
    EXPECT_EQ(button->MultiplePrice()->MultiplierValue(), 2);
    gold.Set(10001);
    EXPECT_EQ(TextOf(count), "2");

    // Hidden, it follows nothing.
    button->gameObject()->SetActive(false);
    gold.Set(0);
    EXPECT_EQ(TextOf(count), "2");
}

// One level at a time, so there is no selector or count label. The switch compares the raw
// doubles, where the multi-level button accepts 99.6 for 99.9.
TEST_F(PriceButtons, TheSingleLevelButtonComparesExactlyAndRebinds) {
    Series series(1, 10, 99.9, 2);
    Game::DoubleCurrency gold(99.6);
    auto* button = MakeInactive<UpgradeButton>("single");
    price = MakeText("price", button->gameObject());
    button->SetPriceTmp(price);
    button->Init(series.price, gold);
    button->gameObject()->SetActive(true);
    EXPECT_DOUBLE_EQ(button->Price(), 99.9);
    EXPECT_EQ(price->text(), "100");
    EXPECT_FALSE(state->IsOn());  // 99.6 < 99.9, though both are 99 whole units

    gold.Set(99.9);
    EXPECT_TRUE(state->IsOn());
    series.levelValue.Upgrade(1);
    EXPECT_DOUBLE_EQ(button->Price(), 199.8);
    EXPECT_FALSE(state->IsOn());

    // Rebinding while shown follows the new series at once, and only it.
    Series other(1, 10, 5, 3);
    button->Init(other.price, gold);
    EXPECT_EQ(price->text(), "5");
    EXPECT_TRUE(state->IsOn());
    series.levelValue.Upgrade(1);
    EXPECT_EQ(price->text(), "5");
    other.levelValue.Upgrade(1);
    EXPECT_EQ(price->text(), "15");

    Game::DoubleCurrency empty(0);
    button->SetCurrency(empty);
    EXPECT_TRUE(state->IsOn());  // only replaced: judged again at the next change
    // The button still listens to gold, so this change triggers the check, but the check reads the
    // new currency: 0 does not cover 15.
    gold.Set(1000);
    EXPECT_FALSE(state->IsOn());
}

// Units are the smaller of step and stock. With none, the labels still quote one unit while
// MultiplierValue is 0. The max step is really 100000, so a stock of 250000 is not offered whole.
// The scn flag affects the unit label only: the total reads 300.00K either way.
TEST_F(PriceButtons, TheSellButtonSellsUpToTheStock) {
    const struct {
        std::int64_t stock;
        int stepIndex;
        bool scn;
        bool on;
        std::int64_t units;
        const char* shown;
        const char* total;
    } cases[] = {
        {0, 3, false, false, 0, "1", "3"},  // one unit and its price, switched off
        {7, 3, false, true, 7, "7", "21"},
        {7, 1, false, true, 5, "5", "15"},
        {250000, 6, true, true, 100000, "100.00K", "300.00K"},
        {250000, 6, false, true, 100000, "100000", "300.00K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        Game::LongValue stock(c.stock);
        Game::DoubleValue unitPrice(3);
        selector->SetIndex(c.stepIndex);
        auto* button = MakeInactive<MultipleSellButton>("sell");
        count = MakeCountLabel("units", button->gameObject());
        price = MakeText("total", button->gameObject());
        button->SetMultiplierDisplay(count);
        button->SetTotalSellPrice(price);
        button->SetIsScnFormat(c.scn);
        button->Init(stock, unitPrice, *selector);
        button->gameObject()->SetActive(true);
        EXPECT_EQ(state->IsOn(), c.on);
        EXPECT_EQ(button->MultiplierValue(), c.units);
        EXPECT_EQ(TextOf(count), c.shown);
        EXPECT_EQ(price->text(), c.total);
        button->gameObject()->SetActive(false);
    }
}

// No count label is set, so the button must work with the total alone: 5 x 2 = 10 after the press,
// 5 x 4 = 20 after the price change, then a stock of 3 cuts it to 3 x 4 = 12.
TEST_F(PriceButtons, TheSellButtonFollowsStockPriceAndStepWhileShown) {
    Game::LongValue stock(40);
    Game::DoubleValue unitPrice(2);
    auto* button = MakeInactive<MultipleSellButton>("sell");
    price = MakeText("total", button->gameObject());
    button->SetTotalSellPrice(price);
    button->Init(stock, unitPrice, *selector);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(price->text(), "2");
    Press(selector->Button());
    EXPECT_EQ(price->text(), "10");
    unitPrice.SetValue(4);
    EXPECT_EQ(price->text(), "20");
    stock.SetValue(3);
    EXPECT_EQ(button->MultiplierValue(), 3);
    EXPECT_EQ(price->text(), "12");
    button->gameObject()->SetActive(false);
    stock.SetValue(0);
    // The value is a stored result, so a hidden button keeps 3 although the stock is now 0.
    EXPECT_EQ(button->MultiplierValue(), 3);
}

class InvestButton : public PriceButtons {
protected:
    // Returned inactive and with no stock bound: the caller has to call SetInvest and then
    // activate it.
    MultipleInvestButton* Make() {
        auto* button = MakeInactive<MultipleInvestButton>("invest");
        count = MakeCountLabel("units", button->gameObject());
        price = MakeText("total", button->gameObject());
        button->SetMultiplierDisplay(count);
        button->SetTotalInvest(price);
        button->Init(*selector);
        return button;
    }
};

// Units are the smallest of step, stock and target minus invested: at 95 of 100 with a step of 10,
// 5 are missing, and a stock of 3 cuts that to 3. The total label repeats the unit text, even the
// 1 shown for zero units.
TEST_F(InvestButton, OffersTheStepCutToWhatIsMissingAndInStock) {
    const struct {
        std::int64_t target, invested, stock;
        int stepIndex;
        std::int64_t units;
        const char* shown;
    } cases[] = {
        {100, 95, 3, 2, 3, "3"},
        {100, 95, 50, 2, 5, "5"},
        {100, 100, 50, 2, 0, "1"},  // full: nothing to invest, the label still says 1
        {100, 0, 0, 2, 0, "1"},     // empty stock
        {100, 99, 50, 2, 1, "1"},
        {5000, 0, 4000, 6, 4000, "4.00K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << "/" << c.invested << "/" << c.stock);
        Game::LongValue stock(c.stock);
        Game::LongValue invested(c.invested);
        selector->SetIndex(c.stepIndex);
        auto* button = Make();
        button->SetInvest(stock, invested, c.target);
        button->gameObject()->SetActive(true);
        EXPECT_EQ(button->MultiplierValue(), c.units);
        EXPECT_EQ(state->IsOn(), c.units != 0);
        // Zero units block the click itself here, unlike the upgrade button, whose press still
        // goes through when nothing is affordable.
        EXPECT_EQ(button->Button()->IsInteractable(), c.units != 0);
        EXPECT_EQ(TextOf(count), c.shown);
        EXPECT_EQ(price->text(), c.shown);
        button->gameObject()->SetActive(false);
    }
}

TEST_F(InvestButton, RebindingWhileShownMovesBothSubscriptions) {
    Game::LongValue oldStock(8), oldInvested(0);
    Game::LongValue newStock(2), newInvested(0);
    selector->SetIndex(2);  // 10
    auto* button = Make();
    button->SetInvest(oldStock, oldInvested, 100);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(button->MultiplierValue(), 8);

    button->SetInvest(newStock, newInvested, 100);
    EXPECT_EQ(button->MultiplierValue(), 2);
    oldStock.SetValue(50);
    oldInvested.SetValue(99);
    // The old pair would give 100 - 99 = 1, so a 2 shows that only the new pair is read.
    EXPECT_EQ(button->MultiplierValue(), 2);
    newStock.SetValue(30);
    EXPECT_EQ(button->MultiplierValue(), 10);
    newInvested.SetValue(95);
    EXPECT_EQ(button->MultiplierValue(), 5);
    EXPECT_EQ(oldStock.ValueChanged().HandlerCount(), 0u);
    EXPECT_EQ(oldInvested.ValueChanged().HandlerCount(), 0u);

    // Hidden, it only stores; the next enable follows the stored values.
    button->gameObject()->SetActive(false);
    button->SetInvest(oldStock, oldInvested, 100);
    EXPECT_EQ(oldStock.ValueChanged().HandlerCount(), 0u);
    button->gameObject()->SetActive(true);
    // The old pair now holds 50 in stock and 99 of 100 invested, so one unit is left to offer.
    EXPECT_EQ(button->MultiplierValue(), 1);
    EXPECT_EQ(newStock.ValueChanged().HandlerCount(), 0u);
}

}  // namespace
