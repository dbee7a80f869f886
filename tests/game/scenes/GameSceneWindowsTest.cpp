// The game scene carries the expedition window: started with the scene, opened by code (the map's
// marker comes later), bound to the island's current expedition; a send and the run's end reach the save
// file.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "framework/localization/LocalizedTmp.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LiveSceneFixture.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"
#include "support/Tap.h"

namespace {

class GameSceneWindowsTest : public IsleTest::LiveSceneTest {
protected:
    void SetUp() override {
        LiveSceneTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
    }
    void TearDown() override {
        LiveSceneTest::TearDown();
    }
};

TEST_F(GameSceneWindowsTest, TheExpeditionWindowOpensByCodeAndASentExpeditionOpensRegionTwoInTheSave) {
    Game::Scenes::RegisterScenes({});
    Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);
    ASSERT_TRUE(UntilLive());
    // The application brings the pointer's event system (the desktop window adds one); a test adds its own.
    Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();

    // The window waits, hidden, on the game canvas (the object that plays the buttons' click).
    auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>();
    ASSERT_NE(canvas, nullptr);
    Game::UI::Windows::ExpeditionWindow* window = nullptr;
    for (Engine::Transform* child : canvas->transform()->children())
        if (auto* found = child->gameObject()->GetComponent<Game::UI::Windows::ExpeditionWindow>())
            window = found;
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->gameObject()->activeSelf());  // not shown until something opens it
    Game::Expedition& expedition = Game::GameInfo::Instance()->Island()->Expeditions().Current();
    ASSERT_EQ(window->CurrentExpedition(), &expedition);

    window->Open();
    Frames(70);
    ASSERT_FALSE(window->Items().empty());
    Engine::GameObject* row = window->Items()[0]->gameObject();
    EXPECT_TRUE(row->activeInHierarchy());
    for (auto& requirement : expedition.InvestmentProducts()) {
        const std::int64_t missing = requirement->TargetInvested().Value() - requirement->Invested().Value();
        requirement->WarehouseProduct().Add(missing);
        ASSERT_TRUE(requirement->WarehouseProduct().TrySpend(missing));
        requirement->Invest(missing);
    }
    Frames(1);

    Engine::GameObject* send =
        IsleTest::WindowKit::Descendant(window->gameObject(), "Panel/ExpeditionPage/Content/Send");
    ASSERT_NE(send, nullptr);
    ASSERT_TRUE(send->activeInHierarchy());
    IsleTest::Tap(send);
    EXPECT_TRUE(expedition.ExecutionTimer().IsActive());
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    const auto saved = ReadRecord("SavedGame.pelm");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Island.Expeditions.Expedition.ExpeditionId, 2);
    EXPECT_TRUE(saved->Island.Expeditions.Expedition.ExecutionTimer.IsActive);

    // The run ends on the wall clock: region 2 opens, the window moves on, and so does the save.
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0).AddSeconds(60));
    Frames(10);
    EXPECT_EQ(expedition.Id(), 3);
    EXPECT_TRUE(window->Items()[1]->gameObject()->activeInHierarchy());
    Game::GameInfo::Instance()->Currency()->Gold().Add(1);  // the currency saver writes this frame
    Frames(1);
    Pelm::Saving::FileSaveLoad::WaitForIdle();
    const auto after = ReadRecord("SavedGame.pelm");
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->Island.Expeditions.Expedition.ExpeditionId, 3);
    bool regionOpen = false;
    for (const auto& region : after->Island.Regions.Regions)
        if (region.Id == 2) regionOpen = region.IsOpen;
    EXPECT_TRUE(regionOpen);
}

}  // namespace
