// The talents window laid out on a phone-shaped screen (headless): the grid of talents, the selected
// talent's panel and its requirement rows inside the window's panel and the screen, no button over
// another, for an open talent and for closed ones with and without a requirement row.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Transform.h"
#include "game/scenes/TalentsWindowScene.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/talents/TalentsWindow.h"

namespace {

namespace Kit = IsleTest::WindowKit;

class TalentsLayout : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartGame();
        talents = Game::Scenes::BuildTalentsWindow(canvas, start);
        RunStart();
    }

    Game::Scenes::TalentsWindowScene talents;
};

TEST_F(TalentsLayout, TheGridAndTheSelectedTalentsPanelsAreLaidOut) {
    talents.window->Open();
    Settle();
    Engine::GameObject* panel = Part(talents.window->gameObject(), "Panel");
    // 1 is open; 4 needs levels; 9 needs levels and a closed talent.
    for (int id : {1, 4, 9}) {
        SCOPED_TRACE(id);
        Press(ButtonOf(panel, "Talents/Grid/Talent" + std::to_string(id)));
        Frames(3);
        ExpectLaidOut(panel);
        // The grid's items and the requirement rows stay within their own areas.
        for (const char* area : {"Talents/Grid", "Requirements"}) {
            Engine::GameObject* parent = Part(panel, area);
            for (Engine::GameObject* part : Kit::ActiveDescendants(parent))
                EXPECT_TRUE(Kit::Inside(Kit::ScreenRect(part), Kit::ScreenRect(parent))) << Kit::PathOf(part);
        }
    }
    // The last one shows a row for its closed talent.
    bool related = false;
    for (const char* row : {"Requirements/Related1", "Requirements/Related2", "Requirements/Related3"})
        related = related || Part(panel, row)->activeInHierarchy();
    EXPECT_TRUE(related);
}

}  // namespace
