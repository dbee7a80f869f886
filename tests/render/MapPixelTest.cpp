// The island map as the game scene lays it out, drawn by the backend: fog over
// the closed regions, an open region's factory tile, and its progress arc
// drawn as far round as its angle and tinted by its colour. The regions are
// shown by hand here (no model is bound), as the region displays show them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/SpriteRenderer.h"
#include "game/scenes/IslandMapScene.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/world/FactoryProductionProgressDisplay.h"
#include "game/ui/world/IslandRegionSelector.h"
#include "render/BackendFixture.h"

namespace {

using IsleTest::Describe;
using IsleTest::Near;

using Engine::GameObject;
using Game::FactoryProductionProgressDisplay;

class MapPixels : public IsleTest::PhoneScreenTest {
protected:
    Engine::Vector2 ScreenOf(const GameObject* object, Engine::Vector2 offset = {}) const {
        const Engine::Vector3 at = camera->WorldToScreenPoint(object->transform()->position());
        return {at.x + offset.x, at.y + offset.y};
    }

    Engine::Camera* camera = nullptr;
};

SDL_Color Byte(Engine::Color c) {
    return {static_cast<Uint8>(c.r * 255 + 0.5f), static_cast<Uint8>(c.g * 255 + 0.5f),
            static_cast<Uint8>(c.b * 255 + 0.5f), 255};
}

GameObject* Find(GameObject* root, const std::string& path) {
    GameObject* current = root;
    std::size_t begin = 0;
    while (current && begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        GameObject* next = nullptr;
        for (Engine::Transform* child : current->transform()->children())
            if (child->gameObject()->name() == path.substr(begin, end - begin)) next = child->gameObject();
        current = next;
        begin = end + 1;
    }
    return current;
}

TEST_F(MapPixels, FogCoversTheClosedRegionsAndAnOpenOneShowsItsTileAndItsArc) {
    GameObject* view = GameObject::Create("IslandCamera");
    view->transform()->SetPosition({0, 0, -10});
    camera = view->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetOrthographicSize(5);  // 96 pixels a unit
    GameObject* island = GameObject::Create("Island");
    island->transform()->SetLocalScale({2.4f, 2.4f, 1});
    island->AddComponent<Engine::SpriteRenderer>()->SetSprite("World/island");
    GameObject* canvas = GameObject::Create("GameCanvas", true);
    Game::Scenes::Kit::ScreenCanvas(canvas, 0);
    Game::Scenes::StartLists start;
    const Game::Scenes::IslandMapScene map = Game::Scenes::BuildIslandMap(camera, canvas, nullptr, start);
    GameObject* regions = map.regionSelector->gameObject();

    // Region 1 open, its product open and half way through a batch of a product that comes in
    // faster than it goes, into a warehouse that is full.
    GameObject* factory = Find(regions, "Region1/Factory");
    ASSERT_NE(factory, nullptr);
    Find(regions, "Region1/Fog")->SetActive(false);
    factory->SetActive(true);
    Find(factory, "Lock")->SetActive(false);
    auto* arc = Find(factory, "Progress/Arc")->GetComponent<Engine::SpriteRenderer>();
    arc->SetFloat(FactoryProductionProgressDisplay::ArcProperty, 180);
    arc->SetColor(FactoryProductionProgressDisplay::_normal);
    Find(factory, "Progress/Back")
        ->GetComponent<Engine::SpriteRenderer>()
        ->SetColor(FactoryProductionProgressDisplay::_fullWarehouseColor);
    Draw();

    // The fog over region 2: white cloud.
    const SDL_Color fog = At(ScreenOf(Find(regions, "Region2/Fog")));
    EXPECT_GT(fog.r, 200) << Describe(fog);
    EXPECT_GT(fog.b, 200) << Describe(fog);
    // The tile of region 1 below its icon's place (no icon is bound): green.
    const SDL_Color tile = At(ScreenOf(factory, {0, -40}));
    EXPECT_TRUE(tile.g > tile.r && tile.g > tile.b && tile.g > 120) << Describe(tile);
    // The arc: its right half (clockwise from twelve o'clock, half way round) in the normal colour,
    // its left half not drawn, so the full warehouse's disc shows there.
    GameObject* progress = Find(factory, "Progress");
    const float ring = 0.8f * 0.6f * 0.32f * 96;  // the band's middle: 0.8 of the picture's half side
    const SDL_Color right = At(ScreenOf(progress, {ring, 0}));
    const SDL_Color left = At(ScreenOf(progress, {-ring, 0}));
    EXPECT_TRUE(Near(right, Byte(FactoryProductionProgressDisplay::_normal), 12)) << Describe(right);
    EXPECT_TRUE(Near(left, Byte(FactoryProductionProgressDisplay::_fullWarehouseColor), 12))
        << Describe(left);
    // The island between the places.
    const SDL_Color land = At(ScreenOf(factory, {0, -0.5f * Game::Scenes::kMapSpacing * 96}));
    EXPECT_FALSE(Near(land, fog, 30)) << Describe(land);
}

}  // namespace
