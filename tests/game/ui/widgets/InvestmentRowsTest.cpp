// The goods rows of orders, expeditions and timed upgrades.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/EventRecorder.h"
#include "framework/ui/switches/State.h"
#include "game/model/economy/investments/InvestmentProduct.h"
#include "game/ui/widgets/InvestProductAvailableDisplay.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/widgets/StandartMultiplier.h"
#include "game/ui/widgets/WidgetFixture.h"

namespace {

using Game::Investable::InvestmentProduct;
using Game::UI::ExpeditionProductItem;
using Game::UI::InvestmentProductItem;
using Game::UI::MultipleInvestButton;
using Game::UI::ResearchUpgradeProductItem;
using Game::UI::WarehouseUpgradeProductItem;
using Game::UI::Display::InvestProductAvailableDisplay;
using Pelm::Switches::Common::Switch;
using Pelm::UI::Multipliers::StandartMultiplier;

// Builds a small economy with two products and lays out goods rows on it, then checks what a row
// shows and what a press on its invest button moves. A requirement ties a product's stock to a
// target and an invested amount, the shared selector gives the step, and the row joins them into
// the offered units. MakeRow wires a row while it is inactive, and Rebind gives it a requirement
// before turning it on. Stock, requirement and selector then drive the labels, the switch and the
// marker through events, and the tests count those handlers to catch leftovers.
class InvestmentRows : public IsleTest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The texts must be written before LoadLanguage below reads the language. The product
        // names set further down are keys into them, which is how a row comes to show "Logs".
        WriteLanguage("max", R"(,{"Key":"product.logs","Value":"Logs"},{"Key":"product.planks","Value":"Planks"})");
        IsleTest::EconomyData data;
        data.Warehouse.Products = {{1, 0, 0}, {2, 0, 0}};
        auto logs = Product({.id = 1});
        auto planks = Product({.id = 2});
        // The configs are handed out as pointers to const, so the cast is needed to fill them in,
        // and this happens before Build takes them.
        std::const_pointer_cast<Game::Core::Products::Data::ProductConfig>(logs)->Name = "product.logs";
        std::const_pointer_cast<Game::Core::Products::Data::ProductConfig>(logs)->Icon = "Icons/Products/logs";
        std::const_pointer_cast<Game::Core::Products::Data::ProductConfig>(planks)->Name = "product.planks";
        Build({logs, planks}, data, WarehouseConfig(100000));
        Pelm::Localizations::Localization::Instance()->LoadLanguage(10);

