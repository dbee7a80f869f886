// The HUD in the live game scene: the bars follow the currencies and hide while the windows that
// cover them are open (counted once each, however often a window raises its events), the open buttons
// sit in the HUD's row, and the markers on them light while an upgrade or the expedition can be filled
// and its timer is idle.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeTimer.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ProductUnlockAvailable.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/upgrades/ResearchUpgrade.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/hud/GeneralCurrencySwitcher.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "game/ui/world/ClosedRegionDisplay.h"

namespace {

using Game::ScientificNotationExtension;
using Pelm::UI::Windows::Window;

// Both accessors go through GameInfo on each call and dereference what they get, so they are for
// use after the fixture has started the game.
Game::Island& Island() { return *Game::GameInfo::Instance()->Island(); }
Game::GameCurrency& Currency() { return *Game::GameInfo::Instance()->Currency(); }

// Every requirement of the group delivered in full (the stock is not asked).
void Deliver(Game::Investable::InvestmentProductGroup& group) {
    // Invests just the remainder: with 4 of 10 delivered it adds 6, and a requirement already met
    // gets 0. The stock stays as it was, so a test that wants it empty has to spend it itself.
    for (const auto& requirement : group)
        requirement->Invest(requirement->TargetInvested().Value() - requirement->Invested().Value());
}

// The stock of every requirement's product covers what it still misses.
void Stock(Game::Investable::InvestmentProductGroup& group) {
    for (const auto& requirement : group) {
        Game::WarehouseProduct& stock = requirement->WarehouseProduct();
        const std::int64_t missing = requirement->TargetInvested().Value() - requirement->Invested().Value();
        // Tops the stock up to the missing amount and invests nothing. With 6 missing and 2 in
        // stock it adds 4; a stock of 6 or more is left alone.
        if (stock.InStock().Value() < missing) stock.Add(missing - stock.InStock().Value());
    }
}

// Starts the live game scene for each test and finds the pieces the tests press and read. Checks
// made straight after a model change, with no frame run, also require the HUD to react to the
// change itself and not on a later update.
class Hud : public IsleTest::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        // The scene has to be running before the lookups below, which search its objects. A failed
        // assertion in SetUp keeps the test body from running, so the tests can use these pointers
        // unchecked.
        Start();
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
        bars = FindUnder(canvas, "Hud/Bars");
        ASSERT_NE(bars, nullptr);
        warehouse = OnCanvas<Game::UI::WarehouseWindow>();
        research = OnCanvas<Game::UI::ResearchTreeWindow>();
        switcher = OnCanvas<Game::UI::Hud::GeneralCurrencySwitcher>();
        ASSERT_NE(warehouse, nullptr);
        ASSERT_NE(research, nullptr);
        ASSERT_NE(switcher, nullptr);
    }

    std::string BarText(const std::string& bar) const {
        Engine::GameObject* value = FindUnder(bars, bar + "/Value");
        EXPECT_NE(value, nullptr) << bar;
        // A missing bar has already failed the expectation above; the empty string lets the test
        // go on without dereferencing null.
        return value ? value->GetComponent<Engine::UI::Text>()->text() : std::string();
    }
    // Shown at full alpha, hidden, or on its way (-1).
    int BarsState() const {
        const float alpha = bars->GetComponent<Engine::UI::CanvasGroup>()->alpha();
        // The active flag and the alpha must agree for a settled answer. Switched off at alpha 0
        // gives 0, switched on at alpha 1 gives 1, and anything else, such as on at 0.4 or off at
        // 1, gives -1.
        if (!bars->activeSelf()) return alpha == 0 ? 0 : -1;
        return alpha == 1 ? 1 : -1;
    }
    // Returns once the opening has settled, so tests that look into the middle of the fade press
    // the button directly instead.
    void PressOpen(const std::string& button) {
        PressUnder(canvas, "Hud/Buttons/" + button);
        Settle();
    }
    void PressClose(Window* window) {
        PressUnder(window->gameObject(), "Panel/Close");
        Settle();
    }
    bool MarkerOn(Engine::GameObject* host) const {
        Engine::GameObject* marker = FindUnder(host, "Marker");
        EXPECT_NE(marker, nullptr) << host->name();
        // This reads the marker's own flag, not whether it can be seen, so a marker inside a
        // window that is still closed can be checked too.
        return marker && marker->activeSelf();
    }
    Engine::GameObject* WarehouseButton() const { return FindUnder(canvas, "Hud/Buttons/OpenWarehouse"); }
    Engine::GameObject* ResearchButton() const { return FindUnder(canvas, "Hud/Buttons/OpenResearch"); }
    Engine::GameObject* WarehouseUpgrade() const { return FindUnder(warehouse->gameObject(), "Panel/Upgrade"); }
    Engine::GameObject* ResearchTab() const { return FindUnder(research->gameObject(), "Panel/Tabs/UpgradeTab"); }

    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* bars = nullptr;
    Game::UI::WarehouseWindow* warehouse = nullptr;
    Game::UI::ResearchTreeWindow* research = nullptr;
    Game::UI::Hud::GeneralCurrencySwitcher* switcher = nullptr;
};

