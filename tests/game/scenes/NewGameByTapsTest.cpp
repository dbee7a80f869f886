// A new game played in the live game scene by touches on the map and presses on buttons only (the
// model is read, never driven): region 1 tapped while its product is still closed, the product bought
// once researched, its factory upgraded and producing, the stock sold from the warehouse window, the
// second product researched and bought in the research window, the first expedition filled and sent
// from the map's marker. Then the run ends and the game starts again from the same save files, which
// bring the whole state back. The tutorial is marked done at the start: its screens are not built.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/researches/ResearchCollection.h"
#include "game/model/economy/researches/ResearchSpeed.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "game/ui/world/ClosedRegionDisplay.h"
#include "game/ui/world/IslandRegionSelector.h"
#include "support/Tap.h"

namespace {

using Pelm::UI::Windows::Window;
using State = Window::StateWindow;

Game::GameInfo& Model() { return *Game::GameInfo::Instance(); }
Game::IslandRegion& Region(int id) { return *Model().Island()->Regions().GetItem(id); }
Game::Product& ProductOf(int id) { return Region(id).Product(); }
Game::WarehouseProduct& StockOf(int id) { return Region(id).Factory().WarehouseProduct(); }
double Gold() { return Model().Currency()->Gold().Value(); }
Game::Expedition& CurrentExpedition() { return Model().Island()->Expeditions().Current(); }

// What the session changed, read from the model.
struct KeyFields {
    bool tutorialDone = false;
    std::vector<bool> productOpen;  // products 1 and 2
    int level = 0;
    bool working = false;
    std::int64_t stock = 0;
    double gold = 0;
    int expedition = 0;
    std::vector<std::int64_t> invested;
    bool expeditionRunning = false;

    bool operator==(const KeyFields&) const = default;
};

void PrintTo(const KeyFields& f, std::ostream* out) {
    *out << "{tutorial done " << f.tutorialDone << ", products open";
    for (bool open : f.productOpen) *out << " " << open;
    *out << ", level " << f.level << ", working " << f.working << ", stock " << f.stock << ", gold " << f.gold
         << ", expedition " << f.expedition << " invested";
    for (std::int64_t units : f.invested) *out << " " << units;
    *out << (f.expeditionRunning ? " running" : " waiting") << "}";
}

KeyFields Fields() {
    KeyFields f;
    f.tutorialDone = Model().StateTutorial()->IsTutorialCompleted();
    f.productOpen = {ProductOf(1).IsOpen(), ProductOf(2).IsOpen()};
    f.level = Region(1).Factory().Production().Level().Value();
    f.working = Region(1).Factory().Production().IsWorking();
    f.stock = StockOf(1).InStock().Value();
    f.gold = Gold();
    f.expedition = CurrentExpedition().Id();
    for (auto& requirement : CurrentExpedition().InvestmentProducts())
        f.invested.push_back(requirement->Invested().Value());
    f.expeditionRunning = CurrentExpedition().ExecutionTimer().IsActive();
    return f;
}

class NewGameByTaps : public IsleTest::FactoryWindowTest {
protected:
    // The game scene live on a new game (or on the save files), the tutorial done.
    void StartPlaying() {
        Start();
        Model().StateTutorial()->SetComplete();
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    }

