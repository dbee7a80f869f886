// The order factories on the map: a tap opens the order factory window of an open factory, one
// window at a time and not while the last one is still closing; a closed factory takes taps and does
// nothing. Played through: an order filled from the map and sent, and the badge dark after it.
#include <gtest/gtest.h>

#include <cstdint>

#include "framework/ui/windows/Window.h"
#include "game/model/economy/investments/InvestmentProductGroup.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/scenes/OrderWindowsScene.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/windows/orders/OrderFactoryWindow.h"
#include "game/ui/windows/orders/OrdersWindow.h"
#include "game/ui/windows/rewards/RewardWindows.h"
#include "game/ui/world/IslandMapFixture.h"
#include "game/ui/world/OrderFactoryDisplay.h"
#include "game/ui/world/OrderFactorySelector.h"
#include "support/Tap.h"

namespace {

using Pelm::UI::Windows::Window;

class OrderFactoryMapTest : public IsleTest::IslandMapTest {
protected:
    void SetUp() override {
        IslandMapTest::SetUp();
        StartMap([this] {
            Engine::GameObject::Create("RewardAccrual")
                ->AddComponent<Game::Purchasing::RewardAccrual>()
                ->SetGameInfo(&Model());
            windows = Game::Scenes::BuildOrderWindows(canvas, start);
            selector = Game::Scenes::BuildOrderFactorySelector(map.map, map.taps, windows.factory, start);
        });
    }
    Game::OrderFactory& Factory(int id) { return *Model().Island()->OrderFactories().GetItem(id); }
    Game::UI::OrderFactoryDisplay* Display(int id) {
        for (auto* display : map.orderFactories)
            if (display->Id() == id) return display;
        return nullptr;
    }
    void OpenFactory(int id) {
        const int last = Factory(id).Config().UnlockRegionId;
        for (int region = 1; region <= last; ++region) Region(region).Open();
        Frames(1);
        ASSERT_TRUE(Factory(id).IsOpen());
    }
    // The tap check past the interface filter: an open window's backdrop would take a real tap itself.
    void TapCheck(int id) {
        map.taps->CheckTap(ScreenOf(Display(id)->gameObject()));
        Frames(1);
    }
    Window::StateWindow State() const { return windows.factory->State(); }

    Game::Scenes::OrderWindows windows;
    Game::UI::OrderFactorySelector* selector = nullptr;
};

TEST_F(OrderFactoryMapTest, EachDisplayIsBoundToItsOrderFactory) {
    ASSERT_EQ(map.orderFactories.size(), 4u);
    for (auto* display : map.orderFactories) EXPECT_EQ(display->OrderFactory(), &Factory(display->Id()));
}

TEST_F(OrderFactoryMapTest, ATapOpensTheWindowOfAnOpenFactoryOnlyOnceItHasClosed) {
    int openings = 0;
    Pelm::ScopedConnection opening = windows.factory->Opening().Subscribe([&](Window*) { ++openings; });

    // Closed: the tap reaches it and opens nothing.
    TouchAt(ScreenOf(Display(1)->gameObject()));
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(selector->IsOpen());

    OpenFactory(1);
    TouchAt(ScreenOf(Display(1)->gameObject()));
    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(selector->IsOpen());
    EXPECT_EQ(windows.factory->OrderPage()->ProductionOrder(), &Factory(1).ProductionOrder());
    Settle();

    struct Guard {
        const char* when;
        std::function<void()> before;
        int openings;
    };
    const Guard guards[] = {
        // A window of its own still shown.
        {"while its window is open", [] {}, 1},
        // Closing: the flag is down again, but the window is not closed yet.
        {"while its window closes", [&] { windows.factory->Close(); }, 1},
        {"once it has closed", [&] { Settle(); }, 2},
    };
    for (const Guard& guard : guards) {
        guard.before();
        TapCheck(1);
        EXPECT_EQ(openings, guard.openings) << guard.when;
    }
    EXPECT_TRUE(selector->IsOpen());
    windows.factory->Close();
    Settle();
    EXPECT_FALSE(selector->IsOpen());

    // Opened by another route, the window leaves the map's flag alone; a tap waits for it to close.
    windows.factory->Open(Factory(1));
    Settle();
    EXPECT_FALSE(selector->IsOpen());
    TapCheck(1);
    EXPECT_EQ(openings, 3);
    EXPECT_FALSE(selector->IsOpen());
}

TEST_F(OrderFactoryMapTest, AnOrderFilledFromTheMapIsSentAndTheBadgeGoesDark) {
    OpenFactory(1);
    TouchAt(ScreenOf(Display(1)->gameObject()));
    Settle();
    ASSERT_EQ(State(), Window::StateWindow::Open);
    Engine::GameObject* page = Part(windows.factory->gameObject(), "Panel/OrderPage");
    for (int i = 0; i < 6; ++i) Press(ButtonOf(page, "StepSelector"));  // up to "max"
    auto& group = Factory(1).ProductionOrder().Order()->InvestmentProducts();
    for (std::size_t i = 0; i < group.size(); ++i) {
        // All but the last units by code; those from the warehouse through the row's button.
        group[i].Invest(group[i].TargetInvested().Value() - 40);
        group[i].WarehouseProduct().Add(40);
        Frames(1);
        EXPECT_FALSE(windows.badge->activeSelf());
        Press(ButtonOf(windows.factory->OrderPage()->Items()[i]->gameObject(), "Invest"));
    }
    ASSERT_TRUE(group.IsFull());
    EXPECT_TRUE(windows.badge->activeSelf());

    const int saves = Saves();
    Press(ButtonOf(page, "Send"));
    Settle();
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_EQ(windows.reward->State(), Window::StateWindow::Open);
    EXPECT_FALSE(windows.badge->activeSelf());
    EXPECT_EQ(Factory(1).ProductionOrder().Level(), 2);
    Press(ButtonOf(windows.reward->gameObject(), "Panel/Awesome"));
    Settle();
    Press(ButtonOf(windows.factory->gameObject(), "Panel/Close"));
    Settle();
    EXPECT_EQ(State(), Window::StateWindow::Close);
    EXPECT_FALSE(selector->IsOpen());
}

}  // namespace