        // One selector serves all the rows of a test, so a change of its index reaches whichever
        // row is bound and shown.
        selector = MakeButton("selector")->gameObject()->AddComponent<StandartMultiplier>();
        NewSaver();
    }
    // A saver with no request yet (without a model nothing serves the requests).
    void NewSaver() {
        // A saver that has been asked to save stays that way, so a test that looks for a new
        // request needs a new saver, and the reset comes before the next one is added.
        Game::Core::Saving::SavingGame::ResetForTests();
        saver = Object("saver")->AddComponent<Game::Core::Saving::SavingGame>();
    }

    // A row as the windows lay it out, bound to the selector; inactive until bound.
    template <class Row = ExpeditionProductItem>
    Row* MakeRow() {
        // Created inactive so that no part is enabled before the setters and Init below have run.
        // The fixture's pointers are overwritten on each call and so refer to the latest row.
        Engine::GameObject* go = Object("row", nullptr, false);
        auto* row = go->AddComponent<Row>();
        icon = Object("icon", go)->AddComponent<Engine::UI::Image>();
        doneIcon = Object("done icon", go)->AddComponent<Engine::UI::Image>();
        Engine::GameObject* nameGo = Object("name", go);
        name = nameGo->AddComponent<Engine::UI::Text>();
        auto* localizedName = nameGo->AddComponent<Pelm::Localizations::LocalizedTmp>();
        inStock = MakeCountLabel("in stock", go);
        required = MakeCountLabel("required", go);
        invested = MakeCountLabel("invested", go);
        investedSwitch = go->AddComponent<Switch>();
        Engine::UI::Button* press = MakeButton("invest", go);
        investButton = press->gameObject()->AddComponent<MultipleInvestButton>();
        investButton->SetButton(press);
        investButton->SetSwitch(press->gameObject()->AddComponent<Switch>());
        investButton->SetMultiplierDisplay(MakeCountLabel("units", press->gameObject()));
        information = MakeButton("information", go);
        row->SetIcon(icon);
        row->SetProductInvestedIcon(doneIcon);
        row->SetName(localizedName);
        row->SetInStock(inStock);
        row->SetRequiredInvested(required);
        row->SetInvested(invested);
        row->SetInvestedSwitch(investedSwitch);
        row->SetInvestButton(investButton);
        row->SetInformationButton(information);
        // The plain row has no marker, so this branch is compiled just for the other row types.
        // After building a plain row, marker and markerDisplay still hold what an earlier row
        // left, or null.
        if constexpr (!std::is_same_v<Row, InvestmentProductItem>) {
            Engine::GameObject* markerGo = Object("marker display", go);
            markerDisplay = markerGo->AddComponent<InvestProductAvailableDisplay>();
            marker = Object("marker", markerGo);
            markerDisplay->SetMarker(marker);
            row->SetInvestProductAvailableDisplay(markerDisplay);
        }
        row->Init(*selector);
        return row;
    }
    // The owner's rebinding: off, bind, on.
    static void Rebind(InvestmentProductItem* row, InvestmentProduct& requirement) {
        // Turning the row off first releases its subscriptions to the previous requirement; the
        // enable at the end then subscribes to the new one and refreshes the labels.
        row->gameObject()->SetActive(false);
        row->SetProduct(requirement);
        row->gameObject()->SetActive(true);
    }
    // Valid once MakeRow has run, since investButton is null before that.
    Engine::UI::Button* InvestPress() const { return investButton->Button(); }

    StandartMultiplier* selector = nullptr;
    Game::Core::Saving::SavingGame* saver = nullptr;
    Engine::UI::Image* icon = nullptr;
    Engine::UI::Image* doneIcon = nullptr;
    Engine::UI::Text* name = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* inStock = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* required = nullptr;
    Pelm::Localizations::FormattedLocalizedTmp* invested = nullptr;
    Switch* investedSwitch = nullptr;
    MultipleInvestButton* investButton = nullptr;
    Engine::UI::Button* information = nullptr;
    InvestProductAvailableDisplay* markerDisplay = nullptr;
    Engine::GameObject* marker = nullptr;
};

TEST_F(InvestmentRows, ABoundRowShowsTheProductAndTheRequirement) {
    economy->Stock(1).Add(1234);
    // Target 5000 with 40 already invested, so the row is not full and its switch is on.
    InvestmentProduct requirement(economy->Stock(1), 5000, 40);
    auto* row = MakeRow();
    Rebind(row, requirement);
    EXPECT_EQ(name->text(), "Logs");
    EXPECT_EQ(icon->sprite(), "Icons/Products/logs");
    EXPECT_EQ(doneIcon->sprite(), "Icons/Products/logs");
    EXPECT_EQ(TextOf(required), "5.00K");
    EXPECT_EQ(TextOf(invested), "40");
    EXPECT_EQ(TextOf(inStock), "1.23K");
    EXPECT_TRUE(investedSwitch->IsOn());

    // 1234 + 100 = 1334: the stock label follows without another binding.
    economy->Stock(1).Add(100);
    EXPECT_EQ(TextOf(inStock), "1.33K");

    Game::Product* opened = nullptr;
    // Declared after the pointer it writes to, so the connection is gone before that pointer is.
    Pelm::ScopedConnection c = row->InformationOpened().Subscribe([&](Game::Product& p) { opened = &p; });
    Press(information);
    // Compared by address: the event must pass on the economy's own product, not a copy.
    EXPECT_EQ(opened, &economy->Product(1));
}

