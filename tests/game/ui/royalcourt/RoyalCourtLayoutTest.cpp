// The royal court window laid out on a phone-shaped screen (headless): every position's row inside
// the window's panel and the screen, no button over another, with nobody serving, a timed master
// and a premium master without end.
#include <gtest/gtest.h>

#include "game/model/economy/island/Island.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/scenes/RoyalCourtWindowScene.h"
#include "game/ui/royalcourt/RoyalCourtWindow.h"
#include "game/ui/windows/WindowFixture.h"
#include "game/ui/windows/WindowTestKit.h"

namespace {

namespace Kit = IsleTest::WindowKit;

class RoyalCourtLayout : public IsleTest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        StartGame();
        court = Game::Scenes::BuildRoyalCourtWindow(canvas, start, nullptr);
        RunStart();
    }

    Game::Scenes::RoyalCourtWindowScene court;
};

TEST_F(RoyalCourtLayout, EveryPositionsRowIsLaidOut) {
    auto& positions = Model().Island()->RoyalCourt();
    court.window->Open();
    Settle();
    Engine::GameObject* panel = Part(court.window->gameObject(), "Panel");
    ASSERT_EQ(court.window->Items().size(), positions.Count());
    ExpectLaidOut(panel);

    positions.GetItem(1)->HireOrdinaryMaster();
    positions.GetItem(2)->PurchasePremiumMaster();
    Frames(3);
    ExpectLaidOut(panel);
    // The rows one under the other.
    float bottom = 1e9f;
    for (auto* item : court.window->Items()) {
        const Engine::Rect rect = Kit::ScreenRect(item->gameObject());
        EXPECT_LE(rect.y + rect.height, bottom + 0.5f) << Kit::PathOf(item->gameObject());
        bottom = rect.y;
    }
}

}  // namespace
