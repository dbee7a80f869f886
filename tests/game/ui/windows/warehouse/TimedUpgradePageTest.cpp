// The timed-upgrade page of the warehouse window, bound to a ladder of the test's own (one product,
// then three, then the end) and driven through presses: the requirement rows follow the level,
// the start asks for a save in every case, the cuts are pressable only while the timer runs, the ad
// cut ends the run also without a video, and the time of the last level stays. The layout of the
// whole window is checked headless on a phone-shaped screen (what the backend draws of it, by the
// render tests).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/warehouses/WarehouseConfig.h"
#include "engine/ui/Text.h"
#include "framework/services/ads/DisabledAds.h"
#include "framework/time/TimeConvertor.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/upgrades/WarehouseUpgrade.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/saving/WarehouseUpgradeData.h"
#include "game/scenes/WarehouseWindowScene.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/warehouse/WarehouseUpgradeDisplay.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"

namespace {

using Game::Core::Warehouses::Data::WarehouseConfig;
using Pelm::Time::TimeConvertor;
using Pelm::Time::TimeFormat;

class TimedUpgradePage : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartGame();
        window = Game::Scenes::BuildWarehouseWindow(canvas, nullptr, start);
        RunStart();
        page = window->GetComponentInChildren<Game::UI::WarehouseUpgradeDisplay>(true);
        ASSERT_NE(page, nullptr);
        Model().Currency()->Gems().Set(10000);
    }
    void TearDown() override {
        if (page) page->Destroy();
        upgrade.reset();
        WindowTest::TearDown();
    }

    // Level 1 asks for 10 of product 1 (10 minutes), level 2 for 5, 6 and 7 of products 1-3 (20
    // minutes); there is no level 3.
    void BindOwnLadder() {
        auto config = std::make_shared<WarehouseConfig>();
        config->Capacity = 500;
        config->Upgrades = {{1, 600, 1, {{1, 10}}}, {2, 1200, 2, {{1, 5}, {2, 6}, {3, 7}}}};
        const Game::Data::WarehouseUpgradeData saved{};
        upgrade = std::make_unique<Game::WarehouseUpgrade>(saved, config, Model().Island()->Warehouse());
        upgrade->StartFillProducts(saved);
        page->Init(*upgrade, Model().Currency()->Gems());
    }
    void Open() {
        window->Open();
        Settle();
    }
    Engine::GameObject* Page() const { return page->gameObject(); }
    std::string Text(const std::string& path) const {
        auto* text = Part(Page(), path)->GetComponentInChildren<Engine::UI::Text>(true);
        return text ? text->text() : std::string();
    }
    bool Shown(const std::string& path) const { return Part(Page(), path)->activeInHierarchy(); }
    // Can a press reach the button: shown and interactable.
    bool Pressable(const std::string& path) const {
        Engine::UI::Button* button = ButtonOf(Page(), path);
        return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
    }
    void PressOn(const std::string& path) { Press(ButtonOf(Page(), path)); }
    // The shown rows and the product and invested count of each.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (Game::UI::WarehouseUpgradeProductItem* item : page->Items()) {
            if (!item->gameObject()->activeSelf()) continue;
            auto* required = item->InvestmentProduct();
            rows.push_back(std::to_string(required->WarehouseProduct().Product().Config().Id) + ":" +
                           std::to_string(required->Invested().Value()) + "/" +
                           std::to_string(required->TargetInvested().Value()));
        }
        return rows;
    }
    void Stock(int product, std::int64_t count) {
        Game::WarehouseProduct& stock = *Model().Island()->Warehouse().GetItem(product);
        stock.Add(count - stock.InStock().Value());
    }
    void StepToMax() {
        for (int i = 0; i < 8 && Text("InvestStep") != "max"; ++i) PressOn("InvestStep");
        ASSERT_EQ(Text("InvestStep"), "max");
    }
    void InvestEveryRow() {
        int index = 0;
        for (Game::UI::WarehouseUpgradeProductItem* item : page->Items()) {
            if (item->gameObject()->activeSelf()) Press(ButtonOf(item->gameObject(), "Missing/Invest"));
            ++index;
        }
    }
    static std::string Time(double seconds) { return "Time: " + TimeConvertor::ToString(seconds, TimeFormat::TwoValuesWithText); }
    static std::string Multiplier(double value) {
        return "Capacity x" + Game::ScientificNotationExtension::ToScnString(value, 2);
    }

    Game::UI::WarehouseWindow* window = nullptr;
    Game::UI::WarehouseUpgradeDisplay* page = nullptr;
    std::unique_ptr<Game::WarehouseUpgrade> upgrade;
};

