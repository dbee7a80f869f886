// The rare mines on the map and their window, driven through taps and presses: a tap opens the window
// of an open mine only while the window is closed; the ring follows the cycle and fills when the mine
// stops; the ore rows show names, chances and stock against capacity; the gold upgrade shortens the
// cycle and is taken away at the maximum; the speed-up and the bonus ad; the ore warehouse page starts
// its upgrade and shares the improvements step with the other windows. Every text in the ten languages.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/time/ProgressTimer.h"
#include "framework/ui/windows/Window.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/progression/rareores/RareMineDisplay.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/Multipliers.h"
#include "game/model/state/UISettings.h"
#include "game/scenes/RareMineScene.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/rareores/RareMineSelector.h"
#include "game/ui/rareores/RareMineWindow.h"
#include "game/ui/world/IslandMapFixture.h"
#include "game/ui/windows/WindowTestKit.h"

namespace {

using Game::Core::World::RareOres::RareMineDisplay;
using Game::Core::World::RareOres::RareMineState;
using Pelm::UI::Windows::Window;

class RareMineWindowTest : public IsleTest::IslandMapTest {
protected:
    void SetUp() override {
        IslandMapTest::SetUp();
        StartMap([this] {
            window = Game::Scenes::BuildRareMineWindow(canvas, start);
            selector = Game::Scenes::BuildRareMineSelector(map.map, map.rareMines, window, start);
        });
    }

    Game::Core::World::RareOres::RareOreMiningState& Mining() { return Model().Island()->RareOreMining(); }
    RareMineState& Mine(int id) { return *Mining().RareMines().GetItem(id); }
    RareMineDisplay* Display(int id) {
        for (auto* display : map.rareMines)
            if (display->Id() == id) return display;
        return nullptr;
    }
    // Opens the regions up to the mine's, which opens it.
    void OpenMine(int id) {
        for (int region = 1; region <= Mine(id).Config().RegionIdToOpen; ++region) Region(region).Open();
        Frames(1);
        ASSERT_TRUE(Mine(id).IsOpen());
    }
    // The tap check past the interface filter: an open window's backdrop would take a real tap itself.
    void TapCheck(int id) {
        map.taps->CheckTap(ScreenOf(Display(id)->gameObject()));
        Frames(1);
    }
    void OpenWindowOn(int id) {
        OpenMine(id);
        TouchAt(ScreenOf(Display(id)->gameObject()));
        Settle();
        ASSERT_EQ(window->State(), Window::StateWindow::Open);
    }
    Engine::GameObject* Production() const { return Part(window->gameObject(), "Panel/Pages/ProductionPage/Production"); }
    std::string Text(Engine::GameObject* root, const std::string& path) const {
        auto* text = Part(root, path)->GetComponentInChildren<Engine::UI::Text>(true);
        return text ? text->text() : std::string();
    }
    bool Shown(Engine::GameObject* root, const std::string& path) const { return Part(root, path)->activeInHierarchy(); }
    bool Pressable(Engine::GameObject* root, const std::string& path) const {
        Engine::UI::Button* button = ButtonOf(root, path);
        return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
    }
    std::vector<std::string> OreRows() const {
        std::vector<std::string> rows;
        for (auto* item : window->ProductionTab()->OresDisplay()->Items()) {
            Engine::GameObject* row = item->gameObject();
            rows.push_back(Text(row, "Name") + " " + Text(row, "Chance") + " " + Text(row, "InStock"));
        }
        return rows;
    }

