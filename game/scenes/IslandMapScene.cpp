/*
 * Builds the map in the world and its touch controls: a region with fog and factory for each
 * product config, rare mines beside their regions, order factories, the expedition marker and the
 * zoom buttons on the canvas. Sorted config ids decide what stands where: regions take the places
 * nearest the centre and order factories the ones after them, from one list of places. The camera
 * object, the map and the zoom panel are kept inactive while they are wired and are switched back
 * at the end, before the selectors join the start list.
 */
#include "game/scenes/IslandMapScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/common/ConfigAssets.h"
#include "config/orders/OrderFactoryConfig.h"
#include "config/products/ProductConfig.h"
#include "config/rareores/RareOreMiningConfigs.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/camera/CameraDrag.h"
#include "framework/ui/camera/CameraSize.h"
#include "framework/ui/switches/State.h"
#include "game/model/economy/island/Fog.h"
#include "game/model/progression/rareores/RareMineDisplay.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/input/FactoryTapSelector.h"
#include "game/ui/input/HoldButton.h"
#include "game/ui/input/MapZooming.h"
#include "game/ui/input/MapZoomingButtons.h"
#include "game/ui/world/ClosedRegionDisplay.h"
#include "game/ui/world/ClosedRegionSelector.h"
#include "game/ui/world/FactoryProductionDisplay.h"
#include "game/ui/world/FactoryProductionProgressDisplay.h"
#include "game/ui/world/IslandRegionDisplay.h"
#include "game/ui/world/IslandRegionSelector.h"
#include "game/ui/world/OrderFactoryDisplay.h"

namespace Game::Scenes {

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Kit::Child;
using Kit::Place;
using Kit::RectOf;

// Drawing order on the map, lower first.
enum Order { kTile = 1, kIcon, kBadge, kArc, kFog, kMarker };

// The region tile's side in world units (its picture: 128 pixels).
constexpr float kTileSide = 1.28f;
// A rare mine's ring, apart from the factories' green.
constexpr Engine::Color kRareMineRing{0.55f, 0.35f, 0.85f, 1};

// Places on a hexagonal grid around the island's centre, nearest first (then counter-clockwise
// from the east), so region 1 stands in the middle and later ones further out.
std::vector<Vector3> MapPlaces(std::size_t count) {
    struct Place {
        float distance, angle;
        Vector3 at;
    };
    std::vector<Place> places;
    // Steps of -4 to 4 both ways give 9 * 9 = 81 places, so no more than 81 are returned however
    // large the count.
    const int rings = 4;
    for (int q = -rings; q <= rings; ++q)
        for (int r = -rings; r <= rings; ++r) {
            // q steps east, r steps up and half a step to the right, so all six neighbours lie one
            // spacing away: q = 0, r = 1 gives 0.5 and 0.866 spacings, whose distance is 1.
            const float x = kMapSpacing * (static_cast<float>(q) + static_cast<float>(r) * 0.5f);
            const float y = kMapSpacing * static_cast<float>(r) * 0.8660254f;
            float angle = std::atan2(y, x);
            // atan2 gives angles below zero for the lower half; a full turn added puts them after
            // the upper half, so a place at -60 degrees sorts as 300. The small tolerance keeps an
            // angle a hair under zero in the east, first and not last.
            if (angle < -1e-4f) angle += 6.2831853f;
            // Rounded to hundredths because places of one ring can differ in the last digits of
            // their floats; unrounded, that noise and not the angle would order the ring.
            places.push_back({std::round(std::hypot(x, y) * 100) / 100, angle, {x, y, 0}});
        }
    // Distances can be compared exactly because they are rounded. The result starts with the
    // centre at index 0, then the six neighbours from due east at index 1 to index 6, then the
    // next ring from 30 degrees.
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.angle < b.angle;
    });
    std::vector<Vector3> out;
    for (std::size_t i = 0; i < count && i < places.size(); ++i) out.push_back(places[i].at);
    return out;
}

Engine::SpriteRenderer* SpriteOn(GameObject* object, const std::string& sprite, int order) {
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSortingOrder(order);
    return renderer;
}

