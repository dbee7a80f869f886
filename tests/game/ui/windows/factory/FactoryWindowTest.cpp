// The factory window in the live game scene: its production, management,
// merchant and manager pages driven by presses, the factory switch and its
// rulings, the saved steps and the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/FileIO.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/boosters/Booster.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/staff/FactoryManager.h"
#include "game/model/economy/staff/FactoryMerchant.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/UISettings.h"
#include "game/scenes/FactoryWindowScene.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/windows/factory/FactoryManagerPage.h"
#include "game/ui/windows/factory/FactoryMerchantPage.h"
#include "game/ui/windows/factory/FactorySwitcher.h"
#include "game/ui/windows/factory/ProductionPage.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "support/Tap.h"

namespace {

using Game::ScientificNotationExtension;
using Game::UI::ProductionInformationDisplay;
using Pelm::UI::Windows::Window;
using State = Window::StateWindow;

// The prefixes are relative to the window's panel, where Find starts, and end in a slash so that P
// can append a name directly.
constexpr const char* kTop = "Pages/ProductionPage/Production/";
constexpr const char* kInfo = "Pages/ProductionPage/Information/";
constexpr const char* kRecipe = "Pages/ProductionPage/Recipe/";
constexpr const char* kManage = "Pages/ManagementPage/";
constexpr const char* kMerchant = "Pages/MerchantPage/";
constexpr const char* kManager = "Pages/ManagerPage/";

std::string P(const char* base, const std::string& rest) { return std::string(base) + rest; }

Game::GameCurrency& Currency() { return *Game::GameInfo::Instance()->Currency(); }

class FactoryWindow : public IsleTest::FactoryWindowTest {
protected:
    void SetUp() override {
        // The fixture's SetUp does not load the scene, so Start is called here; without it window
        // would still be null at the first OpenOn.
        FactoryWindowTest::SetUp();
        Start();
        FactoryOf(1).Production().Product().Open();  // a new game opens the first product with its tutorial
    }
    // Presses the selector until it shows the step's text ("x10", "max").
    void StepTo(const std::string& path, const std::string& shown) {
        // Checks before pressing, so a selector already on the step is left alone. The limit of
        // eight turns a text that never appears into a failed assert instead of an endless loop.
        // Going from "max" to a smaller step relies on the selector wrapping round.
        for (int i = 0; i < 8 && TextAt(path) != shown; ++i) Press(path);
        ASSERT_EQ(TextAt(path), shown) << path;
    }
    // Opens the product's region and the product itself, as the expedition and the research do.
    static void OpenRegion(int id) {
        Game::IslandRegion* region = Game::GameInfo::Instance()->Island()->Regions().GetItem(id);
        region->Open();
        region->Product().Open();
    }
};

TEST_F(FactoryWindow, OpensOnTheFirstFactoryWithItsProductionTexts) {
    Game::Factory& logs = FactoryOf(1);
    OpenOn(1);
    EXPECT_EQ(window->State(), State::Open);
    EXPECT_TRUE(window->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextAt("Title"), "Logs");
    EXPECT_EQ(TextAt(P(kTop, "Name")), "Logs");
    EXPECT_EQ(TextAt(P(kTop, "Level")),
              "Level " + std::to_string(logs.Production().Level().Value()) + "/1000");
    EXPECT_EQ(TextAt(P(kInfo, "Price")), "Price: 1");
    EXPECT_EQ(TextAt(P(kInfo, "ProductionTime")), "Time: 2 s");
    // One unit every 2 seconds makes 60 / 2 = 30 a minute.
    EXPECT_EQ(TextAt(P(kInfo, "PerMinute")), "Per minute: 30");
    EXPECT_EQ(TextAt(P(kInfo, "MerchantSales")), "Merchant: 0/min");
    EXPECT_TRUE(ShownAt(P(kRecipe, "Empty")));
    EXPECT_FALSE(ShownAt(P(kRecipe, "Ingredient1")));
    EXPECT_FALSE(ShownAt(P(kTop, "Fulled")));  // always off
    // The production page is the one shown.
    EXPECT_TRUE(ShownAt("Pages/ProductionPage"));
    EXPECT_FALSE(ShownAt("Pages/ManagementPage"));
}

TEST_F(FactoryWindow, PerMinuteAndBalanceTexts) {
    // The rate is 60 / time * volume: 60 / 7 gives 8.571, which rounds to 9, and one unit in 60
    // seconds gives 1.
    const struct {
        double time;
        std::int64_t volume;
        std::string shown;
    } perMinute[] = {
        {7, 1, "9"},  // 8.571... to 8.57, then no decimals
        {0.5, 10000, ScientificNotationExtension::ToScnString(1200000.0, 0)},
        {2, 1, "30"},
        {60, 1, "1"},
    };
    for (const auto& c : perMinute) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(ProductionInformationDisplay::PerMinuteText(c.time, c.volume), c.shown);
    }
    // The row for the same input takes its expected text from the formatter itself, so this line
    // pins the literal: 60 / 0.5 * 10000 = 1200000, shown as 1.20M.
    EXPECT_EQ(ProductionInformationDisplay::PerMinuteText(0.5, 10000), "1.20M");
    const struct {
        double arrival, expenses;
        std::string shown;
    } balance[] = {{12, 12, "0"}, {10, 12, "-2"}, {12, 10, "+2"}, {0, 0, "0"}};
    // The text is arrival minus expenses with its sign written out: 10 - 12 gives "-2", 12 - 10
    // gives "+2", and equal amounts give a bare "0".
    for (const auto& c : balance) {
        SCOPED_TRACE(c.arrival);
        EXPECT_EQ(ProductionInformationDisplay::BalanceText(c.arrival, c.expenses), c.shown);
    }
}

