// The island map: which touches are taps, what a tap reaches and what it
// opens, the expedition marker, fog, labels and progress arcs of the regions,
// and the zoom by keys, hold buttons, wheel and pinch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/localization/Localization.h"
#include "framework/time/ProgressTimer.h"
#include "framework/ui/camera/CameraSize.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/factories/ProductionCycle.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/progression/rareores/RareMineDisplay.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/StateTutorial.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/input/HoldButton.h"
#include "game/ui/input/MapZooming.h"
#include "game/ui/input/MapZoomingButtons.h"
#include "game/ui/windows/factory/FactoryWindow.h"
#include "game/ui/world/ClosedRegionDisplay.h"
#include "game/ui/world/ClosedRegionSelector.h"
#include "game/ui/world/FactoryProductionProgressDisplay.h"
#include "game/ui/world/IslandMapFixture.h"
#include "game/ui/world/IslandRegionSelector.h"
#include "game/ui/world/OrderFactoryDisplay.h"
#include "support/Tap.h"

namespace IsleTest {
namespace {

using Game::FactoryProductionProgressDisplay;
using Pelm::UI::Windows::Window;

// The tap's selections, counted.
struct Taps {
    // Both handlers capture `this`, so a Taps has to stay where it was constructed: a copied or
    // moved one would still record into the first object's vectors.
    explicit Taps(Game::FactoryTapSelector& selector)
        : factory(selector.Selected().Subscribe([this](Game::FactoryProductionDisplay& d) { factories.push_back(&d); })),
          order(selector.ProductionOrderSelected().Subscribe(
              [this](Game::UI::OrderFactoryDisplay& d) { orders.push_back(&d); })) {}
    // Declared ahead of the connections on purpose: members are built in this order and destroyed
    // in reverse, so the lists exist before a handler can push into them and outlive both
    // connections.
    std::vector<Game::FactoryProductionDisplay*> factories;
    std::vector<Game::UI::OrderFactoryDisplay*> orders;
    Pelm::ScopedConnection factory;
    Pelm::ScopedConnection order;
};

// Compares x and y within 1e-5 and leaves z out, so two objects at different depths still count as
// standing on the same spot.
bool Same(Engine::Vector3 a, Engine::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f;
}

// ---- which touches are taps ---------------------------------------------------

TEST_F(IslandMapTest, AOneFingerTouchIsATapWithinFiftyPixelsAndThreeHundredMillisecondsInclusive) {
    StartMap();
    Taps taps(*map.taps);
    struct Case {
        const char* name;
        Engine::Vector2 move;
        double milliseconds;
        bool tap;
    };
    // The diagonal moves are 3-4-5 triangles: {30, -40} and {-40, 30} are sqrt(900 + 1600) = 50
    // pixels long. They therefore sit exactly on the limit, and they fail if the distance is
    // judged per axis sum (70) or if the comparison excludes the limit itself.
    const Case cases[] = {
        {"still and quick", {0, 0}, 0, true},
        {"50 pixels exactly", {30, -40}, 0, true},
        {"300 ms exactly", {0, 0}, 300, true},
        {"both limits at once", {-40, 30}, 300, true},
        {"50.01 pixels", {50.01f, 0}, 0, false},
        {"301 ms", {0, 0}, 301, false},
    };
    for (const Case& c : cases) {
        // Emptied per case, so the size checked below is 0 or 1 for this touch alone and does not
        // depend on the cases before it.
        taps.factories.clear();
        const Engine::Vector2 at = ScreenOf(FactoryObject(1)->gameObject());
        // The move is centred on the factory: a 50 pixel move starts 25 pixels to one side and
        // ends 25 to the other. Both ends stay close to the factory, so a missing selection comes
        // from the tap limits and not from a touch that ended beside the object.
        Touch(at - c.move * 0.5f, at + c.move * 0.5f, c.milliseconds);
        EXPECT_EQ(taps.factories.size(), c.tap ? 1u : 0u) << c.name;
        if (c.tap && !taps.factories.empty()) {
            EXPECT_EQ(taps.factories.front(), FactoryObject(1)) << c.name;
        }
    }
}

TEST_F(IslandMapTest, FramesWithASecondFingerAreSkipped) {
    StartMap();
    Taps taps(*map.taps);
    using Engine::Input;
    const Engine::Vector2 at = ScreenOf(FactoryObject(1)->gameObject());
    // 300 pixels on both axes is about 424 pixels away, far past the 50 pixel limit. When the
    // second finger lifts alone at this spot, its end cannot pass as a tap that started at the
    // factory.
    const Engine::Vector2 elsewhere = at + Engine::Vector2{300, 300};

    // The first finger lifts while the second is still down: no tap.
    Input::BeginTouch(0, at);
    // A frame runs between the input events so that the selector sees one finger, then two, then
    // one, as separate states; events put into the same frame would not exercise the skipping.
    RunFrames(1);
    Input::BeginTouch(1, elsewhere);
    RunFrames(1);
    Input::EndTouch(0);
    RunFrames(2);
    Input::EndTouch(1);
    RunFrames(2);
    EXPECT_TRUE(taps.factories.empty());

    // A second finger that came and went before the first lifts does not stop the tap.
    Input::BeginTouch(0, at);
    RunFrames(1);
    Input::BeginTouch(1, elsewhere);
    RunFrames(1);
    Input::EndTouch(1);
    // Lets the second finger's end pass before the first one lifts, so the first finger's end
    // falls in a frame where it is the sole touch and can be judged.
    RunFrames(2);
    Input::EndTouch(0);
    RunFrames(2);
    EXPECT_EQ(taps.factories.size(), 1u);
}

TEST_F(IslandMapTest, TouchesOverTheInterfaceAreNotTapsAndAnEndOffItIsJudgedAgainstTheLastStart) {
    StartMap();
    Taps taps(*map.taps);
    const Engine::Vector2 at = ScreenOf(FactoryObject(1)->gameObject());
    // A panel of the interface over the factory's right half.
    Engine::GameObject* panel = Game::Scenes::Kit::Child("Panel", canvas, true);
    // Both anchors and the pivot are set so that Place works in plain screen coordinates: anchored
    // to the zero corner with the pivot on the left edge, the panel spans x from at.x + 5 to at.x
    // + 205 and is centred on the factory's height. A touch at +40 lands on it, one at -20 misses
    // it.
    Game::Scenes::Kit::RectOf(panel)->SetAnchorMin({0, 0});
    Game::Scenes::Kit::RectOf(panel)->SetAnchorMax({0, 0});
    Game::Scenes::Kit::RectOf(panel)->SetPivot({0, 0.5f});
    Game::Scenes::Kit::Place(panel, {200, 200}, {at.x + 5, at.y});
    panel->AddComponent<Engine::UI::Image>();
    RunFrames(1);

    const Engine::Vector2 onPanel = at + Engine::Vector2{40, 0};
    TouchAt(onPanel);
    EXPECT_TRUE(taps.factories.empty()) << "a touch on the panel";

    // A tap beside the panel records its start; a touch that begins on the panel and ends beside
    // it is judged against that start.
    const Engine::Vector2 beside = at - Engine::Vector2{20, 0};
    TouchAt(beside);
    ASSERT_EQ(taps.factories.size(), 1u);
    // The start on the panel is not recorded, so the end is measured from the previous tap's start
    // at the same spot: 0 pixels. Measured from where this finger really went down it would be 40
    // + 20 = 60 pixels and no tap. The time limit holds as well, because the local clock has not
    // moved since that earlier start.
    Touch(onPanel, beside);
    EXPECT_EQ(taps.factories.size(), 2u);
    // ... and a slow one is too late for it.
    Touch(onPanel, beside, 400);
    EXPECT_EQ(taps.factories.size(), 2u);
}

// ---- what a tap reaches ---------------------------------------------------------

TEST_F(IslandMapTest, ATapGoesToTheFactoryThenTheOrderFactoryThenTheRareMineThenTheMarker) {
    StartMap();
    Taps taps(*map.taps);
    // A mine opens with its region; another one stays closed.
    Game::Core::World::RareOres::RareMineState* mine = nullptr;
    Game::Core::World::RareOres::RareMineState* closed = nullptr;
    // Takes the first two mines of the collection. `closed` is assigned after `mine`, so the
    // single null check below covers both pointers.
    for (auto& item : Model().Island()->RareOreMining().RareMines()) {
        if (!mine)
            mine = &item;
        else if (!closed)
            closed = &item;
    }
    ASSERT_NE(closed, nullptr);
    // The mine is opened through its configured region and not directly, so the asserts that
    // follow also confirm that the second mine does not hang on the same region.
    Region(mine->Config().RegionIdToOpen).Open();
    ASSERT_TRUE(mine->IsOpen());
    ASSERT_FALSE(closed->IsOpen());

    // Everything on one object, on a spot of the sea; the components go one by one from the front.
    Engine::GameObject* object = Engine::GameObject::Create("Everything");
    object->transform()->SetPosition({0, -8.5f, -2});
    // One collider serves the whole stack of components, so every tap hits the same object and the
    // order of precedence alone decides which component receives it.
    object->AddComponent<Engine::BoxCollider2D>();
    auto* factory = object->AddComponent<Game::FactoryProductionDisplay>();
    auto* order = object->AddComponent<Game::UI::OrderFactoryDisplay>();
    auto* rare = object->AddComponent<Game::Core::World::RareOres::RareMineDisplay>();
    auto* marker = object->AddComponent<Game::GameWorld::Islands::ClosedRegionDisplay>();
    rare->Init(*mine);
    int mines = 0, markers = 0;
    Pelm::ScopedConnection mineSelected =
        rare->Selected().Subscribe([&](Game::Core::World::RareOres::RareMineState&) { ++mines; });
    Pelm::ScopedConnection markerSelected = marker->Selected().Subscribe([&] { ++markers; });
    RunFrames(1);

    struct Step {
        const char* reached;
        Engine::Component* removeAfter;
        std::size_t factories, orders;
        int mines, markers;
    };
    // The counts are running totals, never reset. A row expects exactly one of them to have grown
    // by one, which also shows that the tap was not passed on to the components behind. In the
    // last row the object has just its collider left, so the totals repeat.
    const Step steps[] = {
        {"the factory", factory, 1, 0, 0, 0},
        {"the order factory", order, 1, 1, 0, 0},
        {"the rare mine", rare, 1, 1, 1, 0},
        {"the marker", marker, 1, 1, 1, 1},
        {"nothing", nullptr, 1, 1, 1, 1},
    };
    for (const Step& step : steps) {
        TouchAt(ScreenOf(object));
        EXPECT_EQ(taps.factories.size(), step.factories) << step.reached;
        EXPECT_EQ(taps.orders.size(), step.orders) << step.reached;
        EXPECT_EQ(mines, step.mines) << step.reached;
        EXPECT_EQ(markers, step.markers) << step.reached;
        // Removal comes after the checks, and the frame behind it separates the removal from the
        // next tap, which then finds the next component in front.
        if (step.removeAfter) Engine::Object::Destroy(step.removeAfter);
        RunFrames(1);
    }
    // Both components are destroyed by now; the pointers are compared as addresses and must not be
    // dereferenced here.
    EXPECT_EQ(taps.factories.front(), factory);
    EXPECT_EQ(taps.orders.front(), order);

    // A closed mine takes the tap and does nothing with it.
    Engine::Object::Destroy(object);
    Engine::GameObject* closedMine = Engine::GameObject::Create("ClosedMine");
    closedMine->transform()->SetPosition({0, -8.5f, -2});
    closedMine->AddComponent<Engine::BoxCollider2D>();
    auto* closedDisplay = closedMine->AddComponent<Game::Core::World::RareOres::RareMineDisplay>();
    closedDisplay->Init(*closed);
    // Assigning to the existing connections moves the two counters over to the new object. They
    // carry on from 1, so the expected value of 1 below means that this tap added nothing.
    mineSelected = closedDisplay->Selected().Subscribe([&](Game::Core::World::RareOres::RareMineState&) { ++mines; });
    // The marker is here to prove that a closed mine blocks the tap: had the mine let it through,
    // the marker behind it would raise `markers` to 2.
    auto* closedMarker = closedMine->AddComponent<Game::GameWorld::Islands::ClosedRegionDisplay>();
    markerSelected = closedMarker->Selected().Subscribe([&] { ++markers; });
    RunFrames(1);
    TouchAt(ScreenOf(closedMine));
    EXPECT_EQ(mines, 1);
    EXPECT_EQ(markers, 1);
}

TEST_F(IslandMapTest, TheMapHoldsADisplayPerRegionAndEveryOrderFactoryAndATapOnAnOrderFactoryReachesIt) {
    StartMap();
    for (Game::IslandRegion& region : Model().Island()->Regions()) {
        auto* display = RegionDisplay(region.Id());
        ASSERT_NE(display, nullptr) << "region " << region.Id();
        // Compares addresses: the display has to be bound to the model's own region object, not to
        // an equal one, or changes in the model would not reach it.
        EXPECT_EQ(display->Region(), &region);
    }
    ASSERT_FALSE(map.orderFactories.empty());
    Taps taps(*map.taps);
    TouchAt(ScreenOf(map.orderFactories.front()->gameObject()));
    ASSERT_EQ(taps.orders.size(), 1u);
    EXPECT_EQ(taps.orders.front(), map.orderFactories.front());
}

// ---- what a tap opens -----------------------------------------------------------

TEST_F(IslandMapTest, AFactoryWhoseProductIsClosedOpensTheProductNotOpenWindowOneAtATime) {
    StartMap();
    // The case needs this exact pair of states: the region is open, so its factory is visible and
    // can be tapped, while its product is still closed. If the new game's setup changes, these
    // asserts fail before the misleading ones below.
    ASSERT_TRUE(Region(1).IsOpen());
    ASSERT_FALSE(Region(1).Product().IsOpen());
    const Engine::Vector2 at = ScreenOf(FactoryObject(1)->gameObject());

    TouchAt(at);
    EXPECT_EQ(productNotOpenRegions, std::vector<int>{1});
    EXPECT_TRUE(map.regionSelector->IsOpen());
    TouchAt(at);
    EXPECT_EQ(productNotOpenRegions.size(), 1u) << "a tap while its window is open";

    productNotOpenWindow->Close();
    // Checked without a frame in between: the selector's flag has to drop as soon as the close is
    // requested, since the next tap follows at once.
    EXPECT_FALSE(map.regionSelector->IsOpen());
    TouchAt(at);
    EXPECT_EQ(productNotOpenRegions.size(), 2u) << "a tap after it started closing";
    EXPECT_NE(factoryWindow.window->State(), Window::StateWindow::Open);
}

TEST_F(IslandMapTest, AFactoryWhoseProductIsOpenOpensTheFactoryWindowUntilItStartsClosing) {
    StartMap();
    Region(1).Product().Open();
    const Engine::Vector2 at = ScreenOf(FactoryObject(1)->gameObject());
    int openings = 0;
    // Openings are counted as well as the state, because a second opening of a window that is
    // already open would not show in its state.
    Pelm::ScopedConnection opening = factoryWindow.window->Opening().Subscribe([&](Window*) { ++openings; });

    TouchAt(at);
    Settle();
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(factoryWindow.window->State(), Window::StateWindow::Open);
    EXPECT_TRUE(map.regionSelector->IsOpen());
    EXPECT_TRUE(productNotOpenRegions.empty());

    // Closing starts the moment the close is asked: the flag is clear before the animation ends.
    factoryWindow.window->Close();
    EXPECT_FALSE(map.regionSelector->IsOpen());
    Settle();
    TouchAt(at);
    Settle();
    EXPECT_EQ(openings, 2);
    factoryWindow.window->Close();
    Settle();
}

TEST_F(IslandMapTest, WithoutAProductNotOpenWindowATapOnAClosedProductLeavesTheMapFree) {
    StartMap();
    map.regionSelector->SetProductNotOpenWindow({});
    const Engine::Vector2 at = ScreenOf(FactoryObject(1)->gameObject());
    TouchAt(at);
    // No window has opened, so no closing could ever clear the flag. Setting it here would block
    // the map for good, which the second tap below would reveal by not opening the factory window.
    EXPECT_FALSE(map.regionSelector->IsOpen());
    Region(1).Product().Open();
    TouchAt(at);
    Settle();
    EXPECT_EQ(factoryWindow.window->State(), Window::StateWindow::Open);
    factoryWindow.window->Close();
    Settle();
}

// ---- the expedition marker ------------------------------------------------------

TEST_F(IslandMapTest, TheMarkerStandsOnTheRegionOfTheCurrentExpeditionAndHidesWithoutOne) {
    StartMap();
    Game::ExpeditionCollection& expeditions = Model().Island()->Expeditions();
    // One reference is kept through the whole test: SetExpedition changes the current expedition
    // in place, so its Id() follows every step, and a listener bound to it stays valid.
    Game::Expedition& expedition = expeditions.Current();
    ASSERT_TRUE(expedition.IsAvailable());
    Engine::GameObject* marker = map.marker->gameObject();
    const int first = expedition.Id();

    struct Case {
        const char* name;
        int expeditionId;
        bool shown;
    };
    const Case cases[] = {
        {"the first expedition", first, true},
        {"the next one", first + 1, true},
        {"one further", first + 2, true},
        {"past the last", 1000, false},
        {"back to the first", first, true},
    };
    for (const Case& c : cases) {
        expeditions.SetExpedition(c.expeditionId);
        // No frame runs after SetExpedition; the marker has to react within the call. The order of
        // cases matters too: returning to the first expedition after 1000 shows that a hidden
        // marker comes back.
        EXPECT_EQ(marker->activeSelf(), c.shown) << c.name;
        if (c.shown) {
            ASSERT_EQ(expedition.Id(), c.expeditionId) << c.name;
            // The expedition's id doubles as the region's id in this lookup, so an expedition is
            // expected to stand on the region with the same number.
            EXPECT_TRUE(Same(marker->transform()->localPosition(), RegionDisplay(c.expeditionId)->GetLocalPosition()))
                << c.name;
        }
    }

    // A region the map has no display for hides it too.
    Engine::Object::Destroy(RegionDisplay(first));
    RunFrames(1);
    expeditions.SetExpedition(first);
    EXPECT_FALSE(marker->activeSelf());
    expeditions.SetExpedition(first + 1);
    EXPECT_TRUE(marker->activeSelf());
}

TEST_F(IslandMapTest, TheMarkerOpensTheExpeditionWindowOnlyOnceTheTutorialIsComplete) {
    StartMap();
    ASSERT_FALSE(Model().StateTutorial()->IsTutorialCompleted());
    ASSERT_TRUE(map.marker->gameObject()->activeSelf());
    // Read once, before the first tap. Both taps go to the same point, so the completed tutorial
    // is the one difference between them.
    const Engine::Vector2 at = ScreenOf(map.marker->gameObject());

    TouchAt(at);
    EXPECT_NE(expeditionWindow->State(), Window::StateWindow::Open) << "during the tutorial";
    Model().StateTutorial()->SetComplete();
    TouchAt(at);
    EXPECT_EQ(expeditionWindow->State(), Window::StateWindow::Open) << "after the tutorial";
    EXPECT_TRUE(productNotOpenRegions.empty()) << "the marker's tap reached no factory";
}

// ---- fog, labels and the lock -----------------------------------------------------

TEST_F(IslandMapTest, ARegionThatOpensFadesItsFogAndShowsItsFactoryAtOnce) {
    StartMap();
    const int id = 2;
    Game::GameWorld::Islands::IslandRegionDisplay* display = RegionDisplay(id);
    Engine::GameObject* fog = Part(display->gameObject(), "Fog");
    auto* cloud = PartOf<Engine::SpriteRenderer>(display->gameObject(), "Fog/Cloud");
    ASSERT_FALSE(Region(id).IsOpen());
    EXPECT_TRUE(fog->activeSelf());
    EXPECT_FALSE(FactoryObject(id)->gameObject()->activeSelf());
    EXPECT_TRUE(Part(display->gameObject(), "Fog")->activeSelf());
    EXPECT_FALSE(Part(RegionDisplay(1)->gameObject(), "Fog")->activeSelf()) << "an open region has no fog";
    EXPECT_TRUE(FactoryObject(1)->gameObject()->activeSelf());

    Region(id).Open();
    EXPECT_TRUE(FactoryObject(id)->gameObject()->activeSelf()) << "the factory shows at once";
    // At 60 frames a second the checkpoints are 15 frames = 0.25 s (half faded), 15 + 18 = 33
    // frames = 0.55 s (transparent but still active) and 39 frames = 0.65 s (inactive). The middle
    // one lies between the end of the fade and the 0.6 s at which the object is hidden, so
    // changing either duration means recounting the frames.
    Frames(15);  // a quarter second
    EXPECT_TRUE(fog->activeSelf());
    EXPECT_GT(cloud->color().a, 0.2f);
    EXPECT_LT(cloud->color().a, 0.8f);
    Frames(18);  // past the fade
    EXPECT_NEAR(cloud->color().a, 0.0f, 1e-4f);
    EXPECT_TRUE(fog->activeSelf()) << "hidden only after 0.6 s";
    Frames(6);
    EXPECT_FALSE(fog->activeSelf());
}

TEST_F(IslandMapTest, AClosedProductIsLabelledNotOpenWithALockUntilItOpens) {
    StartMap();
    Game::FactoryProductionDisplay* factory = FactoryObject(1);
    auto* name = PartOf<Pelm::Localizations::LocalizedTmp>(factory->gameObject(), "Label/Name");
    Engine::GameObject* lock = Part(factory->gameObject(), "Lock");
    auto* icon = PartOf<Engine::SpriteRenderer>(factory->gameObject(), "Icon");
    EXPECT_EQ(icon->sprite(), Region(1).Product().Config().Icon);
    // The expected label comes from the localization table, so rewording the text does not break
    // the test; the assert keeps a missing key from being dereferenced as an empty optional.
    const auto notOpen = Pelm::Localizations::Localization::Instance()->GetValue("product.not.open");
    ASSERT_TRUE(notOpen.has_value());
    EXPECT_EQ(TextOf(name), *notOpen);
    EXPECT_TRUE(lock->activeSelf());

    Region(1).Product().Open();
    EXPECT_EQ(TextOf(name), "Logs");
    EXPECT_FALSE(lock->activeSelf());
}

TEST_F(IslandMapTest, ADisplayWithoutARegionLogsAndStaysUnboundAndTheTearDownLetsTheModelGo) {
    // The capture has to exist before StartMap, because the error is logged while the map starts.
    Engine::LogCapture log;
    StartMap([this] {
        Engine::GameObject* stray = Game::Scenes::Kit::Child("Stray", map.regionSelector->gameObject());
        // Added between the build and the scene start, as a child of the selector, so that the
        // start finds it along with the real displays. No region has the id 999; the display stays
        // registered under it, but with a null Region().
        stray->AddComponent<Game::GameWorld::Islands::IslandRegionDisplay>()->SetRegionId(999);
    });
    bool logged = false;
    for (const auto& entry : log.Entries())
        logged = logged || (entry.type == Engine::LogType::Error && entry.message == "Region is null");
    EXPECT_TRUE(logged);
    EXPECT_EQ(map.regionSelector->GetIslandRegionById(999)->Region(), nullptr);

    // After the tear-down a region that opens leaves the map as it was.
    map.regionSelector->Destroy();
    Region(2).Open();
    // The region itself did open. Its factory stays hidden because nothing on the map listens any
    // more; an active factory here would mean a subscription that outlived the selector.
    EXPECT_FALSE(FactoryObject(2)->gameObject()->activeSelf());
}

// ---- the progress arc -------------------------------------------------------------

TEST_F(IslandMapTest, TheArcShowsTheCycleLeftAndItsColoursTheBalanceAndTheWarehouse) {
    StartMap();
    Game::IslandRegion& region = Region(1);
    region.Product().Open();
    Game::Factory& factory = region.Factory();
    Game::Production& production = factory.Production();
    // ChangeStateWorking is a toggle, so calling it unconditionally would stop a production that
    // is already running.
    if (!production.IsWorking()) production.ChangeStateWorking();
    Frames(2);
    auto* arc = PartOf<Engine::SpriteRenderer>(FactoryObject(1)->gameObject(), "Progress/Arc");
    auto* back = PartOf<Engine::SpriteRenderer>(FactoryObject(1)->gameObject(), "Progress/Back");
    Pelm::Time::Timer::ProgressTimer& timer = production.ProductionCycle().Timer();
    ASSERT_TRUE(timer.IsActive());
    ASSERT_TRUE(factory.IsBusy());
    EXPECT_TRUE(PartOf<FactoryProductionProgressDisplay>(FactoryObject(1)->gameObject(), "Progress")->IsFollowing());

    const double target = timer.TargetTime();
    struct Case {
        const char* name;
        double leftShare;  // of the cycle, after the reduction
    };
    for (const Case& c : {Case{"three quarters left", 0.75}, Case{"half left", 0.5}, Case{"a tenth left", 0.1}}) {
        // Restarts the timer with the full cycle as its target and a share of it left. The
        // reduction by zero keeps that share, and no frame runs before the arc is read, so no time
        // slips away. The arc is in degrees: 0.75 gives 270, 0.5 gives 180 and 0.1 gives 36.
        timer.Start(target, target * c.leftShare);
        timer.Reduce(0);
        EXPECT_NEAR(arc->GetFloat(FactoryProductionProgressDisplay::ArcProperty), c.leftShare * 360, 0.05)
            << c.name;
    }
    timer.Stop();
    EXPECT_FLOAT_EQ(arc->GetFloat(FactoryProductionProgressDisplay::ArcProperty), 360);

    auto same = [](Engine::Color a, Engine::Color b) { return a == b; };
    Game::WarehouseProduct& stock = factory.WarehouseProduct();
    // States the condition behind the normal colour: at least as much of the product arrives as is
    // used up. Equal amounts still count as enough.
    EXPECT_GE(stock.Arrival().Value(), stock.Consumption().TotalExpenses().Value());
    EXPECT_TRUE(same(arc->color(), FactoryProductionProgressDisplay::_normal));
    EXPECT_TRUE(same(back->color(), FactoryProductionProgressDisplay::_freeWarehouseColor));

    // A factory that needs more of the product than comes in turns the arc red.
    Game::IslandRegion& consumer = Region(2);
    consumer.Open();
    consumer.Product().Open();
    Game::Production& consuming = consumer.Factory().Production();
    // The upgrade lifts the second factory's use of the first one's product above what arrives.
    // The assert on the stock confirms that it was enough, so a change in balance fails there and
    // not at the colour.
    consuming.Upgrade(200);
    if (!consuming.IsWorking()) consuming.ChangeStateWorking();
    ASSERT_LT(stock.Arrival().Value(), stock.Consumption().TotalExpenses().Value());
    EXPECT_TRUE(same(arc->color(), FactoryProductionProgressDisplay::_notEnough));

    consuming.ChangeStateWorking();
    EXPECT_TRUE(same(arc->color(), FactoryProductionProgressDisplay::_normal)) << "the consumer stopped";

    // A full warehouse turns the disc amber.
    stock.Add(stock.Capacity().Value());
    ASSERT_TRUE(stock.IsFull());
    EXPECT_TRUE(same(back->color(), FactoryProductionProgressDisplay::_fullWarehouseColor));

    // Hidden, the arc follows nothing; shown again it takes the colours as they are now.
    FactoryObject(1)->SetActive(false);
    // Toggles the consumer back on while the factory is hidden. The balance is short again, yet
    // the arc keeps its old colour, which proves that a hidden display has let go of the model.
    // Showing it must then read the current state, since no further change will arrive to prompt
    // it.
    consuming.ChangeStateWorking();
    EXPECT_TRUE(same(arc->color(), FactoryProductionProgressDisplay::_normal));
    FactoryObject(1)->SetActive(true);
    EXPECT_TRUE(same(arc->color(), FactoryProductionProgressDisplay::_notEnough));
}

// ---- zoom -----------------------------------------------------------------------

TEST_F(IslandMapTest, KeysZoomInAndOutOneGroupAtATimeAndNotWhileAWindowIsOpen) {
    StartMap();
    using Engine::Input;
    using Engine::KeyCode;
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        bool windowOpen;
        int direction;  // of the view's size: -1 smaller (zoomed in), +1 larger
    };
    const Case cases[] = {
        {"none", {}, false, 0},
        {"Equals", {KeyCode::Equals}, false, -1},
        {"Plus", {KeyCode::Plus}, false, -1},
        {"Keypad Plus", {KeyCode::KeypadPlus}, false, -1},
        {"Minus", {KeyCode::Minus}, false, +1},
        {"Keypad Minus", {KeyCode::KeypadMinus}, false, +1},
        {"Plus and Minus", {KeyCode::Plus, KeyCode::Minus}, false, 0},
        {"Equals and Keypad Minus", {KeyCode::Equals, KeyCode::KeypadMinus}, false, 0},
        {"Plus with a window open", {KeyCode::Plus}, true, 0},
        {"Minus with a window open", {KeyCode::Minus}, true, 0},
    };
    for (const Case& c : cases) {
        // The size is set back for every case, so the expected values do not build on each other
        // and the zoom starts well clear of its limits.
        camera->SetOrthographicSize(8);
        if (c.windowOpen) {
            productNotOpenWindow->Open();
            RunFrames(1);
        }
        for (KeyCode key : c.keys) Input::PressKey(key);
        RunFrames(3);  // three frames of zoom
        for (KeyCode key : c.keys) Input::ReleaseKey(key);
        RunFrames(1);
        // The speed is 20 units a second, so three frames at 60 a second change the size by 3 * 20
        // / 60 = 1: 7 when zooming in, 9 when zooming out, and 8 when the two directions cancel
        // out or a window is open.
        const float expected = 8 + static_cast<float>(c.direction) * 3 * 20.0f / 60.0f;
        EXPECT_NEAR(camera->orthographicSize(), expected, 1e-3f) << c.name;
        if (c.windowOpen) {
            productNotOpenWindow->Close();
            RunFrames(1);
        }
    }
}

TEST_F(IslandMapTest, HoldButtonsWheelAndPinchZoomTheSameWayAsTheKeysAndTheButtonsHideWhileAWindowIsOpen) {
    StartMap();
    using Engine::Input;
    Engine::GameObject* buttons = Part(canvas, "MapZoom/Buttons");
    ASSERT_TRUE(buttons->activeSelf());
    // Presses through the pointer and not through the button's methods, so the interface's own hit
    // test is part of the check. The frame after the release lets the button notice it before the
    // next case begins.
    auto hold = [](Game::TapOnField::HoldButton* button, int frames) {
        Input::MovePointer(ScreenCentre(button->gameObject()));
        Input::PressMouseButton(0);
        RunFrames(frames);
        Input::ReleaseMouseButton(0);
        RunFrames(1);
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        int direction;
    };
    const Engine::Vector2 middle{540, 960};
    const Case cases[] = {
        {"the plus button", [&] { hold(map.plusButton, 4); }, -1},
        {"the minus button", [&] { hold(map.minusButton, 4); }, +1},
        {"the wheel away", [] { Input::Scroll({0, 1}); RunFrames(1); }, -1},
        {"the wheel back", [] { Input::Scroll({0, -1}); RunFrames(1); }, +1},
        {"fingers spread",
         [&] {
             // The fingers start 200 pixels apart and end 400 apart. The frame between the two
             // positions gives the pinch a distance to compare with, and the two frames after the
             // lift clear the touches away for the next case.
             Input::BeginTouch(0, middle - Engine::Vector2{100, 0});
             Input::BeginTouch(1, middle + Engine::Vector2{100, 0});
             RunFrames(1);
             Input::MoveTouch(0, middle - Engine::Vector2{200, 0});
             Input::MoveTouch(1, middle + Engine::Vector2{200, 0});
             RunFrames(1);
             Input::EndTouch(0);
             Input::EndTouch(1);
             RunFrames(2);
         },
         -1},
    };
    for (const Case& c : cases) {
        camera->SetOrthographicSize(8);
        c.act();
        const float change = camera->orthographicSize() - 8;
        // Reduces the change to its sign, because the inputs zoom by different amounts and only
        // the direction is common to them.
        EXPECT_EQ(change < 0 ? -1 : change > 0 ? 1 : 0, c.direction) << c.name << ": " << change;
    }

    // A button held stops with its release.
    camera->SetOrthographicSize(8);
    hold(map.plusButton, 4);
    const float afterRelease = camera->orthographicSize();
    RunFrames(5);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), afterRelease);
    EXPECT_FALSE(map.plusButton->IsHold());

    productNotOpenWindow->Open();
    RunFrames(1);
    EXPECT_FALSE(buttons->activeSelf()) << "hidden while a window is open";
    camera->SetOrthographicSize(8);
    // Called directly, since hidden buttons cannot be pressed: the zoom methods must refuse by
    // themselves while a window is open, not merely rely on being out of reach.
    map.zoomButtons->PlusZoom();
    map.zoomButtons->MinusZoom();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8) << "the buttons' zoom is idle too";
    productNotOpenWindow->Close();
    RunFrames(1);
    EXPECT_TRUE(buttons->activeSelf());
}

TEST_F(IslandMapTest, AHoldButtonHiddenWhileHeldDoesNotGoOnByItselfWhenShownAgain) {
    StartMap();
    using Engine::Input;
    Input::MovePointer(ScreenCentre(map.plusButton->gameObject()));
    Input::PressMouseButton(0);
    RunFrames(2);
    ASSERT_TRUE(map.plusButton->IsHold());
    productNotOpenWindow->Open();
    RunFrames(1);
    // The release happens while the button is hidden, so the button cannot count on being told of
    // it. The held state has to be dropped when it is hidden, or it would zoom on once the window
    // closes.
    Input::ReleaseMouseButton(0);
    RunFrames(1);
    productNotOpenWindow->Close();
    RunFrames(1);
    // Set after the button is back, so that the zoom from the two held frames is wiped out and any
    // change over the next five frames comes from a hold that went on.
    camera->SetOrthographicSize(8);
    RunFrames(5);
    EXPECT_FALSE(map.plusButton->IsHold());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8);
}

}  // namespace
}  // namespace IsleTest
