// A first session played through the game scene's windows, all driven by presses (the windows opened
// by code until the map comes): the first product opened as the model's tutorial does, its factory
// upgraded, producing and selling, a manager and a merchant hired in the offer windows, the first
// expedition filled and sent until region 2 opens. After every step the run ends and the game starts
// again from the save files, which must bring the same state back.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/ActiveFactoryMerchant.h"
#include "game/model/economy/staff/FactoryManagerCollection.h"
#include "game/model/economy/staff/FactoryMerchantCollection.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/staff/FactoryManagersWindow.h"
#include "game/ui/windows/staff/FactoryMerchantsWindow.h"

namespace {

namespace WindowKit = IsleTest::WindowKit;
using Pelm::UI::Windows::Window;

constexpr const char* kTop = "Pages/ProductionPage/Production/";
constexpr const char* kInfo = "Pages/ProductionPage/Information/";
constexpr const char* kManage = "Pages/ManagementPage/";
constexpr const char* kExpedition = "Panel/ExpeditionPage/Content/";

std::string P(const char* base, const std::string& rest) {
    return std::string(base) + rest;
}

Game::GameInfo& Model() {
    return *Game::GameInfo::Instance();
}
Game::Expedition& CurrentExpedition() {
    return Model().Island()->Expeditions().Current();
}

// What the session changes, read from the model.
struct KeyFields {
    bool productOpen = false;
    int level = 0;
    bool working = false;
    std::int64_t stock = 0;
    double gold = 0;
    int manager = 0;
    int merchant = 0;
    int expedition = 0;
    std::vector<std::int64_t> invested;
    bool expeditionRunning = false;
    bool regionTwoOpen = false;

    bool operator==(const KeyFields&) const = default;
};

void PrintTo(const KeyFields& f, std::ostream* out) {
    *out << "{product open " << f.productOpen << ", level " << f.level << ", working " << f.working
         << ", stock " << f.stock << ", gold " << f.gold << ", manager " << f.manager << ", merchant "
         << f.merchant << ", expedition " << f.expedition << " invested";
    for (std::int64_t units : f.invested) *out << " " << units;
    *out << (f.expeditionRunning ? " running" : " waiting") << ", region 2 open " << f.regionTwoOpen << "}";
}

class PlayThroughWindows : public IsleTest::FactoryWindowTest {
protected:
    static Game::Factory& Logs() { return FactoryOf(1); }

    static KeyFields Fields() {
        KeyFields f;
        Game::Factory& logs = Logs();
        f.productOpen = logs.Production().Product().IsOpen();
        f.level = logs.Production().Level().Value();
        f.working = logs.Production().IsWorking();
        f.stock = logs.WarehouseProduct().InStock().Value();
        f.gold = Model().Currency()->Gold().Value();
        f.manager = logs.Managers().ActiveManager().GetActiveManagerId();
        f.merchant = logs.Merchants().ActiveMerchant().GetActiveManagerId();
        Game::Expedition& expedition = CurrentExpedition();
        f.expedition = expedition.Id();
        for (auto& requirement : expedition.InvestmentProducts())
            f.invested.push_back(requirement->Invested().Value());
        f.expeditionRunning = expedition.ExecutionTimer().IsActive();
        f.regionTwoOpen = Model().Island()->Regions().GetItem(2)->IsOpen();
        return f;
    }

    // The run ends with its save; a new one starts from the files, game time standing still while it
    // loads so the factory adds nothing meanwhile; the key fields must be back as they were.
    void RoundTrip(const std::string& step) {
        SCOPED_TRACE("after " + step);
        const KeyFields before = Fields();
        Quit();
        ASSERT_TRUE(ReadRecord("SavedGame.pelm").has_value());
        Start(0);
        EXPECT_EQ(Fields(), before);
    }

    Engine::GameObject* Canvas() const { return window->transform()->parent()->gameObject(); }
    template <class W>
    W* WindowOnCanvas() const {
        W* found = Canvas()->GetComponentInChildren<W>(true);
        EXPECT_NE(found, nullptr);
        return found;
    }

    // A press on the part at the path under `root` (another window than the factory window).
    static void PressIn(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* part = WindowKit::Descendant(root, path);
        ASSERT_NE(part, nullptr) << path;
        ASSERT_TRUE(part->activeInHierarchy()) << path;
        WindowKit::PressCentre(part, path);
    }

    void StepTo(const std::string& path, const std::string& shown) {
        for (int i = 0; i < 8 && TextAt(path) != shown; ++i) Press(path);
        ASSERT_EQ(TextAt(path), shown) << path;
    }

    // Game time passes in half seconds until the logs' stock holds `units` (or two minutes are up).
    static void ProduceUntil(std::int64_t units) {
        for (int i = 0; i < 240 && Logs().WarehouseProduct().InStock().Value() < units; ++i) Frames(1, 0.5);
    }

