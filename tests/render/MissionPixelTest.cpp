// The mission windows as the backend draws them in the live game scene: the training window with its
// mission row, and the daily window with its rows and, for a mission collected today, a placeholder;
// both opened by their buttons in the HUD's left column.
#include <gtest/gtest.h>

#include <string>

#include "engine/time/DateTime.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/ui/missions/MissionsWindow.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"
#include "game/ui/missions/TrainingMissionsWindow.h"
#include "render/WindowPixelFixture.h"

namespace {

using Engine::GameObject;

// Both tests begin from a saved record that is prepared and written before the scene starts, then
// press a HUD button and check the window it opens. StartPlayed does the shared part: it fills in
// the tutorial and daily mission state, starts the game and clears the time-away window out of the
// way. The daily test's expected row count depends on the missions saved there, so the two have to
// be changed together.
class MissionPixels : public IsleTest::WindowPixels {
protected:
    // After the start tutorial, with the day's set saved today and its second mission collected.
    void StartPlayed() {
        Game::Data::GameInfoStateData record = Played("missions", 10, 1000);
        record.StateTutorial.IsTutorialCompleted = true;
        auto& dailies = record.Island.Missions.DailyMissions;
        // The set is dated to local midnight of the day the game is taken to be in. The date and
        // the test's idea of today belong together.
        dailies.LastUpdateDate = Engine::DateTime::FromLocal(2024, 5, 17, 0, 0, 0).ToFileTime();
        for (int id = 1; id <= 3; ++id) {
            Game::Data::DailyMissionStateData mission;
            mission.ConfigId = id;
            mission.IsInitialized = true;
            // The comparison is evaluated first and its result goes to both flags: mission 2 is
            // completed and collected, while missions 1 and 3 are neither.
            mission.IsCompleted = mission.IsCollected = id == 2;
            mission.TargetProgress = 10;
            // Progress agrees with the flags: 10 of 10 for mission 2 and 0 of 10 for the other
            // two.
            mission.Progress = id == 2 ? 10 : 0;
            dailies.Content.push_back(mission);
        }
        // The record is written before Start so that the game begins from it.
        WriteRecord("SavedGame.pelm", record);
        Start();
        Settle();
        // The time away greets the player at the start; it goes first.
        auto* offline = OnCanvas<Game::UI::Windows::OfflineEarningsWindow>();
        ASSERT_NE(offline, nullptr);
        // Close is called only when the window is showing, and the second Settle lets it go before
        // a test presses anything beneath it.
        if (offline->gameObject()->activeSelf()) {
            offline->Close();
            Settle();
        }
    }
};

TEST_F(MissionPixels, TheTrainingWindowShowsItsMissionRow) {
    StartPlayed();
    // The game canvas is the object that carries TapOnButton, so finding that component gives the
    // root for the HUD paths.
    GameObject* canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    Draw();
    // The label is checked on a frame drawn before the press, while no mission window can be
    // covering the button.
    ExpectText(FindUnder(canvas, "Hud/LeftButtons/OpenTrainingMissions/Label"), "the training button's label");
    PressOnCanvas("Hud/LeftButtons/OpenTrainingMissions");
    Settle();
    auto* training = OnCanvas<Game::UI::Windows::TrainingMissions::TrainingMissionsWindow>();
    ASSERT_NE(training, nullptr);
    Draw();
    ExpectWindowShown(training, "the training window");
    ExpectText(Under(training, "Panel/Title"), "the training window's title");
    ExpectBody(Under(training, "Panel/Mission"), "the mission row");
    ExpectText(Under(training, "Panel/Mission/Description"), "the mission's description");
    ExpectText(Under(training, "Panel/Mission/Progress"), "the mission's progress");
    ExpectText(Under(training, "Panel/Mission/Reward"), "the mission's reward");
    ExpectBody(Under(training, "Panel/Mission/Solve"), "the solve button");
}

TEST_F(MissionPixels, TheDailyWindowShowsItsRowsThenAPlaceholder) {
    StartPlayed();
    GameObject* canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
    Draw();
    ExpectText(FindUnder(canvas, "Hud/LeftButtons/OpenDailyMissions/Label"), "the daily button's label");
    PressOnCanvas("Hud/LeftButtons/OpenDailyMissions");
    Settle();
    auto* daily = OnCanvas<Game::UI::Windows::Missions::MissionsWindow>();
    ASSERT_NE(daily, nullptr);
    Draw();
    ExpectWindowShown(daily, "the daily window");
    ExpectText(Under(daily, "Panel/Title"), "the daily window's title");
    auto* display = daily->GetComponentInChildren<Game::UI::Windows::Missions::DailyMissionsDisplay>(true);
    // Three missions were saved and mission 2 is already collected, so two rows remain, for
    // missions 1 and 3.
    ASSERT_EQ(display->Items().size(), 2u);
    for (auto* item : display->Items()) {
        ExpectBody(item->gameObject(), "a daily row");
        ExpectText(FindUnder(item->gameObject(), "Description"), "a daily row's description");
        ExpectText(FindUnder(item->gameObject(), "Reward"), "a daily row's reward");
    }
    // The collected mission is not among Items; it is shown by an object of its own in the same
    // list.
    GameObject* placeholder = Under(daily, "Panel/Missions/CompletedMission");
    ASSERT_NE(placeholder, nullptr);
    ExpectText(FindUnder(placeholder, "Label"), "the placeholder's text");
}

}  // namespace
