// The production order screens driven through presses: the reward windows' rows, texts and panel
// heights; the orders button with its lock window until the first order factory's region opens; the
// badge of a full order; the orders window's rows (hidden while their factory is closed, six product
// icons at most); the order factory window's rows, its send and its reward windows; the manager page
// and the order managers window with their saves; every text in each of the ten languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Paths.h"
#include "engine/data/RecordWriter.h"
#include "engine/platform/Device.h"
#include "engine/scene/Transform.h"
#include "framework/localization/Localization.h"
#include "framework/ui/windows/Window.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/ActiveOrderManager.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/orders/OrderManager.h"
#include "game/model/economy/orders/ProductionOrderCreator.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/scenes/OrderWindowsScene.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/orders/OrderFactoryWindow.h"
#include "game/ui/windows/orders/OrderManagerPage.h"
#include "game/ui/windows/orders/OrderManagersWindow.h"
#include "game/ui/windows/orders/OrdersEntry.h"
#include "game/ui/windows/orders/OrdersWindow.h"
#include "game/ui/windows/rewards/RewardWindows.h"

namespace {

using Pelm::UI::Windows::Window;
using Reward = Game::Purchasing::Data::SingleOfferData;

// The icon is the gems one whatever the description, so the tests can compare every row's sprite
// with the same path.
Reward Line(double count, const std::string& description = "reward.gems") {
    Reward reward;
    reward.Icon = "Icons/Rewards/gems";
    reward.Description = description;
    reward.Count = count;
    return reward;
}

// Delivers every missing unit of the order, by code (an order asks for more than the warehouse holds).
void Fill(Game::OrderFactory& factory) {
    // Invests only what is left, so a partly filled requirement ends exactly at its target: with
    // 60 of 100 delivered it adds 40, and a full one gets 0.
    for (auto& requirement : factory.ProductionOrder().Order()->InvestmentProducts())
        requirement->Invest(requirement->TargetInvested().Value() - requirement->Invested().Value());
}

// Fixture for the order screens. Nothing is built until a test calls Start, and the helpers read
// both the model and windows, so they are for use after it. Regions, factories and offers are
// looked up by id, counted from 1, while rows are looked up by position, counted from 0: factory 1
// is row 0.
class OrderWindowsTest : public IsleTest::WindowTest {
protected:
    // The order counts: StartGame makes the model, the reward granter is given that model, the
    // windows are built on the canvas, and only then does RunStart run. The two frames let the
    // screens come to rest before the first check.
    void Start(const std::optional<Game::Data::GameInfoStateData>& record = std::nullopt) {
        StartGame(record);
        // The scene's reward granter, which the sent orders pay through.
        Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(
            &Model());
        windows = Game::Scenes::BuildOrderWindows(canvas, start);
        RunStart();
        Frames(2);
    }

    // Dereferences the lookup at once, so the id has to exist; the same holds for Factory below.
    Game::IslandRegion& Region(int id) { return *Model().Island()->Regions().GetItem(id); }
    Game::OrderFactory& Factory(int id) { return *Model().Island()->OrderFactories().GetItem(id); }
    // Opens the regions up to the first order factory's, which opens it.
    void OpenOrders() {
        // The bound is inclusive because the unlock region itself has to be open too. The frame
        // after it lets the screens follow the model before a test reads them.
        for (int id = 1; id <= Factory(1).Config().UnlockRegionId; ++id) Region(id).Open();
        Frames(1);
    }
    // Goes straight to the factory window without the orders window, for tests that are not about
    // the way there.
    void OpenFactoryWindow(int id) {
        windows.factory->Open(Factory(id));
        Settle();
    }
    // Any state other than Open counts as not shown, so let the windows settle before asking.
    static bool Shows(Window* window) { return window->State() == Window::StateWindow::Open; }
    Engine::GameObject* OrderPage() { return Part(windows.factory->gameObject(), "Panel/OrderPage"); }
    Engine::GameObject* ManagerPage() { return Part(windows.factory->gameObject(), "Panel/ManagerPage"); }
    Engine::UI::Button* CloseOf(Window* window) { return ButtonOf(window->gameObject(), "Panel/Close"); }
    // A label carries one of two text components. The formatted one is tried first, and the plain
    // one is used when the object has no formatted one, so callers need not know which kind a path
    // holds.
    std::string Text(Engine::GameObject* root, const std::string& path) {
        if (auto* label = PartOf<Pelm::Localizations::FormattedLocalizedTmp>(root, path)) return TextOf(label);
        return TextOf(PartOf<Pelm::Localizations::LocalizedTmp>(root, path));
    }
    // Counts direct children by their own active flag, whether or not a parent is hidden. Children
    // waiting to be destroyed still sit in the hierarchy and are skipped, otherwise rows just
    // removed would be counted.
    static int ActiveChildren(Engine::GameObject* parent) {
        int count = 0;
        for (Engine::Transform* child : parent->transform()->children())
            if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroyPending()) ++count;
        return count;
    }
    // Uses at(), so a wrong index throws instead of reading past the list.
    Engine::GameObject* OrderRow(std::size_t index) { return windows.orders->Items().at(index)->gameObject(); }