    // Buys the first offer of the open offers window with gold; the first purchase chooses it.
    template <class OffersWindow>
    void HireFirst(OffersWindow* offers) {
        ASSERT_NE(offers, nullptr);
        ASSERT_EQ(offers->State(), Window::StateWindow::Open);
        ASSERT_FALSE(offers->Items().empty());
        PressIn(offers->Items()[0]->gameObject(), "PaymentButtons/Gold");
        PressIn(offers->gameObject(), "Panel/Close");
        Settle();
    }
};

TEST_F(PlayThroughWindows, FromANewGameToRegionTwoWithTheSaveRoundTrippingAtEachStep) {
    Start();
    Logs().Production().Product().Open();  // a new game opens the first product with its tutorial
    // A record of a second's play or less loads as a new game: the tutorial's first second.
    Frames(70);
    ASSERT_TRUE(Fields().productOpen);
    ASSERT_TRUE(Fields().working);
    RoundTrip("the first product opened");

    // Upgrade: the starting gold pays the first level.
    OpenOn(1);
    Game::Production& production = Logs().Production();
    const int level = production.Level().Value();
    const double upgradePrice = production.UpgradePrice().GetSumValueForNextCount(1);
    const double startingGold = Model().Currency()->Gold().Value();
    ASSERT_GE(startingGold, upgradePrice);
    Press(P(kTop, "Upgrade"));
    EXPECT_EQ(production.Level().Value(), level + 1);
    EXPECT_NEAR(Model().Currency()->Gold().Value(), startingGold - upgradePrice, 1);
    RoundTrip("the upgrade");

    // Produce enough logs to pay a manager and a merchant, speed the batch up once, then stop.
    OpenOn(1);
    const double sellPrice = Logs().Production().Product().SellPrice().Value();
    const double staffPrice = Logs().Managers().begin()->Price() + Logs().Merchants().begin()->Price();
    const auto wanted =
        static_cast<std::int64_t>((staffPrice - Model().Currency()->Gold().Value()) / sellPrice) + 1;
    ProduceUntil(wanted);
    ASSERT_GE(Logs().WarehouseProduct().InStock().Value(), wanted);
    const std::int64_t produced = Logs().WarehouseProduct().InStock().Value();
    Press(P(kTop, "SpeedUp"));
    EXPECT_GE(Logs().WarehouseProduct().InStock().Value(), produced);
    PressTab("Management");
    Press(P(kManage, "State/StartStop"));
    EXPECT_FALSE(Logs().Production().IsWorking());
    RoundTrip("producing");

    // Sell the whole stock.
    OpenOn(1);
    const std::int64_t stock = Logs().WarehouseProduct().InStock().Value();
    const double goldBeforeSale = Model().Currency()->Gold().Value();
    StepTo(P(kInfo, "SellStep"), "max");
    Press(P(kInfo, "Sell"));
    EXPECT_EQ(Logs().WarehouseProduct().InStock().Value(), 0);
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(),
                     goldBeforeSale + static_cast<double>(stock) * sellPrice);
    ASSERT_GE(Model().Currency()->Gold().Value(), staffPrice);
    RoundTrip("the sale");

    // Hire a manager: the slot opens the offers window; the first purchase chooses it.
    OpenOn(1);
    PressTab("Manager");
    Press("Pages/ManagerPage/OpenManagers");
    Settle();
    HireFirst(WindowOnCanvas<Game::UI::Windows::FactoryManagersWindow>());
    EXPECT_EQ(Fields().manager, 1);
    EXPECT_TRUE(ShownAt("Pages/ManagerPage/Manager"));
    RoundTrip("hiring a manager");

    // Hire a merchant the same way.
    OpenOn(1);
    PressTab("Merchant");
    Press("Pages/MerchantPage/OpenMerchants");
    Settle();
    HireFirst(WindowOnCanvas<Game::UI::Windows::FactoryMerchants::FactoryMerchantsWindow>());
    EXPECT_EQ(Fields().merchant, 1);
    EXPECT_TRUE(ShownAt("Pages/MerchantPage/Merchant"));
    RoundTrip("hiring a merchant");

    // The factory works again for the first expedition's logs.
    OpenOn(1);
    PressTab("Management");
    Press(P(kManage, "State/StartStop"));
    EXPECT_TRUE(Logs().Production().IsWorking());
    const std::int64_t required =
        (*CurrentExpedition().InvestmentProducts().begin())->TargetInvested().Value();
    ProduceUntil(required);
    ASSERT_GE(Logs().WarehouseProduct().InStock().Value(), required);
    Press(P(kManage, "State/StartStop"));
    window->Close();
    Settle();
    RoundTrip("producing for the expedition");

    // Fill the first expedition: the step of 25, then what is still missing.
    auto* expeditionWindow = WindowOnCanvas<Game::UI::Windows::ExpeditionWindow>();
    ASSERT_NE(expeditionWindow, nullptr);
    ASSERT_EQ(CurrentExpedition().Id(), 2);
    expeditionWindow->Open();
    Settle();
    for (int i = 0; i < 3; ++i) PressIn(expeditionWindow->gameObject(), P(kExpedition, "StepSelector"));
    Engine::GameObject* row = expeditionWindow->Items().at(0)->gameObject();
    PressIn(row, "Invest");
    PressIn(row, "Invest");
    EXPECT_EQ(Fields().invested, std::vector<std::int64_t>{required});
    EXPECT_FALSE(Fields().expeditionRunning);
    RoundTrip("filling the expedition");

    // Send it.
    expeditionWindow = WindowOnCanvas<Game::UI::Windows::ExpeditionWindow>();
    expeditionWindow->Open();
    Settle();
    PressIn(expeditionWindow->gameObject(), P(kExpedition, "Send"));
    EXPECT_TRUE(Fields().expeditionRunning);
    RoundTrip("sending the expedition");

    // Its time passes on the wall clock: region 2 opens and the next expedition comes.
    const double left = CurrentExpedition().ExecutionTimer().LeftTime();
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0).AddSeconds(left + 1));
    Frames(10);
    EXPECT_TRUE(Fields().regionTwoOpen);
    EXPECT_EQ(Fields().expedition, 3);
    RoundTrip("the expedition's return");
}

}  // namespace