TEST_F(Hud, TheBarsFollowTheirCurrencies) {
    struct Case {
        double gold;
        int gems;
        int masters;
        double influence;
        std::string goldText;
    };
    // 999.5 shows that gold is rounded to a whole number, giving 1000. For 1234 the expected text
    // comes from the formatter itself, so the case checks that the bar uses it with no decimals.
    for (const Case& c : {Case{15, 0, 0, 0, "15"}, Case{999.5, 42, 7, 12.345, "1000"},
                          Case{1234, 1000, 3, 1500, ScientificNotationExtension::ToScnString(1234.0, 0)}}) {
        Currency().Gold().SetValue(c.gold);
        Currency().Gems().Set(c.gems);
        Currency().Masters().Set(c.masters);
        Currency().Influence().Set(c.influence);
        // No frame runs between setting the values and reading the texts. The rate in brackets is
        // expected to stay zero, as only the amount of influence is set.
        EXPECT_EQ(BarText("Gold"), c.goldText);
        EXPECT_EQ(BarText("Gems"), std::to_string(c.gems));
        EXPECT_EQ(BarText("Masters"), std::to_string(c.masters));
        EXPECT_EQ(BarText("Influence"), ScientificNotationExtension::ToScnString(c.influence, 2) + " (+" +
                                            ScientificNotationExtension::ToScnString(0.0, 2) + "/min)");
    }
}

TEST_F(Hud, TheOpenButtonsSitInTheRowAndOpenTheirWindows) {
    Engine::GameObject* row = FindUnder(canvas, "Hud/Buttons");
    ASSERT_NE(row, nullptr);
    // The count must stop the test when it is wrong, because the children are fetched by index
    // right after.
    ASSERT_EQ(row->transform()->childCount(), 5);
    EXPECT_EQ(row->transform()->GetChild(0)->gameObject(), WarehouseButton());
    EXPECT_EQ(row->transform()->GetChild(1)->gameObject(), ResearchButton());
    Engine::GameObject* orders = row->transform()->GetChild(2)->gameObject();
    EXPECT_EQ(orders->name(), "OpenOrders");
    EXPECT_EQ(row->transform()->GetChild(3)->gameObject()->name(), "OpenPrestige");
    EXPECT_EQ(row->transform()->GetChild(4)->gameObject()->name(), "OpenTalents");
    const Engine::Rect first = IsleTest::WindowKit::ScreenRect(WarehouseButton());
    const Engine::Rect second = IsleTest::WindowKit::ScreenRect(ResearchButton());
    const Engine::Rect third = IsleTest::WindowKit::ScreenRect(orders);
    EXPECT_FALSE(IsleTest::WindowKit::Overlap(first, second));
    EXPECT_FALSE(IsleTest::WindowKit::Overlap(second, third));
    EXPECT_LT(first.x, second.x);
    EXPECT_LT(second.x, third.x);
    // The pair type is spelled out so that both entries hold the base Window pointer; an
    // initializer list needs one type, and the two windows have different classes.
    for (auto [button, window] : {std::pair<std::string, Window*>{"OpenWarehouse", warehouse},
                                  std::pair<std::string, Window*>{"OpenResearch", research}}) {
        PressOpen(button);
        EXPECT_EQ(window->State(), Window::StateWindow::Open) << button;
        PressClose(window);
        EXPECT_EQ(window->State(), Window::StateWindow::Close) << button;
    }
}

