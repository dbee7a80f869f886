// The windows around the production orders, the prestige and the time away, as the backend draws them
// in the live game scene: the lock window before the orders open and the orders window after, the
// order factory window with its requirement rows, its managers window and its reward window, the prestige
// window and the reset choice it leads to, the loading window, and the offline-earnings window with its bar
// filled to the time away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/Order.h"
#include "game/model/economy/orders/OrderFactory.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/economy/orders/ProductionOrder.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"
#include "game/ui/windows/orders/OrderFactoryWindow.h"
#include "game/ui/windows/orders/OrderManagersWindow.h"
#include "game/ui/windows/orders/OrdersEntry.h"
#include "game/ui/windows/orders/OrdersWindow.h"
#include "game/ui/windows/prestige/IslandProgressWindow.h"
#include "game/ui/windows/prestige/LoadingWindow.h"
#include "game/ui/windows/prestige/PrestigeWindow.h"
#include "game/ui/windows/rewards/RewardWindows.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

// Each test puts the live model into the state a window needs, opens the window by a button or a
// direct call, and checks its parts on a freshly drawn frame. The tests walk through several
// windows in one running scene, so what one step opens or changes in the model is still in force
// for the next. For that reason most windows are closed before the next is opened, and model
// changes are followed by frames or a settle before they are relied on.
class OrderPrestigePixels : public IsleTest::WindowPixels {
protected:
    // Both accessors dereference what they get without a check, so they are for use after Start.
    // The second shares its name with its return type, which is why that type is written with its
    // namespace.
    static Game::Island& TheIsland() { return *Game::GameInfo::Instance()->Island(); }
    static Game::OrderFactory& OrderFactory(int id) { return *TheIsland().OrderFactories().GetItem(id); }
};

TEST_F(OrderPrestigePixels, TheOrdersShowTheirLockThenTheirListTheirOrderAndItsRewards) {
    Start();
    // The same HUD button is pressed twice in this test. With the regions still closed it leads to
    // the lock window, and after the loop below it leads to the orders window.
    PressOnCanvas("Hud/Buttons/OpenOrders");
    Settle();
    auto* lock = OnCanvas<Game::UI::Windows::OrdersLockWindow>();
    ASSERT_NE(lock, nullptr);
    Draw();
    ExpectWindowShown(lock, "the lock window");
    ExpectText(Under(lock, "Panel/Title"), "the lock window's title");
    // The lock window is closed first so that it does not stand over the button when that is
    // pressed again.
    PressUnder(lock->gameObject(), "Panel/Close");
    Settle();

    // The bound is inclusive because the region named by UnlockRegionId has to be open itself:
    // with an id of 3, regions 1, 2 and 3 would be opened. Reading it from the configuration keeps
    // the test right when the id changes.
    for (int id = 1; id <= OrderFactory(1).Config().UnlockRegionId; ++id)
        TheIsland().Regions().GetItem(id)->Open();
    // Two frames pass between the model change and the press, so the scene can take up the newly
    // opened regions.
    Frames(2);
    PressOnCanvas("Hud/Buttons/OpenOrders");
    Settle();
    auto* orders = OnCanvas<Game::UI::Windows::OrdersWindow>();
    ASSERT_NE(orders, nullptr);
    Draw();
    ExpectWindowShown(orders, "the orders window");
    ExpectText(Under(orders, "Panel/Title"), "the orders window's title");
    PressUnder(orders->gameObject(), "Panel/Close");
    Settle();

    auto* factory = OnCanvas<Game::UI::Windows::OrderFactoryWindow>();
    ASSERT_NE(factory, nullptr);
    // The window shows one particular factory, which is handed to Open; no entry of the orders
    // list is pressed to get here.
    factory->Open(OrderFactory(1));
    Settle();
    Draw();
    ExpectWindowShown(factory, "the order factory window");
    ExpectText(Under(factory, "Panel/OrderPage/OrderNumber"), "the order's number");
    ExpectText(Under(factory, "Panel/OrderPage/Items/Requirement/Name"),
               "the first requirement's product name");

    // OpenManagers is on the manager page, so that page's tab is pressed before the button.
    PressUnder(factory->gameObject(), "Panel/Tabs/ManagerTab");
    PressUnder(factory->gameObject(), "Panel/ManagerPage/OpenManagers");
    Settle();
    auto* managers = OnCanvas<Game::UI::Windows::OrderManagersWindow>();
    ASSERT_NE(managers, nullptr);
    Draw();
    ExpectWindowShown(managers, "the order managers window");
    // The first item is taken only when there is one, since front on an empty container is
    // undefined. An empty list becomes a null offer, and the assertion below then stops the test.
    GameObject* offer = managers->Items().empty() ? nullptr : managers->Items().front()->gameObject();
    ASSERT_NE(offer, nullptr);
    ExpectBody(offer, "the first offer's row");
    ExpectText(FindUnder(offer, "Name"), "the first offer's name");
    PressUnder(managers->gameObject(), "Panel/Close");
    Settle();

    auto* reward = OnCanvas<Game::UI::Windows::RewardWindow>();
    ASSERT_NE(reward, nullptr);
    // The order is checked before its rewards are read through it. The reward window is opened on
    // those rewards directly, without the order being fulfilled.
    ASSERT_NE(OrderFactory(1).ProductionOrder().Order(), nullptr);
    reward->Open(OrderFactory(1).ProductionOrder().Order()->Rewards());
    Settle();
    Draw();
    ExpectWindowShown(reward, "the reward window");
    GameObject* line = FindUnder(reward->gameObject(), "Panel/Items/Content/Reward");
    ASSERT_NE(line, nullptr);
    ExpectText(FindUnder(line, "Description"), "the reward line");
}