    // Filled by Start. After a restart it has to be built again, since it points at the objects of
    // the former game.
    Game::Scenes::OrderWindows windows;
};

// ---- reward windows ----

TEST_F(OrderWindowsTest, TheRewardPanelShowsUpToItsMostRowsAndHalfOfTheNextOne) {
    Start();
    Game::UI::Windows::RewardPreviewWindow* window = windows.rewardPreview;
    Engine::GameObject* panel = Part(window->gameObject(), "Panel");
    // Read before the window is opened for the first time, so no row has changed the height yet.
    const float base = Game::Scenes::Kit::RectOf(panel)->sizeDelta().y;  // the one-row height
    constexpr float kPer = 130;
    // The setter takes whole units, so the exact comparisons below hold as long as the panel's
    // height in the scene is a whole number.
    window->SetBaseHeight(static_cast<int>(base));
    window->SetMaxVisibleItems(3);
    struct Case {
        int rows;
        float height;
    };
    // None and one row both keep the base height. Three rows, the most shown in full, add 2 * 130
    // = 260. Five rows are over that limit and add half a row more, 260 + 65 = 325, so part of the
    // fourth row shows.
    for (const Case& c : std::vector<Case>{{0, base}, {1, base}, {3, base + 2 * kPer}, {5, base + 2 * kPer + kPer / 2}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows");
        window->Open(std::vector<Reward>(static_cast<std::size_t>(c.rows), Line(1)));
        Settle();
        EXPECT_EQ(Game::Scenes::Kit::RectOf(panel)->sizeDelta().y, c.height);
        // Every reward gets its row even when the panel is too low for it: with five rewards there
        // are five rows, though three and a half fit.
        EXPECT_EQ(ActiveChildren(Part(panel, "Items/Content")), c.rows);
        Press(CloseOf(window));
        Settle();
        // Hiding the window takes its rows away.
        EXPECT_TRUE(window->Items().empty());
        // The list and the hierarchy are checked apart: an emptied list alone would not show that
        // the row objects went as well.
        EXPECT_EQ(ActiveChildren(Part(panel, "Items/Content")), 0);
    }
}

TEST_F(OrderWindowsTest, RewardCountsShowAsPlainNumbersAndASecondOpeningKeepsTheFirstRows) {
    Start();
    Game::UI::Windows::RewardWindow* window = windows.reward;
    const std::vector<Reward> rewards = {Line(0.5), Line(1000000), Line(1500), Line(2.5),
                                         Line(15, "reward.gold_minutes")};
    window->Open(rewards);
    Settle();
    // Reward counts are written in full, unlike the managers' amounts, where a thousand reads
    // 1.00K, and fractions keep only the digits they need. The last line shows that the
    // description picks the whole wording, not just the unit.
    const std::vector<std::string> texts = {"0.5 gems", "1000000 gems", "1500 gems", "2.5 gems",
                                            "15 min of gold income"};
    ASSERT_EQ(window->Items().size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Engine::GameObject* row = window->Items()[i]->gameObject();
        EXPECT_EQ(Text(row, "Description"), texts[i]);
        EXPECT_EQ(PartOf<Engine::UI::Image>(row, "Icon")->sprite(), "Icons/Rewards/gems");
    }
    // Opened again while shown: the rows of both openings stay.
    window->Open({Line(7)});
    Settle();
    // An opening adds to the list instead of replacing it: 5 rows and 1 more make 6. They all go
    // together when the window closes below.
    EXPECT_EQ(window->Items().size(), texts.size() + 1);
    Press(ButtonOf(window->gameObject(), "Panel/Awesome"));
    Settle();
    EXPECT_EQ(window->State(), Window::StateWindow::Close);
    EXPECT_TRUE(window->Items().empty());
}

// ---- the orders button, its lock and the badge ----

TEST_F(OrderWindowsTest, TheOrdersButtonOpensTheLockWindowUntilTheFirstFactorysRegionOpens) {
    Start();
    const int last = Factory(1).Config().UnlockRegionId;
    // The rest of the test needs a game in which this region is still closed, so it stops here
    // otherwise.
    ASSERT_FALSE(Region(last).IsOpen());
    // The button's Icon child is the lock mark, active as long as orders are not available.
    Engine::GameObject* lock = Part(windows.openButton->gameObject(), "Icon");
    EXPECT_TRUE(lock->activeSelf());
    Press(windows.openButton);
    Settle();
    EXPECT_TRUE(Shows(windows.lock));
    EXPECT_FALSE(Shows(windows.orders));
    Engine::GameObject* panel = Part(windows.lock->gameObject(), "Panel");
    EXPECT_EQ(Text(panel, "RegionsRequired"), "Open the first " + std::to_string(last) + " regions to take orders.");
    ASSERT_EQ(windows.lock->ProductItems().size(), static_cast<std::size_t>(last));
    // Compares each item with the region's present state, so the same check serves before, during
    // and after the openings. The item for region 1 is at index 0, hence id - 1, while the objects
    // are named by the id itself.
    auto expectLit = [&] {
        for (int id = 1; id <= last; ++id) {
            Engine::GameObject* item = Part(panel, "Region" + std::to_string(id));
            EXPECT_EQ(windows.lock->ProductItems()[static_cast<std::size_t>(id - 1)]->Region(), &Region(id));
            EXPECT_EQ(PartOf<Engine::UI::Image>(item, "Icon")->sprite(), Region(id).Product().Config().Icon);
            EXPECT_EQ(Part(item, "Open")->activeSelf(), Region(id).IsOpen()) << "region " << id;
        }
    };
    expectLit();
    // Leaves out just the last region, to show that one region short of the condition still counts
    // as locked.
    for (int id = 1; id < last; ++id) Region(id).Open();
    Frames(1);
    expectLit();
    EXPECT_TRUE(lock->activeSelf());
    Region(last).Open();
    Frames(1);
    expectLit();
    EXPECT_TRUE(windows.unlockChecker->IsAvailable());
    EXPECT_FALSE(lock->activeSelf());  // at once, under the open lock window

    // The lock window does not turn into the orders window by itself. Which of the two opens is
    // settled at the press, so the window is closed and the button pressed again.
    Press(CloseOf(windows.lock));
    Settle();
    Press(windows.openButton);
    Settle();
    EXPECT_TRUE(Shows(windows.orders));
    EXPECT_FALSE(Shows(windows.lock));
    ExpectLaidOut(Part(windows.orders->gameObject(), "Panel"));
}

TEST_F(OrderWindowsTest, TheBadgeLightsForAFullOrderOfAnOpenFactoryAndGoesDarkWhenItIsSent) {
    Start();
    EXPECT_FALSE(windows.badge->activeSelf());
    // The badge needs both an open factory and a full order. Filling first and opening afterwards
    // checks that either event can be the one that lights it.
    Fill(Factory(1));  // still closed: not ready
    Frames(1);
    EXPECT_FALSE(windows.badge->activeSelf());
    OpenOrders();
    EXPECT_TRUE(windows.badge->activeSelf());  // the factory opened with its order full

    // The orders window's row marks it, and leads to the factory's window.
    Press(windows.openButton);
    Settle();
    EXPECT_TRUE(Part(OrderRow(0), "Ready")->activeSelf());
    Press(ButtonOf(OrderRow(0), "Select"));
    Settle();
    EXPECT_FALSE(Shows(windows.orders));
    ASSERT_TRUE(Shows(windows.factory));
    EXPECT_EQ(Text(OrderPage(), "OrderNumber"), "Order 1");

    // Taken right before the send, so that the checks after it measure this one press alone.
    const int gems = Model().Currency()->Gems().Value();
    const int saves = Saves();
    Press(ButtonOf(OrderPage(), "Send"));
    Settle();
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_FALSE(windows.badge->activeSelf());
    EXPECT_EQ(Factory(1).ProductionOrder().Level(), 2);
    EXPECT_EQ(Text(OrderPage(), "OrderNumber"), "Order 2");
    // The next order starts unfilled, which is why the button goes off and the badge dark without
    // any further step.
    EXPECT_FALSE(ButtonOf(OrderPage(), "Send")->interactable());
    // What it paid, shown over the factory's window.
    ASSERT_TRUE(Shows(windows.reward));
    EXPECT_EQ(windows.reward->Items().size(), Factory(1).Config().Rewards.size());
    // The gems line of the rewards is worth 5, the same amount the reward preview names.
    EXPECT_EQ(Model().Currency()->Gems().Value(), gems + 5);
    ExpectLaidOut(Part(windows.reward->gameObject(), "Panel"));
    // The reward window lies over the factory's, so it is closed first and the factory's Close
    // pressed after it.
    Press(ButtonOf(windows.reward->gameObject(), "Panel/Awesome"));
    Settle();
    EXPECT_FALSE(Shows(windows.reward));
    Press(CloseOf(windows.factory));
    Settle();
    Press(windows.openButton);
    Settle();
    EXPECT_FALSE(Part(OrderRow(0), "Ready")->activeSelf());
    EXPECT_EQ(Text(OrderRow(0), "OrderNumber"), "Order 2");
}

TEST_F(OrderWindowsTest, ASendOfAnOrderNotFullOpensNoWindowButIsSaved) {
    Start();
    OpenOrders();
    OpenFactoryWindow(1);
    EXPECT_FALSE(ButtonOf(OrderPage(), "Send")->interactable());
    const int saves = Saves();
    // Calling Spend directly passes over the button's interactable state, so the page itself has
    // to cope with an order that is not full.
    windows.factory->OrderPage()->Spend();  // the button itself cannot be pressed
    Settle();
    // The save follows the call whether or not an order went out. The closed reward window and the
    // level still at 1 show that nothing was sent.
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(windows.reward->State(), Window::StateWindow::Close);
    EXPECT_EQ(Factory(1).ProductionOrder().Level(), 1);
}

// ---- rows ----

TEST_F(OrderWindowsTest, AClosedFactorysRowStaysHiddenUntilItOpens) {
    Start();
    OpenOrders();
    Press(windows.openButton);
    Settle();
    // Closed factories have rows as well, only inactive ones. That keeps the positions fixed: row
    // i belongs to factory i + 1 whichever of them are open.
    ASSERT_EQ(windows.orders->Items().size(), 4u);
    EXPECT_TRUE(OrderRow(0)->activeSelf());
    EXPECT_EQ(Text(OrderRow(0), "Name"), "Builders' Guild");
    for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(OrderRow(i)->activeSelf()) << "row " << i;
    // Only the second factory's own unlock region is opened, not those between, and that is enough
    // to open the factory.
    Region(Factory(2).Config().UnlockRegionId).Open();
    Frames(2);
    EXPECT_TRUE(Factory(2).IsOpen());
    EXPECT_TRUE(OrderRow(1)->activeSelf());
    EXPECT_EQ(Text(OrderRow(1), "Name"), "Foundry");
    EXPECT_FALSE(OrderRow(2)->activeSelf());
}

TEST_F(OrderWindowsTest, AnOrderOfEightProductsShowsSixIconsAndEightRows) {
    Start();
    OpenOrders();
    std::vector<Game::WarehouseProduct*> products;
    std::vector<Game::Data::InvestmentProductData> saved;
    for (int id = 1; id <= 8; ++id) {
        products.push_back(Model().Island()->Warehouse().GetItem(id));
        saved.push_back({id, 0, 0});
    }
    // Rebuilding an order from saved lines fixes its content: one line for each of products 1 to 8
    // gives exactly eight requirements.
    Game::ProductionOrderCreator creator(products, Factory(1).Config().Rewards);
    Factory(1).ProductionOrder().SetOrder(creator.GetOrder(saved, 1));
    Frames(1);

    Press(windows.openButton);
    Settle();
    // The row in the orders window stops at six icons; the factory window below lists all eight
    // products.
    EXPECT_EQ(ActiveChildren(Part(OrderRow(0), "Products")), 6);
    Press(ButtonOf(OrderRow(0), "Select"));
    Settle();
    // A reference to the page's own list, so the checks after the send see the rows as they are
    // then.
    const auto& rows = windows.factory->OrderPage()->Items();
    ASSERT_EQ(rows.size(), 8u);
    // Belongs to the order of this moment. The send puts another in its place, so the later checks
    // fetch the requirements again instead of using this reference.
    const auto& group = Factory(1).ProductionOrder().Order()->InvestmentProducts();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_TRUE(rows[i]->gameObject()->activeInHierarchy()) << "row " << i;
        // Compares addresses: the row has to follow this very requirement of the order, not one
        // with equal values.
        EXPECT_EQ(rows[i]->InvestmentProduct(), &group[i]) << "row " << i;
        EXPECT_EQ(Text(rows[i]->gameObject(), "Required"),
                  "of " + Game::ScientificNotationExtension::ToScnString(group[i].TargetInvested().Value()));
    }

    // The next order asks for fewer: the rows beyond it hide, the others follow their new products.
    Fill(Factory(1));
    Frames(1);
    Press(ButtonOf(OrderPage(), "Send"));
    Settle();
    const std::size_t asked = Factory(1).ProductionOrder().Order()->InvestmentProducts().size();
    // With eight products again no row would have to hide, and the loop below would prove nothing.
    ASSERT_LT(asked, 8u);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->gameObject()->activeSelf(), i < asked) << "row " << i;
    // The first row stays visible across the send, so its address check shows that it was tied to
    // the new order and not left on the old one.
    EXPECT_EQ(rows[0]->InvestmentProduct(), &Factory(1).ProductionOrder().Order()->InvestmentProducts()[0]);
}