    Game::UI::RareOres::RareMineWindow* window = nullptr;
    Game::UI::RareOres::RareMineSelector* selector = nullptr;
};

TEST_F(RareMineWindowTest, EachMineStandsShownAndBoundBesideItsRegion) {
    ASSERT_EQ(map.rareMines.size(), 3u);
    for (auto* display : map.rareMines) {
        EXPECT_EQ(display->RareMine(), &Mine(display->Id()));
        EXPECT_TRUE(display->gameObject()->activeInHierarchy());
    }
    // Apart from every factory tile, so a tap on a mine finds the mine.
    for (auto* display : map.rareMines) {
        const Engine::Vector3 mine = display->transform()->position();
        for (Game::IslandRegion& region : Model().Island()->Regions()) {
            const int id = region.Id();
            const Engine::Vector3 tile = FactoryObject(id)->transform()->position();
            EXPECT_FALSE(std::abs(mine.x - tile.x) < 0.64f + 0.2f && std::abs(mine.y - tile.y) < 0.64f + 0.2f)
                << "mine " << display->Id() << " on the factory of region " << id;
        }
    }
}

TEST_F(RareMineWindowTest, ATapOpensTheWindowOfAnOpenMineOnlyWhileTheWindowIsClosed) {
    int openings = 0;
    Pelm::ScopedConnection opening = window->Opening().Subscribe([&](Window*) { ++openings; });

    // Closed: the tap reaches the mine and opens nothing.
    TouchAt(ScreenOf(Display(1)->gameObject()));
    EXPECT_EQ(openings, 0);
    EXPECT_EQ(window->State(), Window::StateWindow::Close);

    OpenMine(1);
    TouchAt(ScreenOf(Display(1)->gameObject()));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(window->ProductionTab()->ProductionDisplay()->Mine(), &Mine(1));
    Settle();

    struct Guard {
        const char* when;
        std::function<void()> before;
        int openings;
    };
    const Guard guards[] = {
        {"while the window is open", [] {}, 1},
        {"while the window closes", [&] { window->Close(); }, 1},
        {"once it has closed", [&] { Settle(); }, 2},
    };
    for (const Guard& guard : guards) {
        guard.before();
        TapCheck(1);
        EXPECT_EQ(openings, guard.openings) << guard.when;
    }
    window->Close();
    Settle();
    // Another mine still closed: nothing.
    ASSERT_FALSE(Mine(2).IsOpen());
    TapCheck(2);
    EXPECT_EQ(openings, 2);

    // After the scene's tear-down the map leaves the window alone.
    selector->Destroy();
    TapCheck(1);
    EXPECT_EQ(openings, 2);
}

TEST_F(RareMineWindowTest, TheRingShowsTheCycleLeftAndFillsWhenTheMineStops) {
    auto* ring = PartOf<Engine::SpriteRenderer>(Display(1)->gameObject(), "Progress/Arc");
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->GetFloat(RareMineDisplay::ArcProperty), 360);
    OpenMine(1);
    Pelm::Time::Timer::ProgressTimer& timer = Mine(1).ProductionTimer();
    const double target = timer.TargetTime();
    for (const double share : {0.75, 0.5, 0.1}) {
        timer.Start(target, target * share);
        timer.Reduce(0);
        EXPECT_NEAR(ring->GetFloat(RareMineDisplay::ArcProperty), share * 360, 0.05) << share;
    }
    // A prestige closes the region: the mine stops and its ring is full again.
    Model().Island()->Prestige().AddAccumulatedPrestige(1);
    Model().AccruePrestige(1);
    Frames(1);
    ASSERT_FALSE(Mine(1).IsOpen());
    EXPECT_FLOAT_EQ(ring->GetFloat(RareMineDisplay::ArcProperty), 360);
    // Hidden and shown again while stopped: still full.
    ring->SetFloat(RareMineDisplay::ArcProperty, 10);
    Display(1)->gameObject()->SetActive(false);
    Display(1)->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(ring->GetFloat(RareMineDisplay::ArcProperty), 360);
}

TEST_F(RareMineWindowTest, TheOreRowsShowNameChanceAndStockAgainstCapacity) {
    OpenWindowOn(1);
    EXPECT_EQ(OreRows(), (std::vector<std::string>{"Crafton Chance: 30% 0/50", "Omeril Chance: 15% 0/40",
                                                   "Berlon Chance: 8% 0/30"}));
    // Rolls and rewards move the stock while the window is shown; a reward may pass the capacity.
    Mining().RareOres().GetItem(1)->Storage().Add(7, false);
    Mining().RareOres().GetItem(3)->Storage().Add(45, true);
    EXPECT_EQ(OreRows(), (std::vector<std::string>{"Crafton Chance: 30% 7/50", "Omeril Chance: 15% 0/40",
                                                   "Berlon Chance: 8% 45/30"}));
}

TEST_F(RareMineWindowTest, TheUpgradeSpendsGoldAndShortensTheCycleAndIsGoneAtTheMaximum) {
    OpenWindowOn(1);
    RareMineState& mine = Mine(1);
    Engine::GameObject* production = Production();
    EXPECT_EQ(Text(production, "Level"), "Mine level 1");
    EXPECT_EQ(Text(production, "Cycle"), "Cycle: 300 s");

    // Short of gold: the button shows the price and cannot be pressed.
    Model().Currency()->Gold().SetValue(499);
    Frames(1);
    EXPECT_FALSE(Pressable(production, "Upgrade"));
    EXPECT_EQ(Text(production, "Upgrade/Price"), "500");

    Model().Currency()->Gold().SetValue(600);
    Frames(1);
    ASSERT_TRUE(Pressable(production, "Upgrade"));
    Press(ButtonOf(production, "Upgrade"));
    EXPECT_EQ(mine.Level().Value(), 2);
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(), 100);
    EXPECT_EQ(Text(production, "Level"), "Mine level 2");
    EXPECT_EQ(Text(production, "Cycle"), "Cycle: 292 s");
    EXPECT_EQ(Text(production, "Upgrade/Price"), "650");
    // The running cycle keeps its length; the next one is shorter.
    EXPECT_DOUBLE_EQ(mine.ProductionTimer().TargetTime(), 300);
    EXPECT_FALSE(Shown(production, "MaxLevel"));

    // At the maximum the upgrade is taken away, and its action spends nothing.
    mine.Level().SetValue(mine.Config().MaximumLevel - 1);
    Model().Currency()->Gold().SetValue(1e30);
    Frames(1);
    Press(ButtonOf(production, "Upgrade"));
    EXPECT_EQ(mine.Level().Value(), mine.Config().MaximumLevel);
    EXPECT_FALSE(Shown(production, "Upgrade"));
    EXPECT_TRUE(Shown(production, "MaxLevel"));
    const double gold = Model().Currency()->Gold().Value();
    window->ProductionTab()->ProductionDisplay()->Upgrade();
    EXPECT_DOUBLE_EQ(Model().Currency()->Gold().Value(), gold);
    EXPECT_EQ(mine.Level().Value(), mine.Config().MaximumLevel);

    // Shown again later at the maximum: still away.
    window->Close();
    Settle();
    TapCheck(1);
    Settle();
    EXPECT_FALSE(Shown(production, "Upgrade"));
    EXPECT_TRUE(Shown(production, "MaxLevel"));
}