GameObject* SpriteChild(GameObject* parent, const std::string& name, const std::string& sprite, int order,
                        Vector3 at = {}, float scale = 1) {
    GameObject* object = Child(name, parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalScale({scale, scale, 1});
    SpriteOn(object, sprite, order);
    return object;
}

// A label standing in the world: a canvas of 100 units a world unit.
Pelm::Localizations::LocalizedTmp* WorldLabel(GameObject* parent, Vector3 at) {
    GameObject* canvas = Child("Label", parent, true);
    canvas->AddComponent<Engine::UI::Canvas>()->SetRenderMode(Engine::UI::Canvas::RenderMode::WorldSpace);
    // 260 by 50 canvas units at a scale of 0.01 make a label 2.6 by 0.5 world units, about twice
    // as wide as a tile.
    RectOf(canvas)->SetSizeDelta({260, 50});
    canvas->transform()->SetLocalPosition(at);
    canvas->transform()->SetLocalScale({0.01f, 0.01f, 1});
    return Kit::Label(canvas, "Name", "", {260, 50}, {0, 0}, 32);
}

// The factory object of a region: tile, product icon, lock, name and the progress arc; shown once
// the region display has bound it.
FactoryProductionDisplay* BuildFactoryObject(GameObject* region, Vector3 at) {
    GameObject* object = Child("Factory", region);
    object->transform()->SetLocalPosition(at);
    // The collider covers the whole tile, 128 pixels at 100 to a world unit, so a tap on the icon,
    // the lock or the ring counts for the factory too.
    object->AddComponent<Engine::BoxCollider2D>()->SetSize({kTileSide, kTileSide});
    SpriteOn(object, "World/region_tile", kTile);
    auto* icon = SpriteChild(object, "Icon", "", kIcon, {0, 0.08f, 0}, 0.8f)->GetComponent<Engine::SpriteRenderer>();
    GameObject* lock = SpriteChild(object, "Lock", "World/lock", kBadge, {-0.42f, 0.42f, 0}, 0.6f);
    auto* lockSwitch = object->AddComponent<Pelm::Switches::Common::Switch>();
    Kit::ShowWhile(object, lockSwitch, {{lock}});

    GameObject* progress = Child("Progress", object);
    progress->transform()->SetLocalPosition({0.42f, 0.42f, 0});
    // Back and arc share centre and scale, so the sorting order alone keeps the arc on top.
    auto* back = SpriteChild(progress, "Back", "World/progress_back", kBadge, {}, 0.6f)
                     ->GetComponent<Engine::SpriteRenderer>();
    auto* arc = SpriteChild(progress, "Arc", "World/progress_ring", kArc, {}, 0.6f)
                    ->GetComponent<Engine::SpriteRenderer>();
    back->SetColor(FactoryProductionProgressDisplay::_freeWarehouseColor);
    arc->SetFloat(FactoryProductionProgressDisplay::ArcProperty, 360);
    auto* progressDisplay = progress->AddComponent<FactoryProductionProgressDisplay>();
    progressDisplay->SetRenderer(arc);
    progressDisplay->SetBackgroundRenderer(back);

    auto* display = object->AddComponent<FactoryProductionDisplay>();
    display->SetProgressDisplay(progressDisplay);
    display->SetIcon(icon);
    display->SetName(WorldLabel(object, {0, -0.5f, 0}));
    display->SetLockSwitch(lockSwitch);
    object->SetActive(false);
    return display;
}

void BuildRegion(GameObject* regions, int id, Vector3 at) {
    // The region object stays at the map's origin; fog and factory are moved to the place instead,
    // so both have to get the same position.
    GameObject* object = Child("Region" + std::to_string(id), regions);
    GameObject* fogObject = Child("Fog", object);
    fogObject->transform()->SetLocalPosition(at);
    SpriteChild(fogObject, "Cloud", "World/region_fog", kFog, {}, 1.45f);
    auto* display = object->AddComponent<GameWorld::Islands::IslandRegionDisplay>();
    display->SetRegionId(id);
    display->SetFog(fogObject->AddComponent<Fog>());
    display->SetFactoryProductionDisplay(BuildFactoryObject(object, at));
}

// A rare mine beside its region's factory, in the gap towards the next places, with the ring of its
// cycle; hidden until the selector binds it.
Core::World::RareOres::RareMineDisplay* BuildRareMine(GameObject* parent, int id, Vector3 regionAt) {
    using Core::World::RareOres::RareMineDisplay;
    // The offset and the tap radius belong together. The radius is in the object's own units, so
    // 0.2 / 0.45 scaled by 0.45 is 0.2 in the world. The circle then begins 0.85 - 0.2 = 0.65
    // right of the factory's centre, just outside the tile's half side of 0.64.
    GameObject* object = SpriteChild(parent, "RareMine" + std::to_string(id), "World/rare_mine", kTile,
                                     {regionAt.x + 0.85f, regionAt.y - 0.5f, 0}, 0.45f);
    // Clear of the factory tiles around it, so a tap on either finds only its own.
    object->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.2f / 0.45f);
    GameObject* progress = Child("Progress", object);
    progress->transform()->SetLocalPosition({0.5f, 0.5f, 0});
    SpriteChild(progress, "Back", "World/progress_back", kBadge, {}, 0.9f)
        ->GetComponent<Engine::SpriteRenderer>()
        ->SetColor(FactoryProductionProgressDisplay::_freeWarehouseColor);
    auto* ring = SpriteChild(progress, "Arc", "World/progress_ring", kArc, {}, 0.9f)->GetComponent<Engine::SpriteRenderer>();
    ring->SetColor(kRareMineRing);
    ring->SetFloat(RareMineDisplay::ArcProperty, 360);
    auto* display = object->AddComponent<RareMineDisplay>();
    display->SetId(id);
    display->SetRenderer(ring);
    object->SetActive(false);
    return display;
}