TEST_F(OrderWindowsTest, RowsFillFromTheWarehouseThroughTheirInvestButtons) {
    Start();
    OpenOrders();
    OpenFactoryWindow(1);
    ExpectLaidOut(Part(windows.factory->gameObject(), "Panel"));
    auto& group = Factory(1).ProductionOrder().Order()->InvestmentProducts();
    // At this step a single press of a row's button can deliver all 40 units that the loop below
    // leaves open.
    for (int i = 0; i < 6; ++i) Press(ButtonOf(OrderPage(), "StepSelector"));  // up to "max"
    for (std::size_t i = 0; i < group.size(); ++i) {
        Game::Investable::InvestmentProduct& requirement = group[i];
        // All but the last units by code; those from the warehouse through the row's button.
        requirement.Invest(requirement.TargetInvested().Value() - 40);
        // Read after the investment by code, so only the 100 added and the 40 pressed in change
        // it: stock + 100 - 40 = stock + 60.
        const std::int64_t stock = requirement.WarehouseProduct().InStock().Value();
        requirement.WarehouseProduct().Add(100);
        // Gives the row a frame to take in the new stock before its button is pressed.
        Frames(1);
        Engine::GameObject* row = windows.factory->OrderPage()->Items()[i]->gameObject();
        const int saves = Saves();
        Press(ButtonOf(row, "Invest"));
        EXPECT_EQ(Saves(), saves + 1);
        EXPECT_TRUE(requirement.IsFull());
        EXPECT_EQ(requirement.WarehouseProduct().InStock().Value(), stock + 60);
        EXPECT_TRUE(Part(row, "Filled")->activeSelf());
    }
    EXPECT_TRUE(ButtonOf(OrderPage(), "Send")->interactable());
    EXPECT_TRUE(windows.badge->activeSelf());

    // The preview shows the same lines as the reward window will.
    Press(ButtonOf(OrderPage(), "Rewards"));
    Settle();
    ASSERT_TRUE(Shows(windows.rewardPreview));
    ASSERT_EQ(windows.rewardPreview->Items().size(), 4u);
    // Index 1 is the gems line of the factory's rewards.
    EXPECT_EQ(Text(windows.rewardPreview->Items()[1]->gameObject(), "Description"), "5 gems");
}