TEST_F(OrderPrestigePixels, ThePrestigeWindowLeadsToTheResetChoice) {
    // The prestige button shows once the training chain is over and region 5 with its product is open.
    Game::Data::GameInfoStateData record = Played("prestige", 10);
    // This is the part about the training chain, and it goes into the record before Start. The
    // region and its product are opened afterwards on the live model.
    record.Island.Missions.TrainingMissions.LastCollectedMissionId = 1000;
    WriteRecord("SavedGame.pelm", record);
    Start();
    TheIsland().Regions().GetItem(5)->Open();
    TheIsland().Regions().GetItem(5)->Factory().Production().Product().Open();
    // Gives the window an accumulated level of 3 to offer, apart from the current level that is
    // checked beside it.
    TheIsland().Prestige().AccumulatedPrestige().Level().SetValue(3);
    PressOnCanvas("Hud/Buttons/OpenPrestige");
    Settle();
    auto* prestige = OnCanvas<Game::UI::PrestigeWindow>();
    ASSERT_NE(prestige, nullptr);
    Draw();
    ExpectWindowShown(prestige, "the prestige window");
    ExpectText(Under(prestige, "Panel/Current/Level"), "the current level");
    ExpectText(Under(prestige, "Panel/Accumulated/Level"), "the level to take");
    ExpectBody(Under(prestige, "Panel/Take"), "the take button");

    // Taking the prestige does not end the walk: the press brings up a second window, in which the
    // kind of reset is chosen.
    PressUnder(prestige->gameObject(), "Panel/Take");
    Settle();
    auto* choice = OnCanvas<Game::UI::IslandProgressWindow>();
    ASSERT_NE(choice, nullptr);
    Draw();
    ExpectWindowShown(choice, "the reset choice");
    ExpectText(Under(choice, "Panel/Title"), "the reset choice's title");

    // The loading window on its own, before any switch: over everything, at 0 %.
    PressUnder(choice->gameObject(), "Panel/Close");
    Settle();
    Game::UI::LoadingWindow* loading = nullptr;
    // This window is searched for among the world's objects and not on the game canvas. The
    // callback returns true while nothing has been found, which continues the walk, and false at
    // the first hit, so a later object cannot overwrite the pointer with null.
    Engine::World::ForEachObject([&](GameObject* object) {
        loading = object->GetComponent<Game::UI::LoadingWindow>();
        return loading == nullptr;
    });
    ASSERT_NE(loading, nullptr);
    loading->Open();
    Settle();
    Draw();
    ExpectBody(loading->gameObject(), "the loading backdrop");
    ExpectText(FindUnder(loading->gameObject(), "Title"), "the loading title");
    ExpectText(FindUnder(loading->gameObject(), "Bar/Percent"), "the loading percentage");
}

TEST_F(OrderPrestigePixels, TheTimeAwayWindowFillsItsBarToTheTimeAway) {
    Start();
    auto* offline = OnCanvas<Game::UI::Windows::OfflineEarningsWindow>();
    ASSERT_NE(offline, nullptr);
    // The bar should stand at 90 / 240 = 0.375 of its length, so it is neither empty nor full and
    // a wrong fill can be told apart.
    offline->Open(90, {640, 75});  // of the 240 minutes paid for at most
    Settle();
    Draw();
    ExpectWindowShown(offline, "the time-away window");
    ExpectText(Under(offline, "Panel/CurrentTime"), "the time away");
    ExpectFill(ImageUnder(offline, "Panel/Progress/Bar"), "the time-away bar");
    ExpectBody(Under(offline, "Panel/Collect"), "the collect button");
}

}  // namespace