TEST_F(Hud, TwoWindowsOneOverTheOtherHideTheBarsOnceAndShowThemWhenTheSecondCloses) {
    EXPECT_EQ(BarsState(), 1);
    // Pressed without settling, so that three frames later the fade is still running. The fifteen
    // frames after those take it to its end.
    PressUnder(canvas, "Hud/Buttons/OpenWarehouse");
    Frames(3);
    EXPECT_EQ(BarsState(), -1);  // fading out
    Frames(15);
    EXPECT_EQ(BarsState(), 0);

    // The second window opens over the first: no second fade (it would show the bars while it runs).
    research->Open();
    // Read with no frame in between: a fade started by the second opening would already have
    // switched the bars on and given -1.
    EXPECT_EQ(BarsState(), 0);
    Settle();
    EXPECT_EQ(BarsState(), 0);
    // Both windows are counted although the bars were hidden once. Closing the first takes the
    // count from 2 to 1 and leaves the bars hidden; only the step from 1 to 0 brings them back.
    EXPECT_EQ(switcher->CountOpenWindows(), 2);

    PressClose(research);
    EXPECT_EQ(BarsState(), 0);
    PressUnder(warehouse->gameObject(), "Panel/Close");
    Frames(3);
    EXPECT_EQ(BarsState(), -1);  // fading in
    Settle();
    EXPECT_EQ(BarsState(), 1);
    EXPECT_EQ(switcher->CountOpenWindows(), 0);
}

TEST_F(Hud, AWindowOpenedTwiceOrClosedTwiceCountsOnce) {
    // Opening an open window raises Opening again: one close still brings the bars back.
    PressOpen("OpenWarehouse");
    warehouse->Open();
    Settle();
    // A plain count of events would stand at 2 here, and the single close below would leave it at
    // 1 with the bars still hidden.
    EXPECT_EQ(switcher->CountOpenWindows(), 1);
    PressClose(warehouse);
    EXPECT_EQ(BarsState(), 1);
    EXPECT_EQ(switcher->CountOpenWindows(), 0);

    // Closing a closed window raises Closing again: the next opening still hides the bars.
    research->Close();
    Settle();
    // A plain count would have dropped to -1 here, and the opening below would only bring it back
    // to 0, leaving the bars on show over the window.
    EXPECT_EQ(switcher->CountOpenWindows(), 0);
    EXPECT_EQ(BarsState(), 1);
    PressOpen("OpenWarehouse");
    EXPECT_EQ(BarsState(), 0);
    EXPECT_EQ(switcher->CountOpenWindows(), 1);
    PressClose(warehouse);
    EXPECT_EQ(BarsState(), 1);
}

TEST_F(Hud, TheWarehouseMarkersLightWhileItsUpgradeCanBeFilledAndItsTimerIsIdle) {
    Game::WarehouseUpgrade& upgrade = Island().Warehouse().Upgrade();
    auto& group = upgrade.InvestmentProducts();
    // A group without requirements is full from the start, so the stock and delivery steps below
    // would test nothing.
    ASSERT_GT(group.size(), 0u);
    EXPECT_FALSE(MarkerOn(WarehouseButton()));
    EXPECT_FALSE(MarkerOn(WarehouseUpgrade()));

    // The stock covers what is missing, then everything is delivered (the stock spent again): both on.
    Stock(group);
    EXPECT_TRUE(group.IsInvestFullAvailable());
    EXPECT_TRUE(MarkerOn(WarehouseButton()));
    EXPECT_TRUE(MarkerOn(WarehouseUpgrade()));
    Deliver(group);
    for (const auto& requirement : group) {
        Game::WarehouseProduct& stock = requirement->WarehouseProduct();
        // Deliver left the stock in place, so it is emptied here. That leaves the full delivery as
        // the only reason for the markers to stay lit.
        ASSERT_TRUE(stock.TrySpend(stock.InStock().Value()));
    }
    ASSERT_TRUE(group.IsFull());
    EXPECT_TRUE(MarkerOn(WarehouseButton()));
    EXPECT_TRUE(MarkerOn(WarehouseUpgrade()));

    // Until the timer starts, from the window's start button.
    PressOpen("OpenWarehouse");
    PressUnder(warehouse->gameObject(), "Panel/Upgrade/Available/Idle/Start");
    Frames(2);
    ASSERT_TRUE(upgrade.UpgradeTimer().IsActive());
    EXPECT_FALSE(MarkerOn(WarehouseButton()));
    EXPECT_FALSE(MarkerOn(WarehouseUpgrade()));
}