// ---- managers ----

class OrderManagersTest : public OrderWindowsTest {
protected:
    // Every manager test starts on the manager page of factory 1, with enough gold and gems that
    // no first purchase fails. The checks below count down from these 10000 gems. The factory
    // window has to be open before its tab can be pressed.
    void SetUp() override {
        OrderWindowsTest::SetUp();
        Start();
        OpenOrders();
        Model().Currency()->Gold().SetValue(1e12);
        Model().Currency()->Gems().Set(10000);
        OpenFactoryWindow(1);
        Press(ButtonOf(windows.factory->gameObject(), "Panel/Tabs/ManagerTab"));
        Settle();
    }
    // The slot for the hired manager exists even when nobody is hired; its Manager() is null then.
    Game::ActiveOrderManager& Active() { return Factory(1).Managers().ActiveManager(); }
    void OpenManagers() {
        Press(ButtonOf(ManagerPage(), "OpenManagers"));
        Settle();
    }
    // Rows live only while the managers window is open, so fetch them again after each opening.
    Engine::GameObject* Row(std::size_t index) { return windows.managers->Items().at(index)->gameObject(); }
    // Sums up a row's state in one word. Select is tested first because ChosenLabel lies beneath
    // it: the label's own flag says nothing while its parent is hidden.
    std::string Shown(std::size_t index) {
        Engine::GameObject* row = Row(index);
        if (!Part(row, "Select")->activeSelf()) return "price";
        return Part(row, "Select/ChosenLabel")->activeSelf() ? "chosen" : "choose";
    }
};

