// The map inside the live game scene: bound by the scene's start, a tap on an
// open product's factory opens the scene's factory window, and a tap on the
// expedition marker after the tutorial opens the scene's expedition window.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/products/Product.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/world/ClosedRegionDisplay.h"
#include "game/ui/world/IslandRegionSelector.h"
#include "support/Tap.h"

namespace IsleTest {
namespace {

using GameSceneMapTest = FactoryWindowTest;

TEST_F(GameSceneMapTest, TheSceneStartBindsTheMapAndItsTapsOpenTheFactoryAndExpeditionWindows) {
    Start();
    auto* regions = Engine::FindObjectOfType<Game::IslandRegionSelector>();
    ASSERT_NE(regions, nullptr);
    Game::Island& island = *Game::GameInfo::Instance()->Island();
    // Compares addresses, not ids: the map has to show the very region objects of the running
    // model, as a copy would miss later changes.
    for (Game::IslandRegion& region : island.Regions())
        ASSERT_EQ(regions->GetIslandRegionById(region.Id())->Region(), &region) << "region " << region.Id();
    auto* marker = Engine::FindObjectOfType<Game::GameWorld::Islands::ClosedRegionDisplay>();
    ASSERT_NE(marker, nullptr) << "the expedition marker shows";

    // Done before the factory is looked at, as the object has to be active in the hierarchy for
    // the tap that follows.
    island.Regions().GetItem(1)->Product().Open();
    Engine::GameObject* factory = nullptr;
    // Only direct children of the region's map object are looked through, and they are told apart
    // by name.
    for (Engine::Transform* child : regions->GetIslandRegionById(1)->transform()->children())
        if (child->gameObject()->name() == "Factory") factory = child->gameObject();
    ASSERT_NE(factory, nullptr);
    ASSERT_TRUE(factory->activeInHierarchy());
    TapOnMap(factory);
    Settle();
    EXPECT_EQ(window->State(), Pelm::UI::Windows::Window::StateWindow::Open);
    // An open window alone would not prove much; it also has to show the factory of the region
    // that was tapped.
    EXPECT_EQ(window->CurrentFactory(), &island.Regions().GetItem(1)->Factory());
    // Closed again so that the second tap starts from the bare map.
    window->Close();
    Settle();

    // Searched with inactive objects included, because the window is still closed at this point.
    auto* expedition = Engine::FindObjectOfType<Game::TapOnButton>()
                           ->GetComponentInChildren<Game::UI::Windows::ExpeditionWindow>(true);
    ASSERT_NE(expedition, nullptr);
    // Set before the tap, since the marker leads to the expedition window only once the tutorial
    // is complete.
    Game::GameInfo::Instance()->StateTutorial()->SetComplete();
    TapOnMap(marker->gameObject());
    Settle();
    EXPECT_EQ(expedition->State(), Pelm::UI::Windows::Window::StateWindow::Open);
}

}  // namespace
}  // namespace IsleTest