TEST_F(Hud, AnUpgradeLadderThatEndedLightsNoMarker) {
    Game::WarehouseUpgrade& upgrade = Island().Warehouse().Upgrade();
    // The bound ends the loop if the ladder never does, and the assertion after it then fails.
    // Stopping the timer right after the start moves on to the next level without running frames
    // for the upgrade's time.
    for (int level = 0; level < 200 && upgrade.IsUpgradeAvailable(); ++level) {
        Deliver(upgrade.InvestmentProducts());
        EXPECT_TRUE(MarkerOn(WarehouseButton())) << "level " << upgrade.Level().Value();
        upgrade.StartUpgrading();
        upgrade.UpgradeTimer().Stop();
    }
    ASSERT_FALSE(upgrade.IsUpgradeAvailable());
    // An empty group counts as full, so a marker that asked only for that would stay lit for good
    // after the last level. It has to ask whether an upgrade is available as well.
    ASSERT_TRUE(upgrade.InvestmentProducts().IsFull());  // no requirements left
    EXPECT_FALSE(MarkerOn(WarehouseButton()));
    EXPECT_FALSE(MarkerOn(WarehouseUpgrade()));
}

TEST_F(Hud, AProductThatCanBeBoughtLightsOnlyTheResearchButtonsMarker) {
    auto& unlock = Island().Research().ProductUnlockAvailable();
    Game::ResearchUpgrade& upgrade = Island().Research().Upgrade();
    struct Case {
        const char* what;
        bool onButton;
        bool inWindow;
    };
    // The cases are steps of one story, not independent: each builds on the state the one before
    // left. Product 1 is bought before the upgrade is delivered, so the button's light in the
    // fourth step comes from the upgrade and not from the purchase.
    for (const Case& c : {Case{"no gold", false, false}, Case{"gold for product 1", true, false},
                          Case{"product 1 bought", false, false}, Case{"the upgrade delivered", true, true},
                          Case{"the upgrade started", false, false}}) {
        const std::string what = c.what;
        if (what == "no gold") Currency().Gold().SetValue(0);
        if (what == "gold for product 1") Currency().Gold().SetValue(1e6);
        if (what == "product 1 bought") Island().Regions().GetItem(1)->Product().Open();
        if (what == "the upgrade delivered") Deliver(upgrade.InvestmentProducts());
        if (what == "the upgrade started") upgrade.StartUpgrading();
        Frames(1);
        // The button answers to a purchase or to the upgrade, while the tab in the window answers
        // to the upgrade alone; the second step, true and false, tells them apart. The purchase
        // flag is printed to help with a failure and is not checked.
        EXPECT_EQ(MarkerOn(ResearchButton()), c.onButton) << what << ", purchase " << unlock.IsPurchaseAvailable();
        EXPECT_EQ(MarkerOn(ResearchTab()), c.inWindow) << what;
    }
}

TEST_F(Hud, TheExpeditionMarkerLightsWhileTheExpeditionCanBeFilledAndIsNotUnderWay) {
    Game::Expedition& expedition = Island().Expeditions().Current();
    // The expedition's marker hangs on the closed region's display in the world, so it is searched
    // for by type and not under the HUD's canvas.
    auto* entry = Engine::FindObjectOfType<Game::GameWorld::Islands::ClosedRegionDisplay>();
    ASSERT_NE(entry, nullptr);
    Engine::GameObject* ready = FindUnder(entry->gameObject(), "Ready");
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->activeSelf());
    Stock(expedition.InvestmentProducts());
    EXPECT_TRUE(ready->activeSelf());
    Deliver(expedition.InvestmentProducts());
    // Covered by the stock or already delivered, the expedition counts as fillable either way, so
    // the marker must not go out between the two steps.
    EXPECT_TRUE(ready->activeSelf());
    // Spending the full delivery sets the expedition off, and the running timer is then what turns
    // the marker off.
    ASSERT_TRUE(expedition.TrySpend());
    ASSERT_TRUE(expedition.ExecutionTimer().IsActive());
    EXPECT_FALSE(ready->activeSelf());
}

}  // namespace