TEST_F(OrderManagersTest, OffersAreListedByIdBoughtAtTheirPriceAndOnlyABoughtOneCanBeChosen) {
    EXPECT_TRUE(Part(ManagerPage(), "None")->activeSelf());
    EXPECT_FALSE(Part(ManagerPage(), "Chosen")->activeSelf());
    OpenManagers();
    ASSERT_EQ(windows.managers->Items().size(), 3u);
    struct RowText {
        std::string name, maximum, volume, increase, period;
    };
    // In the order of the offer ids, 1 to 3. Amounts are shortened here, so a thousand reads
    // 1.00K.
    const std::vector<RowText> texts = {
        {"Jonas", "Top level: 20", "Delivers 50", "Per level: +10", "A round every 30 s"},
        {"Clara", "Top level: 30", "Delivers 200", "Per level: +40", "A round every 20 s"},
        {"Victor", "Top level: 50", "Delivers 1.00K", "Per level: +200", "A round every 10 s"},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(windows.managers->Items()[i]->GetOffer()->Config().Id, static_cast<int>(i) + 1);
        EXPECT_EQ(Text(Row(i), "Name"), texts[i].name);
        EXPECT_EQ(Text(Row(i), "MaximumLevel"), texts[i].maximum);
        EXPECT_EQ(Text(Row(i), "ProductVolume"), texts[i].volume);
        EXPECT_EQ(Text(Row(i), "VolumeIncrease"), texts[i].increase);
        EXPECT_EQ(Text(Row(i), "ExecutionTime"), texts[i].period);
        EXPECT_EQ(Shown(i), "price");
    }
    // The gold price is the factory's own offer price.
    const double price = Factory(1).Managers().GetItem(1)->Price();
    EXPECT_EQ(PartOf<Engine::UI::Text>(Row(0), "PaymentButtons/Gold/Price")->text(),
              Game::ScientificNotationExtension::ToScnString(price, 0));
    ExpectLaidOut(Part(windows.managers->gameObject(), "Panel"));

    // Not bought: no choice, whatever calls it.
    const int saves = Saves();
    // The row and the window's handler are both called directly, as a row that shows its price
    // offers no choice to press. Each has to refuse by itself, and without a save.
    windows.managers->Items()[0]->Select();
    windows.managers->OnItemManagerSelected(*Factory(1).Managers().GetItem(1));
    Frames(1);
    EXPECT_EQ(Active().Manager(), nullptr);
    EXPECT_EQ(Saves(), saves);

    const double gold = Model().Currency()->Gold().Value();
    Press(ButtonOf(Row(0), "PaymentButtons/Gold"));
    EXPECT_TRUE(Factory(1).Managers().GetItem(1)->IsPurchased());
    // Gold is a floating-point amount and is compared within rounding; gems are whole and are
    // compared exactly.
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(), gold - price);
    EXPECT_EQ(Active().Manager(), nullptr);  // bought, not yet chosen
    EXPECT_EQ(Shown(0), "choose");

    Press(ButtonOf(Row(0), "Select"));
    Frames(1);
    EXPECT_EQ(Active().GetActiveManagerId(), 1);
    // At least one more, not exactly one: the count was taken before the purchase, which may have
    // saved as well.
    EXPECT_GE(Saves(), saves + 1);  // the choice is kept at once
    // Read from the saved record, not the model. Factory 1 is the first entry, hence index 0.
    EXPECT_EQ(LastSaved().Island.OrderFactories.Factories.at(0).Managers.ActiveManager.Id, 1);
    EXPECT_EQ(Shown(0), "chosen");
    // The factory window beneath shows the manager at once.
    EXPECT_TRUE(Part(ManagerPage(), "Chosen")->activeSelf());
    EXPECT_EQ(Text(ManagerPage(), "Chosen/Name"), "Jonas");

    Press(ButtonOf(Row(1), "PaymentButtons/Gems"));
    // The second offer costs 300 gems, which leaves 9700.
    EXPECT_EQ(Model().Currency()->Gems().Value(), 10000 - 300);
    Press(ButtonOf(Row(1), "Select"));
    Frames(1);
    EXPECT_EQ(Active().GetActiveManagerId(), 2);
    // One manager works at a time, so choosing Clara releases Jonas. He stays bought and goes back
    // to "choose", not to his price.
    EXPECT_EQ(Shown(0), "choose");
    EXPECT_EQ(Shown(1), "chosen");
    EXPECT_EQ(Text(ManagerPage(), "Chosen/Name"), "Clara");

    // Every opening lists the offers afresh, with the hired one marked.
    Press(CloseOf(windows.managers));
    Settle();
    EXPECT_TRUE(windows.managers->Items().empty());
    OpenManagers();
    ASSERT_EQ(windows.managers->Items().size(), 3u);
    // The rows are new, so these states come from the offers and the active manager, not from
    // anything the former rows held.
    EXPECT_EQ(Shown(0), "choose");
    EXPECT_EQ(Shown(1), "chosen");
    EXPECT_EQ(Shown(2), "price");
}