TEST_F(FactoryWindow, TheBalanceFollowsArrivalAndExpensesWhileShown) {
    OpenRegion(2);  // planks take two logs a unit
    OpenOn(1);
    Game::WarehouseProduct& stock = FactoryOf(1).WarehouseProduct();
    // The expected text is built from the live model values, so the test does not depend on the
    // exact rates in the data set.
    const double arrival = stock.Arrival().Value();
    const double expenses = stock.Consumption().TotalExpenses().Value();
    EXPECT_EQ(TextAt(P(kInfo, "Balance")),
              "Balance: " + ProductionInformationDisplay::BalanceText(arrival, expenses) + "/min");
    // Stopping the logs leaves only the planks' expenses: the sign shows and the colour turns.
    PressTab("Management");
    Press(P(kManage, "State/StartStop"));
    PressTab("Production");
    EXPECT_FALSE(FactoryOf(1).Production().IsWorking());
    EXPECT_LT(stock.Arrival().Value(), stock.Consumption().TotalExpenses().Value());
    // rfind with position 0 can match only at the very start, so this is a prefix test; the amount
    // after the minus sign is left open.
    EXPECT_EQ(TextAt(P(kInfo, "Balance")).rfind("Balance: -", 0), 0u) << TextAt(P(kInfo, "Balance"));
}

TEST_F(FactoryWindow, UpgradingSpendsTheGoldOfTheLevelsTheStepAsksFor) {
    Game::Production& production = FactoryOf(1).Production();
    OpenOn(1);
    const int before = production.Level().Value();
    Currency().Gold().Add(100000);
    // Read after the gift, so whatever gold the new game began with does not matter.
    const double gold = Currency().Gold().Value();
    // The price has to be read before the press: it is summed from the current level, which the
    // press raises.
    const double price1 = production.UpgradePrice().GetSumValueForNextCount(1);
    Press(P(kTop, "Upgrade"));
    EXPECT_EQ(production.Level().Value(), before + 1);
    EXPECT_NEAR(Currency().Gold().Value(), gold - price1, 1);  // gold is spent in whole units
    EXPECT_EQ(TextAt(P(kTop, "Level")), "Level " + std::to_string(before + 1) + "/1000");

    StepTo(P(kTop, "UpgradeStep"), "x10");
    const double price10 = production.UpgradePrice().GetSumValueForNextCount(10);
    const double goldBefore = Currency().Gold().Value();
    Press(P(kTop, "Upgrade"));
    // One level from the first press and ten from this one make eleven above the start.
    EXPECT_EQ(production.Level().Value(), before + 11);
    EXPECT_NEAR(Currency().Gold().Value(), goldBefore - price10, 1);

    // Too little gold: the button cannot be pressed and nothing changes.
    Currency().Gold().SetValue(0);
    EXPECT_FALSE(ButtonAt(P(kTop, "Upgrade"))->IsInteractable());
    // Click goes straight to the button, without the raycast and tap that Press uses, so this
    // tests that the upgrade itself is refused, not just that a tap fails to land.
    ButtonAt(P(kTop, "Upgrade"))->Click();
    EXPECT_EQ(production.Level().Value(), before + 11);
}