TEST_F(InvestmentRows, APressMovesTheOfferedUnitsAndRequestsASave) {
    // The offer is the smallest of the step, the missing amount and the stock. In the first case
    // the step is 50, 10 are missing and 25 are in stock, so 10 move: the stock drops to 15 and
    // the requirement reaches 100, which switches the row off.
    const struct {
        std::int64_t target, invested, stock;
        int stepIndex;
        std::int64_t offered, stockAfter, investedAfter;
        bool rowOn;
    } cases[] = {
        {100, 90, 25, 4, 10, 15, 100, false},  // the remainder caps the step
        {100, 0, 25, 2, 10, 15, 10, true},
        {100, 0, 7, 3, 7, 0, 7, true},     // the stock caps it
        {100, 0, 0, 3, 0, 0, 0, true},     // nothing in stock: nothing happens
        {100, 100, 50, 3, 0, 50, 100, false},  // full: nothing is taken
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target << "/" << c.invested << "/" << c.stock);
        // Clears what the previous case left, 15 after the first one, so that the stock is exactly
        // the amount added next.
        economy->Stock(1).SetPrestigeValue();
        economy->Stock(1).Add(c.stock);
        selector->SetIndex(c.stepIndex);
        InvestmentProduct requirement(economy->Stock(1), c.target, c.invested);
        auto* row = MakeRow();
        Rebind(row, requirement);
        EXPECT_EQ(investButton->MultiplierValue(), c.offered);
        Press(InvestPress());
        if (c.offered == 0) row->Invest();  // the button cannot be pressed: the action itself takes nothing
        EXPECT_EQ(economy->Stock(1).InStock().Value(), c.stockAfter);
        EXPECT_EQ(requirement.Invested().Value(), c.investedAfter);
        // A plain number is enough here because the amounts stay below a thousand, where no suffix
        // is used.
        EXPECT_EQ(TextOf(invested), std::to_string(c.investedAfter));
        EXPECT_EQ(investedSwitch->IsOn(), c.rowOn);
        // Expected in all five cases, including the two in which no units move.
        EXPECT_TRUE(saver->IsSavingRequired());
        // The requirement dies at the end of this pass while the row lives on, so the row has to
        // let go of it first.
        row->gameObject()->SetActive(false);
        NewSaver();
    }
}

TEST_F(InvestmentRows, TheMarkerLightsWhileTheStockCoversTheRemainder) {
    // 10 are missing, which makes 10 the smallest stock that lights the marker.
    InvestmentProduct requirement(economy->Stock(1), 100, 90);
    auto* row = MakeRow();
    Rebind(row, requirement);
    EXPECT_FALSE(marker->activeSelf());
    economy->Stock(1).Add(9);
    EXPECT_FALSE(marker->activeSelf());
    economy->Stock(1).Add(1);  // exactly the remainder
    EXPECT_TRUE(marker->activeSelf());
    // Back to 9, so the marker must also go out again, not just come on.
    ASSERT_TRUE(economy->Stock(1).TrySpend(1));
    EXPECT_FALSE(marker->activeSelf());

    // A step above what is missing and in stock: 25 in stock, step 50, 10 missing: the button
    // offers 10 and the press fills it.
    economy->Stock(1).Add(16);
    // The stock is 9 + 16 = 25 by now.
    selector->SetIndex(4);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(investButton->MultiplierValue(), 10);
    Press(InvestPress());
    EXPECT_EQ(economy->Stock(1).InStock().Value(), 15);
    EXPECT_EQ(requirement.Invested().Value(), 100);
    EXPECT_FALSE(investedSwitch->IsOn());
    // 15 are still in stock, but a full requirement has nothing left to cover, so the marker goes
    // out.
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(InvestPress()->IsInteractable());
}

TEST_F(InvestmentRows, AMarkerReboundWhileShownLeavesThePreviousRequirement) {
    InvestmentProduct first(economy->Stock(1), 10, 0);
    InvestmentProduct second(economy->Stock(2), 10, 0);
    auto* row = MakeRow();
    Rebind(row, first);
    markerDisplay->Build(second);  // shown: moves at once
    // This covers the first requirement, but the marker belongs to the second one now and must
    // stay dark.
    economy->Stock(1).Add(10);
    EXPECT_TRUE(first.IsInvestFullAvailable());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(first.InvestFullAvailabilityChanged().HandlerCount(), 0u);
    economy->Stock(2).Add(10);
    EXPECT_TRUE(marker->activeSelf());

    // Hidden, it only stores; the next enable shows the stored one.
    markerDisplay->gameObject()->SetActive(false);
    markerDisplay->Build(first);
    EXPECT_EQ(first.InvestFullAvailabilityChanged().HandlerCount(), 0u);
    // Leaves 5 of the 10 the second requirement needs. A lit marker after the next enable can
    // therefore come just from the first one, whose 10 are in stock.
    ASSERT_TRUE(economy->Stock(2).TrySpend(5));
    markerDisplay->gameObject()->SetActive(true);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(second.InvestFullAvailabilityChanged().HandlerCount(), 0u);
    EXPECT_EQ(first.InvestFullAvailabilityChanged().HandlerCount(), 1u);
}