TEST_F(OrderManagersTest, TheManagerPageShowsTheManagerItsWorkingSwitchSavesAndExperienceIsBoughtForGems) {
    Game::OrderManagerOffer& offer = *Factory(1).Managers().GetItem(1);
    // Bought by code and not for gems, so the count is still 10000 when experience is bought
    // further down.
    offer.Purchase();
    OpenManagers();
    Press(ButtonOf(Row(0), "Select"));
    Press(CloseOf(windows.managers));
    Settle();
    Engine::GameObject* chosen = Part(ManagerPage(), "Chosen");
    EXPECT_EQ(Text(chosen, "Level"), "Level 1/20");
    EXPECT_EQ(Text(chosen, "ProductVolume"), "Delivers 50");
    EXPECT_EQ(Text(chosen, "Volume/Current"), "Per round: 50");
    EXPECT_EQ(Text(chosen, "Volume/Increase"), "Per level: +10");
    EXPECT_EQ(Text(chosen, "Volume/Period"), "A round every 30 s");
    ExpectLaidOut(Part(windows.factory->gameObject(), "Panel"));

    // Working: a press stops the rounds and saves; another starts a full round again.
    Game::ActiveOrderManager& active = Active();
    ASSERT_TRUE(active.IsWorking());
    ASSERT_TRUE(active.ExecutionTimer().IsActive());
    PassTime(0);
    Frames(60);
    int saves = Saves();
    Press(ButtonOf(chosen, "ChangeWorking"));
    EXPECT_FALSE(active.IsWorking());
    EXPECT_FALSE(active.ExecutionTimer().IsActive());
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(Part(chosen, "ChangeWorking/Resume")->activeSelf());
    // Counted anew before each press, so each of the two has to bring exactly one save of its own.
    saves = Saves();
    Press(ButtonOf(chosen, "ChangeWorking"));
    EXPECT_TRUE(active.IsWorking());
    EXPECT_TRUE(active.ExecutionTimer().IsActive());
    // Close to the full 30 s period, so the round starts over instead of going on from where it
    // stopped. The tolerance leaves room for the frames a press may take.
    EXPECT_NEAR(active.ExecutionTimer().LeftTime(), 30, 0.1);
    EXPECT_EQ(Saves(), saves + 1);

    // Experience: a tenth of the target for 200 gems, nothing without the gems, nothing at the top level.
    Game::OrderManager& manager = offer.Manager();
    const double target = manager.Experience().Target().Value();
    EXPECT_EQ(Text(chosen, "LevelProgress/ExperienceAdditional"),
              "+" + Game::ScientificNotationExtension::ToScnString(target / 10, 0) + " experience");
    EXPECT_EQ(Text(chosen, "LevelProgress/BuyExperience/Share"), "Buy 10%");
    EXPECT_EQ(PartOf<Engine::UI::Text>(chosen, "LevelProgress/BuyExperience/Price")->text(), "200");
    const double before = manager.Experience().Current().Value();
    Press(ButtonOf(chosen, "LevelProgress/BuyExperience"));
    EXPECT_EQ(Model().Currency()->Gems().Value(), 10000 - 200);
    EXPECT_DOUBLE_EQ(manager.Experience().Current().Value(), before + target / 10);
    // The bought tenth does not reach the target, so the level stays and the label is checked
    // against the same target as before.
    EXPECT_EQ(Text(chosen, "LevelProgress/Experience"),
              "Experience " + Game::ScientificNotationExtension::ToScnString(before + target / 10, 0) + "/" +
                  Game::ScientificNotationExtension::ToScnString(target, 0));

    // Less than the price of 200, so the press must take no gems and add no experience.
    Model().Currency()->Gems().Set(100);
    const double held = manager.Experience().Current().Value();
    Press(ButtonOf(chosen, "LevelProgress/BuyExperience"));
    EXPECT_EQ(Model().Currency()->Gems().Value(), 100);
    EXPECT_DOUBLE_EQ(manager.Experience().Current().Value(), held);

    // A share of 30 % buys a third of the target (whole-number division of 100 by the share).
    PartOf<Game::UI::Windows::OrderManagerLevelDisplay>(chosen, "LevelProgress")->SetExperiencePercentage(30);
    manager.Level().SetValue(2);
    Frames(1);
    // Read again because the target goes with the level; the value taken at level 1 no longer
    // applies.
    const double secondTarget = manager.Experience().Target().Value();
    // 100 / 30 is 3 in whole numbers, so a target of 900 would offer 300 experience, not 270.
    EXPECT_EQ(Text(chosen, "LevelProgress/ExperienceAdditional"),
              "+" + Game::ScientificNotationExtension::ToScnString(secondTarget / 3, 0) + " experience");

    // Well above the price, so when the button goes off at the top level, the level is the reason
    // and not a lack of gems.
    Model().Currency()->Gems().Set(1000);
    EXPECT_TRUE(ButtonOf(chosen, "LevelProgress/BuyExperience")->interactable());
    manager.Level().SetValue(manager.Config().MaximumLevel);
    Frames(1);
    EXPECT_EQ(Text(chosen, "Level"), "Level 20/20");
    EXPECT_FALSE(ButtonOf(chosen, "LevelProgress/BuyExperience")->interactable());
}

