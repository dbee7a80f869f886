// The warehouse window in the live game scene: its rows in descending region id, rows of closed
// products hidden until they open, the way to a factory (the warehouse closes, the factory window
// opens), selling the whole stock, the shared improvements step and the saved steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/UISettings.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "support/Tap.h"

namespace {

using Pelm::UI::Windows::Window;
using State = Window::StateWindow;

// Looked up through GameInfo on each call, so after a restart it answers with the region of the
// running game. The id has to exist, as the result is dereferenced at once.
Game::IslandRegion& Region(int id) { return *Game::GameInfo::Instance()->Island()->Regions().GetItem(id); }
Game::GameCurrency& Currency() { return *Game::GameInfo::Instance()->Currency(); }

// Shares its name with the window under test, so the game's class is written out as
// Game::UI::WarehouseWindow in this file. The inherited `window` is the factory window; the
// warehouse has its own pointer here.
class WarehouseWindow : public IsleTest::FactoryWindowTest {
protected:
    void SetUp() override {
        FactoryWindowTest::SetUp();
        Start();
        Bind();
    }
    // Kept apart from SetUp because a test that quits and starts the game has to call it again:
    // both pointers lead into the scene that was running when they were looked up.
    void Bind() {
        warehouse = OnCanvas<Game::UI::WarehouseWindow>();
        ASSERT_NE(warehouse, nullptr);
        products = warehouse->GetComponentInChildren<Game::UI::WarehouseProductsDisplay>(true);
        ASSERT_NE(products, nullptr);
    }
    // The first child of the window's object is the root for the paths of the shared controls,
    // such as "Products/SellStep"; the paths inside a row start at the row's own object.
    Engine::GameObject* Panel() const { return warehouse->gameObject()->transform()->GetChild(0)->gameObject(); }
    // Opens by a press on the HUD button rather than by calling Open(), so the button's wiring is
    // tested along with the window.
    void OpenWarehouse() {
        PressUnder(Engine::FindObjectOfType<Game::TapOnButton>()->gameObject(), "Hud/Buttons/OpenWarehouse");
        Settle();
    }
    // The row of the region (rows are made in ascending id).
    Game::UI::WarehouseProductItem* Row(int regionId) const {
        // Searched by region id, not by position, so a test does not depend on the ids being free
        // of gaps. An id without a row gives null, which the callers dereference.
        for (auto* item : products->Items())
            if (item->Region()->Id() == regionId) return item;
        return nullptr;
    }
    // A wrong path fails the test with the path in the message and yields an empty string, so the
    // test can run on. An object that has no text yields the same empty string without a failure
    // of its own.
    static std::string Text(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = FindUnder(root, path);
        EXPECT_NE(object, nullptr) << path;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    // The step button's label is its current value, so it is pressed until the label matches. A
    // label that already matches costs no press; after 8 presses the search gives up and the
    // assertion names the path.
    void StepTo(Engine::GameObject* root, const std::string& path, const std::string& shown) {
        for (int i = 0; i < 8 && Text(root, path) != shown; ++i) PressUnder(root, path);
        ASSERT_EQ(Text(root, path), shown) << path;
    }

    Game::UI::WarehouseWindow* warehouse = nullptr;
    Game::UI::WarehouseProductsDisplay* products = nullptr;
};

TEST_F(WarehouseWindow, ListsEveryRegionWithTheLastOnTopAndShowsOnlyOpenProducts) {
    const std::vector<Game::UI::WarehouseProductItem*> items = products->Items();
    const auto& regions = Game::GameInfo::Instance()->Island()->Regions();
    ASSERT_EQ(items.size(), regions.Count());
    ASSERT_GE(items.size(), 3u);
    // Made in ascending id, each put first: the sibling order runs from the highest id down.
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_LT(items[i - 1]->Region()->Id(), items[i]->Region()->Id());
    Engine::Transform* content = items.front()->transform()->parent();
    // With three rows, child 0 has to be items[2], child 1 items[1] and child 2 items[0].
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(content->GetChild(static_cast<int>(i))->gameObject(), items[items.size() - 1 - i]->gameObject());

    // A new game: no product open yet, so no row shows; each shows as its product opens.
    struct Case {
        // 0 opens nothing and stands for the untouched new game.
        int openProduct;
        std::vector<int> shown;
    };
    // The cases build on each other, because a product opened in one stays open in the next: the
    // third opens only product 2 but expects rows 1 and 2.
    for (const Case& c : {Case{0, {}}, Case{1, {1}}, Case{2, {1, 2}}}) {
        if (c.openProduct != 0) Region(c.openProduct).Product().Open();
        OpenWarehouse();
        // Hidden rows are checked as well, so a row that shows too early fails just like one that
        // is missing.
        for (auto* item : items) {
            const int id = item->Region()->Id();
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
            EXPECT_EQ(item->gameObject()->activeInHierarchy(), expected) << "region " << id << " after " << c.openProduct;
        }
        // Closed after each case so that the next one checks the rows on a fresh opening.
        warehouse->Close();
        Settle();
    }
    // A product that opens while the window is shown gets its row at once.
    OpenWarehouse();
    // Opened without closing the window in between, so the row has to react to the product itself
    // and not to the window's opening.
    Region(3).Product().Open();
    Frames(3);
    EXPECT_TRUE(Row(3)->gameObject()->activeInHierarchy());
}

TEST_F(WarehouseWindow, TheFactoryButtonFollowsTheRegionAndLeadsToTheFactoryWindow) {
    Region(1).Open();
    Region(1).Product().Open();
    Region(2).Product().Open();  // open, its region still closed
    OpenWarehouse();
    // Both buttons are fetched once and kept, so the later check sees the same button change from
    // blocked to pressable.
    Engine::UI::Button* second = FindUnder(Row(2)->gameObject(), "Main/GoToFactory")->GetComponent<Engine::UI::Button>();
    Engine::UI::Button* first = FindUnder(Row(1)->gameObject(), "Main/GoToFactory")->GetComponent<Engine::UI::Button>();
    EXPECT_TRUE(first->IsInteractable());
    EXPECT_FALSE(second->IsInteractable());
    // No frame is run before the next check: the button has to follow the region's opening within
    // this call.
    Region(2).Open();
    EXPECT_TRUE(second->IsInteractable());

    // Row 2 is pressed rather than row 1, so a button that led to the first factory regardless of
    // its row would fail the last check.
    PressUnder(Row(2)->gameObject(), "Main/GoToFactory");
    Settle();
    EXPECT_EQ(warehouse->State(), State::Close);
    EXPECT_FALSE(warehouse->gameObject()->activeSelf());
    EXPECT_EQ(window->State(), State::Open);
    EXPECT_EQ(window->CurrentFactory(), &Region(2).Factory());
}

TEST_F(WarehouseWindow, RowsShowTheStockAndSellTheWholeStockAtMax) {
    Region(1).Open();
    Game::Product& logs = Region(1).Product();
    logs.Open();
    Game::WarehouseProduct& stock = Region(1).Factory().WarehouseProduct();
    stock.ReserveStock().SetValue(20);
    // Adds the difference, so the stock ends at 60 whatever the new game put there: from 15 it
    // adds 45.
    stock.Add(60 - stock.InStock().Value());
    OpenWarehouse();
    Engine::GameObject* row = Row(1)->gameObject();
    using Game::ScientificNotationExtension;
    EXPECT_EQ(Text(row, "Main/Name"), "Logs");
    EXPECT_EQ(Text(row, "Main/InStock"), "Stock: 60/" + ScientificNotationExtension::ToScnString(stock.Capacity().Value()));
    EXPECT_EQ(Text(row, "Main/SellPrice"), "Price: " + ScientificNotationExtension::ToScnString(logs.SellPrice().Value(), 0));

    StepTo(Panel(), "Products/SellStep", "max");
    // Read before the press, since the check is on the gain and not on an assumed starting
    // balance.
    const double gold = Currency().Gold().Value();
    PressUnder(row, "Main/Sell");
    // The reserve goes too.
    EXPECT_EQ(stock.InStock().Value(), 0);
    // The price of all 60 is paid. Had the reserve of 20 been held back, 20 would remain and only
    // 40 would be paid for.
    EXPECT_DOUBLE_EQ(Currency().Gold().Value(), gold + 60 * logs.SellPrice().Value());
    EXPECT_EQ(Text(row, "Main/InStock"), "Stock: 0/" + ScientificNotationExtension::ToScnString(stock.Capacity().Value()));
}

TEST_F(WarehouseWindow, TheImprovementsStepIsSharedWithTheResearchWindowAndTheStepsComeBackAfterARestart) {
    Region(1).Product().Open();
    OpenWarehouse();
    StepTo(Panel(), "Upgrade/InvestStep", "x10");
    // The steps chosen in this test end up different (x50, x25 and x5), so a mix-up between the
    // stored values would show after the restart.
    StepTo(Panel(), "Products/SellStep", "x25");
    warehouse->Close();
    Settle();

    auto* research = OnCanvas<Game::UI::ResearchTreeWindow>();
    ASSERT_NE(research, nullptr);
    Engine::GameObject* researchPanel = research->gameObject()->transform()->GetChild(0)->gameObject();
    research->Open();
    Settle();
    PressUnder(researchPanel, "Tabs/UpgradeTab");
    // Read before any press on this button, so x10 can only have come from the step set in the
    // warehouse.
    EXPECT_EQ(Text(researchPanel, "Pages/UpgradePage/Upgrade/InvestStep"), "x10");
    // Changed here to test the other direction too: the warehouse has to show x50 when it opens
    // again.
    StepTo(researchPanel, "Pages/UpgradePage/Upgrade/InvestStep", "x50");
    PressUnder(researchPanel, "Tabs/ResearchTab");
    StepTo(researchPanel, "Pages/ResearchPage/Level/UpgradeStep", "x5");
    research->Close();
    Settle();
    // Shown again, the warehouse takes the step the research window stored.
    OpenWarehouse();
    EXPECT_EQ(Text(Panel(), "Upgrade/InvestStep"), "x50");
    warehouse->Close();
    Settle();

    Game::Multipliers& stored = Game::GameInfo::Instance()->UISettings()->Multipliers();
    // Copied into plain ints before the game quits; `stored` is a reference into the settings of
    // the game that is about to end.
    const int improvements = stored.Improvements().Value();
    const int warehouseProducts = stored.WarehouseProducts().Value();
    const int researchProducts = stored.ResearchProducts().Value();
    // The order matters: the game has to be started again before Bind() can find the windows of
    // the new scene.
    Quit();
    Start();
    Bind();
    Game::Multipliers& loaded = Game::GameInfo::Instance()->UISettings()->Multipliers();
    EXPECT_EQ(loaded.Improvements().Value(), improvements);
    EXPECT_EQ(loaded.WarehouseProducts().Value(), warehouseProducts);
    EXPECT_EQ(loaded.ResearchProducts().Value(), researchProducts);
    OpenWarehouse();
    EXPECT_EQ(Text(Panel(), "Upgrade/InvestStep"), "x50");
    EXPECT_EQ(Text(Panel(), "Products/SellStep"), "x25");
    warehouse->Close();
    Settle();
    // Looked up anew, since `research` was found in the scene before the restart.
    auto* research2 = OnCanvas<Game::UI::ResearchTreeWindow>();
    research2->Open();
    Settle();
    EXPECT_EQ(Text(research2->gameObject()->transform()->GetChild(0)->gameObject(), "Pages/ResearchPage/Level/UpgradeStep"),
              "x5");
}

}  // namespace
