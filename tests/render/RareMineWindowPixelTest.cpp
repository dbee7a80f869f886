// The rare mine window as the backend draws it in the live game scene, opened by a tap on the mine on
// the map: the production page with the mine's level, cycle and countdown bar half run, its upgrade and
// speed-up, the three ore rows with picture, name, chance and stock, and the bonus with its ad button's face;
// then the ore warehouse page under its tab with its level and requirements.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/progression/rareores/RareMineDisplay.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/rareores/RareMineWindow.h"
#include "game/ui/windows/warehouse/WarehouseUpgradeDisplay.h"
#include "render/WindowPixelFixture.h"
#include "support/Tap.h"

namespace {

using Engine::GameObject;
using Game::Core::World::RareOres::RareMineDisplay;
using Game::Core::World::RareOres::RareMineState;

class RareMinePixels : public IsleTest::WindowPixels {
protected:
    static Game::Island& TheIsland() { return *Game::GameInfo::Instance()->Island(); }
    static RareMineState& Mine(int id) { return *TheIsland().RareOreMining().RareMines().GetItem(id); }
    static RareMineDisplay* DisplayOf(int id) {
        RareMineDisplay* found = nullptr;
        Engine::World::ForEachObject([&](GameObject* object) {
            auto* display = object->GetComponent<RareMineDisplay>();
            if (display && display->Id() == id) found = display;
            return found == nullptr;
        });
        return found;
    }
};

TEST_F(RareMinePixels, TheProductionPageShowsTheMineItsOresAndBonusAndTheWarehousePageItsUpgrade) {
    Start();
    RareMineState& mine = Mine(1);
    for (int id = 1; id <= mine.Config().RegionIdToOpen; ++id) TheIsland().Regions().GetItem(id)->Open();
    Frames(2);
    ASSERT_TRUE(mine.IsOpen());
    // Half way through the cycle, so the countdown bar shows both ends.
    const double cycle = mine.ProductionTimer().TargetTime();
    mine.ProductionTimer().Start(cycle, cycle / 2);
    TheIsland().RareOreMining().RareOres().GetItem(1)->Storage().Add(7, false);
    // Gold for the upgrade, so its button is drawn pressable.
    Game::GameInfo::Instance()->Currency()->Gold().SetValue(1e6);

    RareMineDisplay* display = DisplayOf(1);
    ASSERT_NE(display, nullptr);
    IsleTest::TapOnMap(display->gameObject());
    Settle();
    auto* window = OnCanvas<Game::UI::RareOres::RareMineWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), Pelm::UI::Windows::Window::StateWindow::Open);
    GameObject* panel = PanelOf(window);
    Draw();
    ExpectWindowShown(window, "the rare mine window");
    ExpectText(FindUnder(panel, "Title"), "the title");

    GameObject* production = FindUnder(panel, "Pages/ProductionPage/Production");
    ASSERT_NE(production, nullptr);
    ExpectBody(production, "the production panel");
    ExpectText(FindUnder(production, "Level"), "the mine's level");
    ExpectText(FindUnder(production, "Cycle"), "the cycle time");
    ExpectText(FindUnder(production, "Countdown/Left"), "the time left");
    ExpectFill(ImageUnder(production, "Countdown/Bar/Bar"), "the countdown bar");
    ExpectBody(FindUnder(production, "Upgrade"), "the upgrade button");
    ExpectText(FindUnder(production, "Upgrade/Price"), "the upgrade's price");
    ExpectPicture(ImageUnder(production, "Upgrade/Gold"), "the gold picture");
    ExpectBody(FindUnder(production, "SpeedUp"), "the speed-up button");

    int rows = 0;
    for (auto* item : window->ProductionTab()->OresDisplay()->Items()) {
        GameObject* row = item->gameObject();
        SCOPED_TRACE("ore row " + std::to_string(++rows));
        ExpectBody(row, "the row");
        ExpectPicture(ImageUnder(row, "Icon"), "the ore's picture");
        ExpectText(FindUnder(row, "Name"), "the ore's name");
        ExpectText(FindUnder(row, "Chance"), "the drop chance");
        ExpectText(FindUnder(row, "InStock"), "the stock");
    }
    EXPECT_EQ(rows, 3);

    GameObject* bonus = FindUnder(panel, "Pages/ProductionPage/Bonus");
    ASSERT_NE(bonus, nullptr);
    ExpectText(FindUnder(bonus, "Caption"), "the bonus caption");
    ExpectText(FindUnder(bonus, "Off"), "the note that no bonus runs");
    // The ad button shows one of its faces (a video, a coupon or free), whichever the ads allow.
    GameObject* face = nullptr;
    for (const char* name : {"Watch", "Coupon", "Free"})
        if (GameObject* label = FindUnder(bonus, std::string("Ad/") + name + "/Label");
            label && label->activeInHierarchy())
            face = label;
    ASSERT_NE(face, nullptr);
    ExpectText(face, "the ad button's face");
    const SDL_Color chosen = Body(FindUnder(panel, "Tabs/ProductionTab"));
    const SDL_Color other = Body(FindUnder(panel, "Tabs/WarehouseTab"));
    EXPECT_FALSE(IsleTest::Near(chosen, other, 30))
        << IsleTest::Describe(chosen) << " and " << IsleTest::Describe(other);

    PressUnder(panel, "Tabs/WarehouseTab");
    Settle();
    Draw();
    auto* upgrade = window->WarehouseUpgrade();
    ASSERT_NE(upgrade, nullptr);
    ExpectBody(upgrade->gameObject(), "the ore warehouse page");
    ExpectText(FindUnder(panel, "Pages/WarehousePage/Upgrade/Level"), "the ore warehouse's level");
    ExpectRequirements(upgrade);
    // The production page is gone from under it, and the tabs have swapped their looks.
    EXPECT_FALSE(production->activeInHierarchy());
    EXPECT_TRUE(IsleTest::Near(Body(FindUnder(panel, "Tabs/WarehouseTab")), chosen, 16));
    EXPECT_TRUE(IsleTest::Near(Body(FindUnder(panel, "Tabs/ProductionTab")), other, 16));
}

}  // namespace