// ---- the save ----

TEST_F(OrderWindowsTest, ASentOrderAndItsNextOneComeBackFromTheSave) {
    Start();
    OpenOrders();
    // Filled before the window opens, so Send can be pressed as soon as it is shown.
    Fill(Factory(1));
    OpenFactoryWindow(1);
    Press(ButtonOf(OrderPage(), "Send"));
    Settle();
    Factory(1).Managers().GetItem(1)->Purchase();
    Factory(1).Managers().ActiveManager().Set(Factory(1).Managers().GetItem(1)->Manager());
    // A copy by value, so it outlives the restart. It is taken after the send, the purchase and
    // the choice, and so covers all three.
    const Game::Data::OrderFactoryData before = Factory(1).GetData();
    Restart();
    // The same steps as in Start, without StartGame: Restart has already brought the game back,
    // but the granter and the windows are new objects and need the new model.
    Engine::GameObject::Create("RewardAccrual")->AddComponent<Game::Purchasing::RewardAccrual>()->SetGameInfo(&Model());
    windows = Game::Scenes::BuildOrderWindows(canvas, start);
    RunStart();
    Frames(2);
    const Game::Data::OrderFactoryData after = Factory(1).GetData();
    // Checked apart from the comparison below, which would also hold if the send had never raised
    // the level on either side.
    EXPECT_EQ(after.Order.Level, 2);
    // Comparing the JSON texts covers every field the record writes, with no list of them to keep
    // up here.
    EXPECT_EQ(Engine::ToJsonText(after), Engine::ToJsonText(before));
    Press(windows.openButton);
    Settle();
    EXPECT_TRUE(Shows(windows.orders));
    EXPECT_EQ(Text(OrderRow(0), "OrderNumber"), "Order 2");
}