TEST_F(FactoryWindow, SellingWithMaxSellsTheWholeStockReserveIncluded) {
    Game::WarehouseProduct& stock = FactoryOf(1).WarehouseProduct();
    FactoryOf(1).Production().ChangeStateWorking();  // stopped, so no batch adds to the stock
    stock.SetPrestigeValue();
    stock.Add(40);
    stock.ReserveStock().SetValue(10);
    // Makes sure the reserve was really taken at 10; with a reserve of 0 the sale below would
    // prove nothing about it.
    ASSERT_EQ(stock.ReserveStock().Value(), 10);
    OpenOn(1);
    EXPECT_EQ(TextAt(P(kInfo, "InStock")), "Stock: 40/" + ScientificNotationExtension::ToScnString(stock.Capacity().Value()));
    const double price = FactoryOf(1).Production().Product().SellPrice().Value();
    const double gold = Currency().Gold().Value();
    Press(P(kInfo, "Sell"));  // step 1
    EXPECT_EQ(stock.InStock().Value(), 39);
    StepTo(P(kInfo, "SellStep"), "max");
    // 40 less the one just sold. Had the reserve of 10 been held back, the text would say 29.
    EXPECT_EQ(TextAt(P(kInfo, "Sell/Count")), "Sell 39");
    Press(P(kInfo, "Sell"));
    EXPECT_EQ(stock.InStock().Value(), 0);
    // Both sales together, 1 + 39 units, at the price read before the first of them.
    EXPECT_DOUBLE_EQ(Currency().Gold().Value(), gold + 40 * price);
    EXPECT_FALSE(ButtonAt(P(kInfo, "Sell"))->IsInteractable());
}

TEST_F(FactoryWindow, SpeedUpCutsOnlyARunningBatchAndMayFinishIt) {
    Game::Production& production = FactoryOf(1).Production();
    auto& timer = production.ProductionCycle().Timer();
    OpenOn(1);
    ASSERT_TRUE(timer.IsActive());
    // The press cuts half a second, so 1.5 leaves the batch running while 0.3 is less than the cut
    // and ends it.
    const struct {
        double leftBefore;
        bool completes;
    } cases[] = {{1.5, false}, {0.3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leftBefore);
        ASSERT_TRUE(timer.IsActive());
        // Takes off all but leftBefore: with 1.8 seconds left and a target of 1.5 it reduces by
        // 0.3. This makes the starting point the same however much time earlier frames have used.
        timer.Reduce(timer.LeftTime() - c.leftBefore);
        const std::int64_t stock = production.WarehouseProduct().InStock().Value();
        Press(P("Pages/ProductionPage/Production/", "SpeedUp"));
        if (c.completes) {
            // Only a rise is checked, since the stock goes up by the batch's volume and not by a
            // number fixed here.
            EXPECT_GT(production.WarehouseProduct().InStock().Value(), stock);
        } else {
            // For 1.5 the expected value is 1.5 - 0.5 - 0.033 = 0.967, give or take 0.05.
            EXPECT_NEAR(timer.LeftTime(), c.leftBefore - 0.5 - 2.0 / 60, 0.05);
        }
    }
    // Stopped: nothing to cut.
    PressTab("Management");
    Press(P(kManage, "State/StartStop"));
    PressTab("Production");
    ASSERT_FALSE(timer.IsActive());
    // Compared for exact equality further down, as a stopped timer must not move at all, neither
    // by the press nor by the frames that pass with it.
    const double left = timer.LeftTime();
    const std::int64_t stock = production.WarehouseProduct().InStock().Value();
    Press(P(kTop, "SpeedUp"));
    EXPECT_EQ(timer.LeftTime(), left);
    EXPECT_EQ(production.WarehouseProduct().InStock().Value(), stock);
    EXPECT_FALSE(ShownAt(P(kTop, "Time")));
    EXPECT_TRUE(ShownAt(P(kTop, "NoProducts")));
}

