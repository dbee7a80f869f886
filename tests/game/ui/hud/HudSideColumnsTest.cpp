// The HUD's side columns hold eight open buttons each, top down between the bars and the bottom
// row, without covering one another or anything else of the HUD; the buttons placed today keep
// their places however many come after them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/scenes/HudScene.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"

namespace {

using IsleTest::WindowKit::Overlap;
using IsleTest::WindowKit::ScreenRect;

class HudSideColumns : public IsleTest::FactoryWindowTest {};

TEST_F(HudSideColumns, EightButtonsAColumnFitBetweenTheBarsAndTheRowAndTodaysKeepTheirPlaces) {
    Start();
    Engine::GameObject* canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    // Only the two column fields are filled in, with the live scene's objects, so PlaceSideButton
    // adds to the columns the game itself built.
    Game::Scenes::HudScene hud;
    hud.leftButtons = FindUnder(canvas, "Hud/LeftButtons");
    hud.rightButtons = FindUnder(canvas, "Hud/RightButtons");
    ASSERT_NE(hud.leftButtons, nullptr);
    ASSERT_NE(hud.rightButtons, nullptr);
    // Keyed by the button rather than its index, so a button is compared with its own old place
    // even if the order of the children changes.
    std::map<Engine::GameObject*, Engine::Rect> before;
    for (Engine::GameObject* column : {hud.leftButtons, hud.rightButtons})
        for (int i = 0; i < column->transform()->childCount(); ++i) {
            Engine::GameObject* button = column->transform()->GetChild(i)->gameObject();
            before[button] = ScreenRect(button);
        }
    // Without a minimum, the comparison below would pass on empty columns.
    ASSERT_GE(before.size(), 7u);

    // Each column is topped up from what it holds to eight. The loop ends only because
    // PlaceSideButton makes the new button a child of the column.
    for (auto [column, side] : {std::pair{hud.leftButtons, Game::Scenes::HudSide::Left},
                                std::pair{hud.rightButtons, Game::Scenes::HudSide::Right}})
        while (column->transform()->childCount() < 8)
            hud.PlaceSideButton(Game::Scenes::Kit::ButtonAt(canvas, "Extra", "UI/button_blue", {10, 10}, {0, 0}), side);
    Frames(1);

    for (const auto& [button, rect] : before) {
        const Engine::Rect now = ScreenRect(button);
        EXPECT_EQ(now.x, rect.x) << button->name();
        EXPECT_EQ(now.y, rect.y) << button->name();
    }
    std::vector<Engine::GameObject*> others;
    for (const char* path : {"Hud/Bars/Gold", "Hud/Bars/Gems", "Hud/Bars/Influence", "Hud/Bars/Masters", "Hud/Buttons"})
        others.push_back(FindUnder(canvas, path));
    const Engine::Rect screen{0, 0, 1080, 1920};
    std::vector<Engine::GameObject*> placed;
    for (Engine::GameObject* column : {hud.leftButtons, hud.rightButtons})
        for (int i = 0; i < column->transform()->childCount(); ++i) placed.push_back(column->transform()->GetChild(i)->gameObject());
    // Two columns of eight. A column that already held nine would skip the filling loop and fail
    // here.
    ASSERT_EQ(placed.size(), 16u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Engine::Rect rect = ScreenRect(placed[i]);
        EXPECT_TRUE(IsleTest::WindowKit::Inside(rect, screen)) << placed[i]->name();
        for (Engine::GameObject* other : others) {
            // A HUD piece whose path no longer matches would be null, and is caught before its
            // rectangle is asked for.
            ASSERT_NE(other, nullptr);
            EXPECT_FALSE(Overlap(rect, ScreenRect(other))) << placed[i]->name() << " / " << other->name();
        }
        // Starting at i + 1 takes each pair once, 120 pairs for 16 buttons, and leaves out a
        // button against itself. Pairs across the two columns are included.
        for (std::size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(Overlap(rect, ScreenRect(placed[j]))) << placed[i]->name() << " / " << placed[j]->name();
    }
}

}  // namespace