// ---- texts ----

std::vector<int> ShippedLanguages() {
    // Goes through every language code up to and including Unknown and keeps those whose text file
    // exists under the assets root, so the list follows the files themselves.
    std::vector<int> codes;
    for (int code = 0; code <= static_cast<int>(Engine::SystemLanguage::Unknown); ++code) {
        const std::string path = Pelm::Localizations::Localization::AssetPath(code);
        if (std::filesystem::exists(std::filesystem::path(Engine::Paths::AssetsRoot()) / (path + ".json")))
            codes.push_back(code);
    }
    return codes;
}

TEST_F(OrderWindowsTest, EveryLabelOfTheOrderScreensHasItsTextInEachLanguage) {
    Start();
    const std::vector<int> languages = ShippedLanguages();
    // A lost language file would otherwise just shorten the list, and its language would go
    // unchecked without a word.
    ASSERT_EQ(languages.size(), 10u);
    // Loads each language in turn and looks for two failures: a key the localization did not find,
    // seen in the log, and a localized label left empty. Only active objects under the root are
    // searched for empty labels, so each screen has to be on display first. Failures are added
    // without stopping, so one run names them all.
    auto expectTexts = [&](Engine::GameObject* root, const char* state) {
        for (int code : languages) {
            // Created before the language loads, so it catches what the loading itself logs, and
            // anew for each language, so an entry is reported under the right one. Its entries are
            // not limited to the root's labels.
            Engine::LogCapture log;
            Pelm::Localizations::Localization::Instance()->LoadLanguage(code);
            Frames(1);
            for (const Engine::LogCapture::Entry& entry : log.Entries())
                if (entry.message.find("Key Not Found") != std::string::npos)
                    ADD_FAILURE() << state << ", language " << code << ": " << entry.message;
            for (Engine::GameObject* object : IsleTest::WindowKit::ActiveDescendants(root))
                if (auto* text = object->GetComponent<Engine::UI::Text>();
                    text && (object->GetComponent<Pelm::Localizations::LocalizedTmp>() ||
                             object->GetComponent<Pelm::Localizations::FormattedLocalizedTmp>()) &&
                    text->text().empty())
                    ADD_FAILURE() << state << ", language " << code << ": " << IsleTest::WindowKit::PathOf(object)
                                  << " has no text";
        }
        // Puts English back, so each following screen is reached from the same language.
        Pelm::Localizations::Localization::Instance()->LoadLanguage(static_cast<int>(Engine::SystemLanguage::English));
        Frames(1);
    };
    expectTexts(canvas, "the entry");
    Press(windows.openButton);
    Settle();
    expectTexts(windows.lock->gameObject(), "the lock window");
    Press(CloseOf(windows.lock));
    Settle();
    OpenOrders();
    // OpenOrders opens only the first factory; with the other three open, all four rows are active
    // and get checked.
    Region(Factory(2).Config().UnlockRegionId).Open();
    Region(Factory(3).Config().UnlockRegionId).Open();
    Region(Factory(4).Config().UnlockRegionId).Open();
    // Makes the first row show its ready mark, and lets the order be sent at the end of the test.
    Fill(Factory(1));
    Press(windows.openButton);
    Settle();
    expectTexts(windows.orders->gameObject(), "the orders window");
    Press(ButtonOf(OrderRow(0), "Select"));
    Settle();
    expectTexts(windows.factory->gameObject(), "the order page");
    Press(ButtonOf(OrderPage(), "Rewards"));
    Settle();
    expectTexts(windows.rewardPreview->gameObject(), "the reward preview");
    Press(CloseOf(windows.rewardPreview));
    Settle();
    Press(ButtonOf(windows.factory->gameObject(), "Panel/Tabs/ManagerTab"));
    Settle();
    expectTexts(ManagerPage(), "the manager page without a manager");
    // Bought before the window opens, so the list shows both kinds of row at once: one to choose
    // and two with prices.
    Factory(1).Managers().GetItem(1)->Purchase();
    Press(ButtonOf(ManagerPage(), "OpenManagers"));
    Settle();
    expectTexts(windows.managers->gameObject(), "the managers window");
    Press(ButtonOf(windows.managers->Items()[0]->gameObject(), "Select"));
    Press(CloseOf(windows.managers));
    Settle();
    // Checked a second time because the page swaps its None part for Chosen, which has labels of
    // its own.
    expectTexts(ManagerPage(), "the manager page with a manager");
    // Send is on the order page, so the tab is switched back first. The order filled earlier is
    // still full, and sending it brings up the reward window.
    Press(ButtonOf(windows.factory->gameObject(), "Panel/Tabs/OrderTab"));
    Settle();
    Press(ButtonOf(OrderPage(), "Send"));
    Settle();
    expectTexts(windows.reward->gameObject(), "the reward window");
}

}  // namespace