Game::TapOnField::HoldButton* ZoomButton(GameObject* parent, const std::string& name, const std::string& sprite,
                                         Vector2 position) {
    GameObject* object = Child(name, parent, true);
    Place(object, {150, 150}, position);
    object->AddComponent<Engine::UI::Image>()->SetSprite(sprite);
    return object->AddComponent<Game::TapOnField::HoldButton>();
}

}  // namespace

IslandMapScene BuildIslandMap(Engine::Camera* camera, GameObject* canvas, Game::UI::FactoryWindow* factoryWindow,
                              StartLists& start) {
    IslandMapScene scene;
    // Built inactive and shown at the end, so every component starts with its fields set.
    GameObject* view = camera->gameObject();
    // Remembered so that the end puts back the state the camera object came with, which need not
    // be active.
    const bool viewActive = view->activeSelf();
    view->SetActive(false);

    // The touch camera: drags pan the map, the wheel and a pinch zoom it.
    scene.cameraDrag = view->AddComponent<Pelm::UI::CameraDrag>();
    scene.cameraDrag->SetCameraTransform(view->transform());
    scene.cameraDrag->SetOffsetX({-4, 4});
    scene.cameraDrag->SetOffsetY({-6, 6});
    scene.cameraSize = view->AddComponent<Pelm::UI::CameraSize>();
    scene.cameraSize->SetCamera(camera);
    // The zoom buttons reach this component through the same MapZooming, so its limits hold for
    // them as well.
    scene.cameraSize->SetMinMaxSize({4, 12});
    scene.zooming = view->AddComponent<Game::TapOnField::MapZooming>();
    scene.zooming->SetTouchCamera(scene.cameraSize);

    scene.map = GameObject::Create("Map");
    scene.map->SetActive(false);
    scene.taps = scene.map->AddComponent<FactoryTapSelector>();

    using Core::Products::Data::ProductConfig;
    std::vector<int> regionIds;
    for (const auto& product : Config::LoadFolder<ProductConfig>(ProductConfig::Path))
        regionIds.push_back(product.Asset->Id);
    // Places go out by rank in this sorted list, not by id: ids 5, 1, 3 give 1 the centre, 3 the
    // east neighbour and 5 the one after it. A new product with a low id shifts those behind it,
    // order factories included.
    std::sort(regionIds.begin(), regionIds.end());
    using Core::Orders::Data::OrderFactoryConfig;
    std::vector<int> orderIds;
    for (const auto& factory : Config::LoadFolder<OrderFactoryConfig>(OrderFactoryConfig::Path))
        orderIds.push_back(factory.Asset->Id);
    std::sort(orderIds.begin(), orderIds.end());
    const std::vector<Vector3> places = MapPlaces(regionIds.size() + orderIds.size());

    GameObject* regions = Child("Regions", scene.map);
    // One counter runs through both loops, so with 10 regions the first order factory takes index
    // 10. The rare mines built in between use up no places.
    std::size_t place = 0;
    for (int id : regionIds) BuildRegion(regions, id, places[place++]);
    scene.regionSelector = regions->AddComponent<IslandRegionSelector>();
    scene.regionSelector->SetFactoryWindow(factoryWindow);
    scene.regionSelector->SetIslandRegionTapSelector(scene.taps);

    using Core::World::RareOres::Data::RareMineConfig;
    GameObject* mines = Child("RareMines", scene.map);
    for (const auto& mine : Config::LoadFolder<RareMineConfig>(Core::World::RareOres::Data::Paths::RareMines)) {
        // The position in regionIds is also the index of the region's place, as both were counted
        // in the same order: with regions 1, 2 and 5, a mine for region 5 uses places[2].
        // Reordering the ids after the regions are built would part mines from their regions.
        const auto region = std::find(regionIds.begin(), regionIds.end(), mine.Asset->RegionIdToOpen);
        // A mine on no region is refused when the model loads.
        if (region == regionIds.end()) continue;
        scene.rareMines.push_back(
            BuildRareMine(mines, mine.Asset->Id, places[static_cast<std::size_t>(region - regionIds.begin())]));
    }

    for (int id : orderIds) {
        GameObject* object = SpriteChild(scene.map, "OrderFactory" + std::to_string(id), "World/order_factory",
                                         kTile, places[place++]);
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({kTileSide, kTileSide});
        auto* display = object->AddComponent<Game::UI::OrderFactoryDisplay>();
        display->SetId(id);
        scene.orderFactories.push_back(display);
    }

    // Nearer the camera than the map under it, so a tap on it finds it first.
    GameObject* markerObject = SpriteChild(scene.map, "ExpeditionMarker", "World/marker", kMarker, {0, 0, -1});
    markerObject->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.45f);
    scene.marker = markerObject->AddComponent<GameWorld::Islands::ClosedRegionDisplay>();
    markerObject->SetActive(false);
    // Kept on the map and not on the marker, which has just been switched off: a component there
    // would not wake with the map.
    scene.markerSelector = scene.map->AddComponent<GameWorld::Islands::ClosedRegionSelector>();
    scene.markerSelector->SetClosedRegionDisplay(scene.marker);
    scene.markerSelector->SetIslandRegionSelector(scene.regionSelector);

    // The zoom buttons in the lower right corner, under every window of the canvas.
    GameObject* zoom = Child("MapZoom", canvas, true);
    zoom->SetActive(false);
    zoom->transform()->SetAsFirstSibling();
    // Anchored before it is placed, so the offset counts from the corner: centred 115 in and 170
    // wide, the panel ends 30 units from the right edge.
    RectOf(zoom)->SetAnchorMin({1, 0});
    RectOf(zoom)->SetAnchorMax({1, 0});
    Place(zoom, {170, 340}, {-115, 400});
    // The buttons get a child of their own, so hiding them leaves the switch and the zoom
    // component on the parent active.
    GameObject* buttons = Child("Buttons", zoom, true);
    Kit::Stretch(buttons);
    scene.plusButton = ZoomButton(buttons, "Plus", "UI/zoom_plus", {0, 85});
    scene.minusButton = ZoomButton(buttons, "Minus", "UI/zoom_minus", {0, -85});
    auto* shown = zoom->AddComponent<Pelm::Switches::Common::Switch>();
    Kit::ShowWhile(zoom, shown, {{buttons}});
    scene.zoomButtons = zoom->AddComponent<Game::TapOnField::MapZoomingButtons>();
    scene.zoomButtons->SetMapZooming(scene.zooming);
    scene.zoomButtons->SetPlusButton(scene.plusButton);
    scene.zoomButtons->SetMinusButton(scene.minusButton);
    scene.zoomButtons->SetActiveButtonsSwitch(shown);

    view->SetActive(viewActive);
    scene.map->SetActive(true);
    zoom->SetActive(true);

    // The region selector goes ahead of the marker selector, which is wired to it; of the two,
    // only the region selector is listed for teardown.
    start.Immediate.push_back(scene.regionSelector);
    start.Immediate.push_back(scene.markerSelector);
    start.Destroyable.push_back(scene.regionSelector);
    return scene;
}

}  // namespace Game::Scenes
