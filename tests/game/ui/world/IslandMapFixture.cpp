#include "game/ui/world/IslandMapFixture.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "framework/ui/windows/InstantWindowAnimation.h"
#include "framework/ui/windows/WindowActivity.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/world/ClosedRegionSelector.h"
#include "game/ui/world/IslandRegionSelector.h"
#include "support/Tap.h"

namespace IsleTest {

// The windows are handed to the selectors before RunStart, and `beforeStart` runs last before it,
// so a test can still change the model or the map ahead of the first start.
void IslandMapTest::StartMap(const std::function<void()>& beforeStart) {
    StartGame();
    Engine::GameObject::Create("WindowActivity")->AddComponent<Pelm::UI::Windows::WindowActivity>();
    Engine::GameObject* view = Engine::GameObject::Create("IslandCamera");
    view->transform()->SetPosition({0, 0, -10});
    camera = view->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(10);
    factoryWindow = Game::Scenes::BuildFactoryWindow(canvas);
    start = factoryWindow.start;
    map = Game::Scenes::BuildIslandMap(camera, canvas, factoryWindow.window, start);

    productNotOpenWindow = StandInWindow("ProductNotOpenWindow");
    // Records the region's id on each call, so a test can check which region asked for the window
    // and how often.
    map.regionSelector->SetProductNotOpenWindow([this](Game::IslandRegion& region) {
        productNotOpenRegions.push_back(region.Id());
        productNotOpenWindow->Open();
        return productNotOpenWindow;
    });
    expeditionWindow = StandInWindow("ExpeditionWindow");
    map.markerSelector->SetExpeditionWindow(expeditionWindow);
    if (beforeStart) beforeStart();
    RunStart();
    Frames(2);
}

// Left inactive, so the window begins hidden; the instant animation spares tests the wait for a
// transition.
Pelm::UI::Windows::Window* IslandMapTest::StandInWindow(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->AddComponent<Pelm::UI::Windows::InstantWindowAnimation>();
    auto* window = object->AddComponent<Pelm::UI::Windows::Window>();
    object->SetActive(false);
    return window;
}

Game::GameWorld::Islands::IslandRegionDisplay* IslandMapTest::RegionDisplay(int id) const {
    return map.regionSelector->GetIslandRegionById(id);
}

Game::FactoryProductionDisplay* IslandMapTest::FactoryObject(int id) const {
    return PartOf<Game::FactoryProductionDisplay>(map.regionSelector->gameObject(),
                                                  "Region" + std::to_string(id) + "/Factory");
}

Game::IslandRegion& IslandMapTest::Region(int id) const {
    return *Model().Island()->Regions().GetItem(id);
}

Engine::Vector2 IslandMapTest::ScreenOf(const Engine::GameObject* object) const {
    const Engine::Vector3 at = camera->WorldToScreenPoint(object->transform()->position());
    return {at.x, at.y};
}

// Equal points make a tap or a hold, different ones a drag. Each stage gets a frame of its own, so
// the game sees the touch begin before it moves or ends.
void IslandMapTest::Touch(Engine::Vector2 from, Engine::Vector2 to, double milliseconds, int finger) {
    Engine::Input::BeginTouch(finger, from);
    RunFrames(1);
    // The span counts in ticks of 100 ns, 10,000 to the millisecond: 50 ms becomes 500,000. The
    // clock advances before the move, so the whole hold time lies at the starting point.
    Engine::Clock::Advance(Engine::TimeSpan(static_cast<std::int64_t>(milliseconds * 10'000)));
    if (to.x != from.x || to.y != from.y) {
        Engine::Input::MoveTouch(finger, to);
        RunFrames(1);
    }
    Engine::Input::EndTouch(finger);
    RunFrames(2);
}

}  // namespace IsleTest