TEST_F(TimedUpgradePage, ALevelWithOneProductThenThreeThenTheEnd) {
    BindOwnLadder();
    Open();
    StepToMax();
    Stock(1, 100);
    Stock(2, 100);
    Stock(3, 100);

    // Level 1: one row, nothing invested, the start not pressable yet.
    EXPECT_EQ(Text("Level"), "Level 1");
    EXPECT_EQ(Text("Multiplier"), Multiplier(1));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:0/10"}));
    EXPECT_EQ(Text("Available/Time"), Time(600));
    EXPECT_TRUE(Shown("Available/Idle/Start"));
    EXPECT_FALSE(Pressable("Available/Idle/Start"));
    // Idle, the cuts cannot be pressed (an ad would cut nothing), not even when their look is shown.
    EXPECT_FALSE(Pressable("Available/Running/GemCut"));
    EXPECT_FALSE(Pressable("Available/Running/AdCut"));
    Part(Page(), "Available/Running")->SetActive(true);
    Frames(1);
    EXPECT_FALSE(Pressable("Available/Running/GemCut"));
    EXPECT_FALSE(Pressable("Available/Running/AdCut"));
    Part(Page(), "Available/Running")->SetActive(false);

    InvestEveryRow();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:10/10"}));
    ASSERT_TRUE(Pressable("Available/Idle/Start"));
    const int saves = Saves();
    PressOn("Available/Idle/Start");
    Frames(2);
    EXPECT_GT(Saves(), saves);
    EXPECT_TRUE(upgrade->UpgradeTimer().IsActive());
    EXPECT_FALSE(Shown("Available/Idle/Start"));
    EXPECT_TRUE(Shown("Available/Running/GemCut"));
    Frames(40);  // the gem cut waits half a second after a start
    EXPECT_TRUE(Pressable("Available/Running/GemCut"));
    EXPECT_TRUE(Pressable("Available/Running/AdCut"));

    // The gem cut: 7.2 s a gem, the whole rest of 600 s for 83 gems.
    const int gems = Model().Currency()->Gems().Value();
    PressOn("Available/Running/GemCut");
    Frames(2);
    EXPECT_EQ(Model().Currency()->Gems().Value(), gems - 83);
    EXPECT_FALSE(upgrade->UpgradeTimer().IsActive());

    // Level 2: three rows, each on its own requirement, from 0.
    EXPECT_EQ(Text("Level"), "Level 2");
    EXPECT_EQ(Text("Multiplier"), Multiplier(2));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:0/5", "2:0/6", "3:0/7"}));
    EXPECT_EQ(Text("Available/Time"), Time(1200));
    InvestEveryRow();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1:5/5", "2:6/6", "3:7/7"}));
    PressOn("Available/Idle/Start");
    Frames(40);
    ASSERT_TRUE(Pressable("Available/Running/AdCut"));

    // The ad cut without a video (ads bought off) ends the run at once.
    auto* disabledAds = Pelm::Ads::Disabling::DisabledAds::Instance();
    ASSERT_NE(disabledAds, nullptr);
    disabledAds->Purchase();
    Frames(1);
    const std::string timeBefore = Text("Available/Time");
    PressOn("Available/Running/AdCut");
    Frames(2);
    EXPECT_FALSE(upgrade->UpgradeTimer().IsActive());

    // The end of the ladder: no rows, the end note, and the time text as it was.
    EXPECT_EQ(Text("Level"), "Level 3");
    EXPECT_EQ(Text("Multiplier"), Multiplier(4));
    EXPECT_FALSE(upgrade->IsUpgradeAvailable());
    EXPECT_EQ(Rows(), std::vector<std::string>{});
    EXPECT_FALSE(Shown("Available"));
    EXPECT_TRUE(Shown("Completed"));
    EXPECT_EQ(Text("Available/Time"), timeBefore);
}

TEST_F(TimedUpgradePage, AStartWithARequirementMissingStartsNothingButAsksForASave) {
    BindOwnLadder();
    Open();
    // The button is not pressable; its action is what a press would run.
    const int saves = Saves();
    page->StartUpgrade();
    Frames(2);
    EXPECT_FALSE(upgrade->UpgradeTimer().IsActive());
    EXPECT_GT(Saves(), saves);
}

TEST_F(TimedUpgradePage, TheShippedLadderShowsOnTheWindowAndTheWindowIsLaidOut) {
    // Two rows on the list.
    for (int id : {1, 2}) Model().Island()->Regions().GetItem(id)->Product().Open();
    Open();
    Frames(3);
    int rows = 0;
    for (auto* item : window->GetComponentInChildren<Game::UI::WarehouseProductsDisplay>(true)->Items())
        if (item->gameObject()->activeSelf() && item->Main()->activeSelf()) ++rows;
    EXPECT_EQ(rows, 2);
    Game::WarehouseUpgrade& shipped = Model().Island()->Warehouse().Upgrade();
    EXPECT_EQ(page->BoundUpgrade(), &shipped);
    EXPECT_EQ(Text("Level"), "Level " + std::to_string(shipped.Level().Value()));
    EXPECT_EQ(Rows().size(), shipped.InvestmentProducts().size());
    ExpectLaidOut(Part(window->gameObject(), "Panel"));
}

}  // namespace