TEST_F(InvestmentRows, ManyEnableCyclesLeaveOneSubscriptionOfEachKind) {
    InvestmentProduct requirement(economy->Stock(1), 100, 0);
    auto* row = MakeRow();
    Rebind(row, requirement);
    // Takes the five handler counts in one go so that they can be compared as a whole. Two of them
    // are pinned to one below; the rest are held against the first snapshot, whatever their
    // number.
    const auto counts = [&] {
        return std::array<std::size_t, 5>{
            requirement.Invested().ValueChanged().HandlerCount(), requirement.Fulled().HandlerCount(),
            economy->Stock(1).InStock().ValueChanged().HandlerCount(),
            requirement.InvestFullAvailabilityChanged().HandlerCount(), selector->ValueChanged().HandlerCount()};
    };
    const auto once = counts();
    EXPECT_EQ(once[1], 1u);
    EXPECT_EQ(once[3], 1u);
    // Two ways to cycle: a full rebinding, and a plain off and on that keeps the same requirement.
    // Neither may add a handler.
    for (int i = 0; i < 50; ++i) Rebind(row, requirement);
    for (int i = 0; i < 50; ++i) {
        row->gameObject()->SetActive(false);
        row->gameObject()->SetActive(true);
    }
    EXPECT_EQ(counts(), once);
    row->gameObject()->SetActive(false);
    EXPECT_EQ(requirement.Fulled().HandlerCount(), 0u);
    EXPECT_EQ(requirement.InvestFullAvailabilityChanged().HandlerCount(), 0u);
    EXPECT_EQ(requirement.Invested().ValueChanged().HandlerCount(), 0u);
}

TEST_F(InvestmentRows, RebindingMovesTheRowToTheNextRequirement) {
    economy->Stock(1).Add(50);
    economy->Stock(2).Add(3);
    InvestmentProduct logs(economy->Stock(1), 100, 20);
    InvestmentProduct planks(economy->Stock(2), 8, 1);
    selector->SetIndex(2);  // 10
    auto* row = MakeRow();
    Rebind(row, logs);
    Rebind(row, planks);
    EXPECT_EQ(name->text(), "Planks");
    EXPECT_EQ(TextOf(required), "8");
    EXPECT_EQ(TextOf(invested), "1");
    EXPECT_EQ(TextOf(inStock), "3");
    // Changes to the old stock and requirement must not show in a row that has moved on.
    economy->Stock(1).Add(5);
    logs.Invest(5);
    EXPECT_EQ(TextOf(inStock), "3");
    EXPECT_EQ(TextOf(invested), "1");
    // The step is 10, 8 - 1 = 7 are missing and 3 are in stock, so 3 move and planks goes from 1
    // to 4. The 25 on logs is its own 20 + 5.
    Press(InvestPress());
    EXPECT_EQ(planks.Invested().Value(), 4);
    EXPECT_EQ(logs.Invested().Value(), 25);
}

TEST_F(InvestmentRows, EveryRowOfTheFamilyInvestsAndTheThreeTwinsCarryTheMarker) {
    // The stock covers the whole target from the start, so a marker has to light on binding alone.
    economy->Stock(1).Add(5);
    InvestmentProduct requirement(economy->Stock(1), 5, 0);
    auto check = [&](InvestmentProductItem* row, bool hasMarker) {
        Rebind(row, requirement);
        if (hasMarker) {
            EXPECT_TRUE(marker->activeSelf());
        }
        // The rows share one requirement, so each is switched off before the next is bound.
        row->gameObject()->SetActive(false);
    };
    check(MakeRow<InvestmentProductItem>(), false);
    check(MakeRow<ExpeditionProductItem>(), true);
    check(MakeRow<ResearchUpgradeProductItem>(), true);
    check(MakeRow<WarehouseUpgradeProductItem>(), true);
    auto* row = MakeRow<InvestmentProductItem>();
    Rebind(row, requirement);
    // Chosen while the row is already shown. With 5 in stock and 5 missing, the press moves 5 and
    // fills the requirement.
    selector->SetIndex(6);  // max
    Press(InvestPress());
    EXPECT_TRUE(requirement.IsFull());
}

}  // namespace