TEST_F(RareMineWindowTest, TheSpeedUpTakesATwentiethOfTheCycle) {
    OpenWindowOn(1);
    Pelm::Time::Timer::ProgressTimer& timer = Mine(1).ProductionTimer();
    timer.Start(300, 200);
    Press(ButtonOf(Production(), "SpeedUp"));
    // Less the few frames the press itself takes.
    EXPECT_NEAR(timer.LeftTime(), 185, 0.2);
    // The countdown shows what is left.
    Frames(1);
    EXPECT_EQ(Text(Production(), "Countdown/Left"),
              Game::UI::ProgressTimerDisplay::SecondsText(timer.LeftTime()) + " s");
}

TEST_F(RareMineWindowTest, TheAdStartsTheBonusThatDoublesTheChances) {
    OpenWindowOn(1);
    Engine::GameObject* bonus = Part(window->gameObject(), "Panel/Pages/ProductionPage/Bonus");
    EXPECT_TRUE(Shown(bonus, "Off"));
    EXPECT_FALSE(Shown(bonus, "Left"));

    // Ads bought off: the press gives the bonus without a video.
    auto* disabledAds = Pelm::Ads::Disabling::DisabledAds::Instance();
    ASSERT_NE(disabledAds, nullptr);
    disabledAds->Purchase();
    Frames(1);
    Press(ButtonOf(bonus, "Ad"));
    Frames(1);
    auto& timer = Mining().RareOres().TemporaryBonus().Timer();
    ASSERT_TRUE(timer.IsActive());
    EXPECT_NEAR(timer.LeftTime(), 1800, 1);
    EXPECT_TRUE(Shown(bonus, "Left"));
    EXPECT_FALSE(Shown(bonus, "Off"));
    EXPECT_EQ(Text(bonus, "Left").rfind("Bonus: ", 0), 0u) << Text(bonus, "Left");
    EXPECT_EQ(OreRows()[0], "Crafton Chance: 60% 0/50");
    // A second one adds another half hour.
    Press(ButtonOf(bonus, "Ad"));
    Frames(1);
    EXPECT_NEAR(timer.LeftTime(), 3600, 1);
}

TEST_F(RareMineWindowTest, TheOreWarehousePageStartsItsUpgradeAndSharesTheImprovementsStep) {
    OpenWindowOn(1);
    Press(ButtonOf(window->gameObject(), "Panel/Tabs/WarehouseTab"));
    Frames(1);
    Engine::GameObject* page = Part(window->gameObject(), "Panel/Pages/WarehousePage/Upgrade");
    ASSERT_TRUE(page->activeInHierarchy());
    Game::WarehouseUpgrade& upgrade = Mining().WarehouseUpgrade();
    EXPECT_EQ(window->WarehouseUpgrade()->BoundUpgrade(), &upgrade);
    EXPECT_EQ(Text(page, "Level"), "Level 1");

    // The step moves the stored improvements step, which the warehouse and research pages read.
    const int before = Model().UISettings()->Multipliers().Improvements().Value();
    Press(ButtonOf(page, "InvestStep"));
    EXPECT_NE(Model().UISettings()->Multipliers().Improvements().Value(), before);

    for (auto& requirement : upgrade.InvestmentProducts()) {
        const auto missing = requirement->TargetInvested().Value() - requirement->Invested().Value();
        requirement->Invest(missing);
    }
    Frames(1);
    const int saves = Saves();
    ASSERT_TRUE(Pressable(page, "Available/Idle/Start"));
    Press(ButtonOf(page, "Available/Idle/Start"));
    Frames(2);
    EXPECT_TRUE(upgrade.UpgradeTimer().IsActive());
    EXPECT_GT(Saves(), saves);
    EXPECT_TRUE(Shown(page, "Available/Running"));
}

TEST_F(RareMineWindowTest, BothPagesAreLaidOutOnThePhoneScreen) {
    OpenWindowOn(1);
    Engine::GameObject* panel = Part(window->gameObject(), "Panel");
    ExpectLaidOut(panel);
    Press(ButtonOf(panel, "Tabs/WarehouseTab"));
    Settle();
    ExpectLaidOut(panel);
}

}  // namespace