    static Engine::GameObject* PanelOf(Window* w) { return w->gameObject()->transform()->GetChild(0)->gameObject(); }
    static std::string Text(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = FindUnder(root, path);
        EXPECT_NE(object, nullptr) << path;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    static bool Pressable(Engine::GameObject* root, const std::string& path) {
        Engine::GameObject* object = FindUnder(root, path);
        auto* button = object ? object->GetComponent<Engine::UI::Button>() : nullptr;
        return button && object->activeInHierarchy() && button->IsInteractable();
    }
    void StepTo(Engine::GameObject* root, const std::string& path, const std::string& shown) {
        for (int i = 0; i < 8 && Text(root, path) != shown; ++i) PressUnder(root, path);
        ASSERT_EQ(Text(root, path), shown) << path;
    }
    void PressClose(Window* w) {
        PressUnder(PanelOf(w), "Close");
        Settle();
        EXPECT_EQ(w->State(), State::Close);
    }

    // The object of the map named `name` under region `id`'s display.
    static Engine::GameObject* OnRegion(int id, const std::string& name) {
        auto* regions = Engine::FindObjectOfType<Game::IslandRegionSelector>();
        EXPECT_NE(regions, nullptr);
        if (!regions) return nullptr;
        for (Engine::Transform* child : regions->GetIslandRegionById(id)->transform()->children())
            if (child->gameObject()->name() == name) return child->gameObject();
        return nullptr;
    }

    // Game time passes, a second a frame, until the condition holds (or 400 s are up).
    static bool PlayUntil(const std::function<bool()>& done) { return FramesUntil(done, 1.0); }

    // Produces logs until the stock holds `units`, then sells all of them from the warehouse window.
    void ProduceAndSell(std::int64_t units) {
        ASSERT_TRUE(PlayUntil([&] { return StockOf(1).InStock().Value() >= units; }));
        PressUnder(canvas, "Hud/Buttons/OpenWarehouse");
        Settle();
        auto* warehouse = OnCanvas<Game::UI::WarehouseWindow>();
        ASSERT_EQ(warehouse->State(), State::Open);
        auto* products = warehouse->GetComponentInChildren<Game::UI::WarehouseProductsDisplay>(true);
        Engine::GameObject* logs = nullptr;
        for (auto* item : products->Items())
            if (item->Region()->Id() == 1) logs = item->gameObject();
        ASSERT_NE(logs, nullptr);
        ASSERT_TRUE(logs->activeInHierarchy());
        StepTo(PanelOf(warehouse), "Products/SellStep", "max");
        // The stock grows between the frames of the press: what the press sold is what went.
        const double gold = Gold();
        const double price = ProductOf(1).SellPrice().Value();
        PressUnder(logs, "Main/Sell");
        EXPECT_LT(StockOf(1).InStock().Value(), units);
        EXPECT_GE(Gold(), gold + static_cast<double>(units) * price);
        PressClose(warehouse);
    }

    Engine::GameObject* canvas = nullptr;
};

TEST_F(NewGameByTaps, FromTheFirstTapToTheFirstExpeditionAndBackFromTheSave) {
    StartPlaying();
    ASSERT_FALSE(ProductOf(1).IsOpen());
    ASSERT_EQ(Gold(), 30);

    // Region 1's factory, its product closed: the product-not-open window, buyable once researched.
    auto* notOpen = OnCanvas<Game::UI::ProductNotOpenWindow>();
    Engine::GameObject* logsFactory = OnRegion(1, "Factory");
    ASSERT_NE(logsFactory, nullptr);
    IsleTest::TapOnMap(logsFactory);
    Settle();
    ASSERT_EQ(notOpen->State(), State::Open);
    EXPECT_EQ(Text(PanelOf(notOpen), "Product/Name"), "Logs");
    ASSERT_TRUE(PlayUntil([&] { return Pressable(PanelOf(notOpen), "Product/Buy"); }));
    EXPECT_TRUE(ProductOf(1).IsResearched());
    PressUnder(PanelOf(notOpen), "Product/Buy");
    Settle();
    EXPECT_TRUE(ProductOf(1).IsOpen());
    EXPECT_EQ(Gold(), 30 - ProductOf(1).Config().UpgradePrice);
    EXPECT_EQ(notOpen->State(), State::Close);
    ASSERT_EQ(window->State(), State::Open);
    EXPECT_EQ(window->CurrentFactory(), &Region(1).Factory());

    // The factory upgraded with what the purchase left.
    Game::Production& production = Region(1).Factory().Production();
    const double upgradePrice = production.UpgradePrice().GetSumValueForNextCount(1);
    ASSERT_GE(Gold(), upgradePrice);
    const double goldBeforeUpgrade = Gold();
    Press("Pages/ProductionPage/Production/Upgrade");
    EXPECT_EQ(production.Level().Value(), 2);
    EXPECT_NEAR(Gold(), goldBeforeUpgrade - upgradePrice, 1e-9);
    EXPECT_TRUE(production.IsWorking());
    PressClose(window);

    // Logs produced and sold from the warehouse window.
    ProduceAndSell(60);

    // The research window: the second product's research, unlocked by the first one's opening, has
    // ended meanwhile, but the gold is still short of its price; the speed is bought up a level.
    PressUnder(canvas, "Hud/Buttons/OpenResearch");
    Settle();
    auto* research = OnCanvas<Game::UI::ResearchTreeWindow>();
    ASSERT_EQ(research->State(), State::Open);
    auto* page = research->GetComponentInChildren<Game::UI::ResearchPage>(true);
    Engine::GameObject* planks = page->ItemOf(2)->gameObject();
    ASSERT_TRUE(planks->activeInHierarchy());
    EXPECT_EQ(Text(planks, "Main/Name"), "Planks");
    EXPECT_FALSE(page->ItemOf(1)->gameObject()->activeSelf());
    ASSERT_TRUE(ProductOf(2).IsResearched());
    EXPECT_TRUE(FindUnder(planks, "Main/Researched")->activeInHierarchy());
    ASSERT_LT(Gold(), ProductOf(2).Config().UpgradePrice);
    EXPECT_FALSE(Pressable(planks, "Main/Buy"));
    Game::ResearchSpeed& speed = Model().Island()->Research().ResearchSpeed();
    const double slower = speed.Speed().Value();
    const double goldBeforeSpeed = Gold();
    PressUnder(PanelOf(research), "Pages/ResearchPage/Level/Upgrade");
    EXPECT_EQ(speed.Level().Value(), 2);
    EXPECT_GT(speed.Speed().Value(), slower);
    EXPECT_LT(Gold(), goldBeforeSpeed);
    PressClose(research);

    // More logs sold, for the second product's price.
    const double price = ProductOf(1).SellPrice().Value();
    ProduceAndSell(static_cast<std::int64_t>((ProductOf(2).Config().UpgradePrice - Gold()) / price) + 1);
    ASSERT_GE(Gold(), ProductOf(2).Config().UpgradePrice);

    // Bought in the research window once researched: its row goes.
    PressUnder(canvas, "Hud/Buttons/OpenResearch");
    Settle();
    ASSERT_EQ(research->State(), State::Open);
    ASSERT_TRUE(PlayUntil([&] { return Pressable(planks, "Main/Buy"); }));
    EXPECT_TRUE(ProductOf(2).IsResearched());
    const double goldBeforePlanks = Gold();
    PressUnder(planks, "Main/Buy");
    Frames(3);
    EXPECT_TRUE(ProductOf(2).IsOpen());
    EXPECT_EQ(Gold(), goldBeforePlanks - ProductOf(2).Config().UpgradePrice);
    EXPECT_FALSE(planks->activeSelf());
    PressClose(research);

    // The first expedition: its marker on the map opens the window; filled by the step of 25 and then
    // what is missing, and sent.
    Game::Expedition& expedition = CurrentExpedition();
    ASSERT_EQ(expedition.Id(), 2);
    const std::int64_t required = (*expedition.InvestmentProducts().begin())->TargetInvested().Value();
    ASSERT_TRUE(PlayUntil([&] { return StockOf(1).InStock().Value() >= required; }));
    auto* marker = Engine::FindObjectOfType<Game::GameWorld::Islands::ClosedRegionDisplay>();
    ASSERT_NE(marker, nullptr);
    IsleTest::TapOnMap(marker->gameObject());
    Settle();
    auto* expeditionWindow = OnCanvas<Game::UI::Windows::ExpeditionWindow>();
    ASSERT_EQ(expeditionWindow->State(), State::Open);
    Engine::GameObject* content = FindUnder(PanelOf(expeditionWindow), "ExpeditionPage/Content");
    ASSERT_NE(content, nullptr);
    StepTo(content, "StepSelector", "x25");
    Engine::GameObject* row = expeditionWindow->Items().at(0)->gameObject();
    for (int i = 0; i < 3 && (*expedition.InvestmentProducts().begin())->Invested().Value() < required; ++i)
        PressUnder(row, "Invest");
    EXPECT_EQ(Fields().invested, std::vector<std::int64_t>{required});
    PressUnder(content, "Send");
    EXPECT_TRUE(expedition.ExecutionTimer().IsActive());
    PressClose(expeditionWindow);

    // The run ends with its save; the next one starts from the same files, game time standing still
    // while it loads, and finds everything as it was.
    const KeyFields before = Fields();
    EXPECT_EQ(before.productOpen, (std::vector<bool>{true, true}));
    Quit();
    ASSERT_TRUE(ReadRecord("SavedGame.pelm").has_value());
    Start(0);
    EXPECT_EQ(Fields(), before);
}

}  // namespace