TEST_F(FactoryWindow, ManagementPressesMoveStateCapacityAndReserveAndSave) {
    Game::Production& production = FactoryOf(1).Production();
    production.Upgrade(29);  // level 30
    Game::WarehouseProduct& stock = FactoryOf(1).WarehouseProduct();
    OpenOn(1);
    PressTab("Management");
    EXPECT_TRUE(ShownAt("Pages/ManagementPage"));
    EXPECT_EQ(TextAt(P(kManage, "State/Capacity")), "Capacity: 30/30");
    EXPECT_EQ(TextAt(P(kManage, "State/StartStop")), "Stop");

    Press(P(kManage, "State/StartStop"));
    EXPECT_FALSE(production.IsWorking());
    EXPECT_EQ(TextAt(P(kManage, "State/StartStop")), "Start");
    Press(P(kManage, "State/StartStop"));
    EXPECT_TRUE(production.IsWorking());

    // The cases form a chain, each starting from the power the last one left: 30 - 10 = 20, down
    // to 0, up to 5, up to 30. Reordering them changes the expected numbers.
    const struct {
        const char* button;
        const char* step;
        int power;
    } powerCases[] = {{"Power/PowerSub", "x10", 20}, {"Power/PowerSub", "max", 0}, {"Power/PowerAdd", "x5", 5},
                      {"Power/PowerAdd", "max", 30}};
    for (const auto& c : powerCases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.step);
        StepTo(P(kManage, "Power/PowerStep"), c.step);
        Press(P(kManage, c.button));
        EXPECT_EQ(production.ProductionCycle().Power().Current().Value(), c.power);
        EXPECT_EQ(TextAt(P(kManage, "Power/Current")), "In use: " + std::to_string(c.power));
        EXPECT_EQ(TextAt(P(kManage, "State/Capacity")), "Capacity: " + std::to_string(c.power) + "/30");
    }
    EXPECT_EQ(TextAt(P(kManage, "Power/Maximum")), "Maximum: 30");

    // Read from the model, as the highest reserve depends on the stock and is not a figure of this
    // test.
    const std::int64_t maximum = stock.ReserveStock().Maximum();
    StepTo(P(kManage, "Reserve/ReserveStep"), "x5");
    Press(P(kManage, "Reserve/ReserveAdd"));
    EXPECT_EQ(stock.ReserveStock().Value(), 5);
    StepTo(P(kManage, "Reserve/ReserveStep"), "max");
    Press(P(kManage, "Reserve/ReserveAdd"));
    // The reserve stood at 5 before this press, so "max" fills up to the limit and does not add
    // the limit on top.
    EXPECT_EQ(stock.ReserveStock().Value(), maximum);
    EXPECT_EQ(TextAt(P(kManage, "Reserve/Volume")), "Reserved: " + ScientificNotationExtension::ToScnString(maximum) +
                                                        "/" + ScientificNotationExtension::ToScnString(maximum));
    Press(P(kManage, "Reserve/ReserveSub"));
    // The selector is still on "max", so a single press takes the whole reserve back.
    EXPECT_EQ(stock.ReserveStock().Value(), 0);
}

TEST_F(FactoryWindow, ManagementStepAndSalesPressesSaveAndTheSpeedUpDoesNot) {
    constexpr const char* kMain = "SavedGame.pelm";
    Game::Factory& logs = FactoryOf(1);
    logs.Production().Upgrade(9);
    // The sales buttons act on the active merchant, so one is chosen before the merchant page is
    // opened.
    logs.Merchants().ActiveMerchant().Set(logs.Merchants().begin()->Merchant());
    OpenOn(1);
    // Order matters here too. Production is stopped and started again, so it is working when the
    // speed-up comes last; power is lowered before it is raised and the reserve raised before it
    // is lowered, so each press has something to change.
    const struct {
        const char* tab;
        std::string button;
        bool saves;
    } cases[] = {
        {"Management", P(kManage, "State/StartStop"), true},  {"Management", P(kManage, "State/StartStop"), true},
        {"Management", P(kManage, "Power/PowerSub"), true},   {"Management", P(kManage, "Power/PowerAdd"), true},
        {"Management", P(kManage, "Reserve/ReserveAdd"), true}, {"Management", P(kManage, "Reserve/ReserveSub"), true},
        {"Management", P(kManage, "Power/PowerStep"), true},  {"Merchant", P(kMerchant, "Merchant/Activity/Sales/SalesAdd"), true},
        {"Merchant", P(kMerchant, "Merchant/Activity/Sales/SalesSub"), true},
        {"Production", P(kTop, "SpeedUp"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        PressTab(c.tab);
        // Any write still under way from the tab change or the previous case must end before the
        // file is removed, or it could put the file back and pass for a save made by this press.
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        Engine::FileIO::Remove(DataPath(kMain));
        Press(c.button);
        Pelm::Saving::FileSaveLoad::WaitForIdle();
        // The file was just deleted, so its presence now shows that the press saved, and its
        // absence that it did not.
        EXPECT_EQ(ReadRecord(kMain).has_value(), c.saves);
    }
}

}  // namespace
