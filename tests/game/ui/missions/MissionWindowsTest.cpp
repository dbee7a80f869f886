// The mission windows in the live game scene, driven by presses: the training button waits for the
// start tutorial and goes once the chain ends; the training row solves (the window closes, then the
// mission's window opens) and collects; the daily window lists the day's rows, then a placeholder for
// every collected mission; the markers on both buttons; and the prestige button, shown once the first
// prestige is within reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "config/missions/MissionConfig.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/progression/missions/DailyMission.h"
#include "game/model/progression/missions/DailyMissions.h"
#include "game/model/progression/missions/MissionChainState.h"
#include "game/model/progression/missions/MissionState.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/StateTutorial.h"
#include "engine/core/Debug.h"
#include "game/ui/checkers/FirstUpgradePrestigeAvailableChecker.h"
#include "game/ui/missions/MissionsWindow.h"
#include "game/ui/missions/TrainingMissionsWindow.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/expedition/ExpeditionWindow.h"
#include "game/ui/windows/factory/FactoryWindowFixture.h"
#include "game/ui/windows/research/ProductNotOpenWindow.h"

namespace {

using Engine::GameObject;
using Game::Core::World::Missions::Data::MissionConfig;
using Game::Core::World::Missions::Data::MissionType;
using Pelm::UI::Windows::Window;

// Begin writes the record under this name just before Start, and the tests then expect the
// recorded state in the model, so it has to be the name the game loads its save from.
constexpr const char* kMain = "SavedGame.pelm";
// Past the shipped chain's last id: the chain is over at the start.
constexpr int kPastTheChain = 1000;

// These helpers look the model up on every call and keep nothing. A test may call Begin several
// times, and a reference taken before such a call belongs to the run that was quit.
Game::Island& Island() { return *Game::GameInfo::Instance()->Island(); }
Game::Core::World::Missions::MissionChainState& Chain() { return Island().Missions().TrainingMissions(); }
Game::Core::World::Missions::MissionState& Mission() { return Chain().MissionState(); }
Game::Core::World::Missions::DailyMissions& Dailies() { return Island().Missions().DailyMissions(); }
Game::IslandRegion& Region(int id) { return *Island().Regions().GetItem(id); }
// Reaches the product through the region's factory, the same path a production uses, so `id` is a
// region id: ProductOf(3) is what the factory of region 3 produces.
Game::Product& ProductOf(int id) { return Region(id).Factory().Production().Product(); }
Game::GameCurrency& Currency() { return *Game::GameInfo::Instance()->Currency(); }

// Opening counts as open, so a window still in its opening animation is reported too. Closing and
// Close both give false.
bool IsOpen(const Window* window) {
    return window->State() == Window::StateWindow::Open || window->State() == Window::StateWindow::Opening;
}

// Each test prepares a record, hands it to Begin, which runs the scene from it, and then works
// through presses on the canvas, with Settle or Frames to let the scene catch up. The pointers at
// the end are filled by Begin and are null before it.
class MissionWindows : public IsleTest::FactoryWindowTest {
protected:
    // Returned by value so that a test can set missions or prestige on it before Begin; changing
    // the record after Begin has no effect on the running game.
    static Game::Data::GameInfoStateData Record(bool tutorialDone) {
        Game::Data::GameInfoStateData record = Played("missions", 10, 1000);
        record.StateTutorial.IsTutorialCompleted = tutorialDone;
        return record;
    }
    // A run from the record, after whatever ran before.
    void Begin(const Game::Data::GameInfoStateData& record) {
        // Lets a loop call Begin once per case: a run already going is quit before the next one is
        // prepared.
        if (initializedCount > 0) Quit();
        // A game still in its introduction stays in it.
        tutorialUnseen = true;
        // The files go after the quit and before the write, so that the new record is the only
        // save the next run can find, whatever the last run left behind.
        RemoveSaveFiles();
        WriteRecord(kMain, record);
        Start();
        // The canvas is found through the TapOnButton it carries. It comes before the OnCanvas
        // lookups and is taken again in every run, as are the two windows, because each run has
        // its own scene.
        canvas = Engine::FindObjectOfType<Game::TapOnButton>()->gameObject();
        training = OnCanvas<Game::UI::Windows::TrainingMissions::TrainingMissionsWindow>();
        daily = OnCanvas<Game::UI::Windows::Missions::MissionsWindow>();
        // The ASSERT macros return from the function without a value, so they fit only void
        // helpers such as this one and the Open ones. Helpers that return something use EXPECT and
        // check for null themselves.
        ASSERT_NE(training, nullptr);
        ASSERT_NE(daily, nullptr);
    }
    // The lookup has to find hidden objects as well: the tests ask for this button while it is
    // switched off and then read its activeSelf.
    GameObject* TrainingButton() const { return FindUnder(canvas, "Hud/LeftButtons/OpenTrainingMissions"); }
    GameObject* DailyButton() const { return FindUnder(canvas, "Hud/LeftButtons/OpenDailyMissions"); }
    GameObject* PrestigeButton() const { return FindUnder(canvas, "Hud/Buttons/OpenPrestige"); }
    // Reads the marker's own switch and not activeInHierarchy. Under a hidden button the latter
    // would be false whatever the marker's state, and TheWindowClosesWhenTheChainEnds checks the
    // marker in just that situation.
    static bool MarkerOn(GameObject* button) {
        GameObject* marker = FindUnder(button, "Marker");
        EXPECT_NE(marker, nullptr);
        return marker && marker->activeSelf();
    }
    GameObject* Row() const { return FindUnder(training->gameObject(), "Panel/Mission"); }
    GameObject* DailyList() const { return FindUnder(daily->gameObject(), "Panel/Missions"); }
    // A missing object fails the test with its path and gives an empty string, so the test can go
    // on without a crash. An object without a text also gives an empty string, and then only the
    // caller's comparison can fail.
    static std::string TextOf(GameObject* root, const std::string& path) {
        GameObject* object = FindUnder(root, path);
        EXPECT_NE(object, nullptr) << path;
        auto* text = object ? object->GetComponentInChildren<Engine::UI::Text>(true) : nullptr;
        return text ? text->text() : std::string();
    }
    // Unlike MarkerOn this wants every parent active too, so a true answer also needs the window
    // itself to be showing.
    static bool ShownUnder(GameObject* root, const std::string& path) {
        GameObject* object = FindUnder(root, path);
        EXPECT_NE(object, nullptr) << path;
        return object && object->activeInHierarchy();
    }
    // Opens by a real press on the HUD button, so the button has to be showing. Settle runs the
    // animation out: on return the state is Open, no longer Opening.
    void OpenTraining() {
        PressUnder(canvas, "Hud/LeftButtons/OpenTrainingMissions");
        Settle();
        ASSERT_EQ(training->State(), Window::StateWindow::Open);
    }
    void OpenDaily() {
        PressUnder(canvas, "Hud/LeftButtons/OpenDailyMissions");
        Settle();
        ASSERT_EQ(daily->State(), Window::StateWindow::Open);
    }
    // The active rows of the daily list, top down: "row" or "placeholder".
    std::vector<std::string> DailyRows() const {
        // The key is the negated y, so an ascending sort gives the highest first: rows at y 700
        // and 500 get -700 and -500, and the one at 700 leads. Positions on screen are compared,
        // since the order of the children need not be the order seen.
        std::vector<std::pair<float, std::string>> found;
        Engine::Transform* list = DailyList()->transform();
        for (int i = 0; i < list->childCount(); ++i) {
            GameObject* child = list->GetChild(i)->gameObject();
            // A child waiting to be destroyed can still be in the child list and would be counted
            // as a row that is already gone.
            if (!child->activeSelf() || child->IsDestroyPending()) continue;
            // Only the item component tells a row from the rest; each other active child counts as
            // a placeholder.
            const bool row = child->GetComponent<Game::UI::Windows::Missions::DailyMissionItem>() != nullptr;
            found.emplace_back(-IsleTest::WindowKit::ScreenRect(child).y, row ? "row" : "placeholder");
        }
        std::sort(found.begin(), found.end());
        std::vector<std::string> rows;
        for (auto& [y, kind] : found) rows.push_back(kind);
        return rows;
    }
    // The chain's mission from now on; the configs outlive every model of the test program.
    static void SetMission(MissionType type, int contentId, int target) {
        // A deque, because push_back leaves references to its earlier elements valid; a vector
        // would move them when it grows, and missions set earlier could still refer to them.
        static std::deque<MissionConfig> configs;
        MissionConfig config;
        config.Id = 1;
        config.MissionType = type;
        switch (type) {
            case MissionType::CraftProduct: config.Description = "mission.craft_product"; break;
            case MissionType::FactoryLevel: config.Description = "mission.factory_level"; break;
            case MissionType::Expedition: config.Description = "mission.expedition"; break;
            case MissionType::UnlockProduct: config.Description = "mission.unlock_product"; break;
            case MissionType::PlayTime: config.Description = "mission.play_time"; break;
            // Profit comes here, as would a type without a case of its own.
            default: config.Description = "mission.profit"; break;
        }
        config.GeneralContentId = contentId;
        config.TargetProgress = target;
        config.RewardType = Game::RewardType::Gold;
        config.RewardCount = 7;
        configs.push_back(config);
        // Hands over the stored element, not the local `config`, which ends with this function.
        Mission().SetConfig(configs.back(), true);
    }

    // The day's set as saved today: the first three missions of the group, completed or collected as given.
    static Game::Data::GameInfoStateData DailyRecord(const std::vector<std::pair<bool, bool>>& completedCollected) {
        // The pairs become missions with ids 1, 2, 3 in their order. For example {true, false} is
        // saved as completed with 10 of 10 and not yet collected, and {false, false} as running
        // with 0 of 10.
        Game::Data::GameInfoStateData record = Record(true);
        auto& dailies = record.Island.Missions.DailyMissions;
        dailies.LastUpdateDate = Engine::DateTime::FromLocal(2024, 5, 17, 0, 0, 0).ToFileTime();
        int id = 1;
        for (auto [completed, collected] : completedCollected) {
            Game::Data::DailyMissionStateData mission;
            mission.ConfigId = id++;
            mission.IsInitialized = true;
            // A collected mission is always saved as completed too, so even {false, true} would
            // give a consistent record with full progress.
            mission.IsCompleted = completed || collected;
            mission.IsCollected = collected;
            mission.Progress = mission.IsCompleted ? 10 : 0;
            mission.TargetProgress = 10;
            dailies.Content.push_back(mission);
        }
        return record;
    }

    GameObject* canvas = nullptr;
    Game::UI::Windows::TrainingMissions::TrainingMissionsWindow* training = nullptr;
    Game::UI::Windows::Missions::MissionsWindow* daily = nullptr;
};

TEST_F(MissionWindows, TheTrainingButtonShowsWhenTheStartTutorialEndsAndGoesLastInItsColumn) {
    Begin(Record(false));
    ASSERT_NE(TrainingButton(), nullptr);
    EXPECT_FALSE(TrainingButton()->activeSelf());
    EXPECT_TRUE(DailyButton()->activeInHierarchy());
    // Frames alone must not bring the button up; it takes the end of the tutorial. Below, it is
    // expected directly after SetComplete, with no frame in between.
    Frames(5);
    EXPECT_FALSE(TrainingButton()->activeSelf());

    Game::GameInfo::Instance()->StateTutorial()->SetComplete();
    EXPECT_TRUE(TrainingButton()->activeInHierarchy());
    Engine::Transform* column = TrainingButton()->transform()->parent();
    // The last child has the index childCount - 1, so the button stands behind all others of its
    // column.
    EXPECT_EQ(column->GetChild(column->childCount() - 1)->gameObject(), TrainingButton());
    OpenTraining();
}

TEST_F(MissionWindows, TheTrainingButtonAtTheSceneStartFollowsTheTutorialAndTheChain) {
    struct Case {
        bool tutorialDone;
        bool chainDone;
        bool shown;
        // After the tutorial ends in play (when it had not).
        bool shownAfterTutorial;
    };
    // The four combinations of tutorial and chain. A finished chain hides the button in both of
    // its cases, and ending the tutorial does not bring it back; with the chain running, only an
    // unfinished tutorial hides it.
    for (const Case& c : {Case{true, false, true, true}, Case{true, true, false, false},
                          Case{false, false, false, true}, Case{false, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.tutorialDone) + " " + std::to_string(c.chainDone));
        Game::Data::GameInfoStateData record = Record(c.tutorialDone);
        if (c.chainDone) record.Island.Missions.TrainingMissions.LastCollectedMissionId = kPastTheChain;
        Begin(record);
        EXPECT_EQ(Chain().IsCompleted(), c.chainDone);
        EXPECT_EQ(TrainingButton()->activeSelf(), c.shown);
        // Also called where the tutorial was already done: a repeated completion must leave the
        // button as it was.
        Game::GameInfo::Instance()->StateTutorial()->SetComplete();
        EXPECT_EQ(TrainingButton()->activeSelf(), c.shownAfterTutorial);
    }
}

TEST_F(MissionWindows, TheRowShowsTheMissionAndCollectingPaysAndMovesToTheNext) {
    Game::Data::GameInfoStateData record = Record(true);
    // The chain's second mission, saved completed: the first factory to level 5 for 60 gold.
    record.Island.Missions.TrainingMissions.LastCollectedMissionId = 1;
    // The mission's id has to follow the last collected one, here 2 after 1, and its progress is
    // full at 5 of 5, so the row opens with Collect.
    record.Island.Missions.TrainingMissions.Mission = {2, true, false, 5, 5};
    Begin(record);
    ASSERT_EQ(Mission().Id(), 2);
    EXPECT_TRUE(MarkerOn(TrainingButton()));
    OpenTraining();
    EXPECT_EQ(TextOf(Row(), "Description"), Mission().GetDescription());
    EXPECT_EQ(TextOf(Row(), "Progress"), Mission().ProgressToString());
    EXPECT_EQ(TextOf(Row(), "Reward"), "Reward: 60");
    EXPECT_TRUE(ShownUnder(Row(), "Collect"));
    EXPECT_FALSE(ShownUnder(Row(), "Solve"));

    const double gold = Currency().Gold().Value();
    // The window stays open and the same row takes over the next mission, so everything below is
    // read again through Row() without opening anything.
    PressUnder(Row(), "Collect");
    EXPECT_DOUBLE_EQ(Currency().Gold().Value(), gold + 60);
    // The third: 50 units of the first product for 150 gold, from zero.
    ASSERT_EQ(Mission().Id(), 3);
    EXPECT_FALSE(Mission().IsCompleted());
    EXPECT_EQ(TextOf(Row(), "Description"), Mission().GetDescription());
    EXPECT_EQ(TextOf(Row(), "Progress"), Mission().ProgressToString());
    EXPECT_EQ(TextOf(Row(), "Reward"), "Reward: 150");
    EXPECT_TRUE(ShownUnder(Row(), "Solve"));
    EXPECT_FALSE(ShownUnder(Row(), "Collect"));
    EXPECT_FALSE(MarkerOn(TrainingButton()));
    EXPECT_EQ(training->State(), Window::StateWindow::Open);
}

TEST_F(MissionWindows, ThePlayTimeProgressFollowsWhileTheWindowIsOpen) {
    Begin(Record(true));
    SetMission(MissionType::PlayTime, 0, 600);
    OpenTraining();
    const std::string before = TextOf(Row(), "Progress");
    Frames(200);  // a few seconds of play
    // Differing from the text at opening shows that the time ran on; matching the model's string
    // then shows that the row kept up with it, which a row filled only on opening would not.
    EXPECT_NE(TextOf(Row(), "Progress"), before);
    EXPECT_EQ(TextOf(Row(), "Progress"), Mission().ProgressToString());
}

TEST_F(MissionWindows, SolveClosesTheWindowThenOpensWhereTheMissionIsDone) {
    Begin(Record(true));
    auto* factory = window;
    auto* expedition = OnCanvas<Game::UI::Windows::ExpeditionWindow>();
    auto* productNotOpen = OnCanvas<Game::UI::ProductNotOpenWindow>();
    ASSERT_NE(expedition, nullptr);
    ASSERT_NE(productNotOpen, nullptr);
    enum Opens { Nothing, Expedition, ProductNotOpen, Factory };
    struct Case {
        MissionType type;
        bool regionOpen;
        bool productOpen;
        Opens opens;
    };
    constexpr int kRegion = 3;
    for (const Case& c : {
             // Crafting and factory level lead to the first obstacle: a closed region to the
             // expedition, an open region with a closed product to ProductNotOpen, and the factory
             // only when both are open. Unlocking follows the same steps but has nothing left to
             // open at the end. All cases share one run, so each has to set up its own state and
             // clean up after itself.
             Case{MissionType::CraftProduct, false, false, Expedition},
             Case{MissionType::CraftProduct, true, false, ProductNotOpen},
             Case{MissionType::CraftProduct, true, true, Factory},
             Case{MissionType::FactoryLevel, false, false, Expedition},
             Case{MissionType::FactoryLevel, true, false, ProductNotOpen},
             Case{MissionType::FactoryLevel, true, true, Factory},
             Case{MissionType::Expedition, false, false, Expedition},
             Case{MissionType::UnlockProduct, false, false, Expedition},
             Case{MissionType::UnlockProduct, true, false, ProductNotOpen},
             Case{MissionType::UnlockProduct, true, true, Nothing},
             Case{MissionType::PlayTime, true, true, Nothing},
             Case{MissionType::Profit, true, true, Nothing},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " region " + std::to_string(c.regionOpen) +
                     " product " + std::to_string(c.productOpen));
        // Set up closed, so that no goal is met, then opened as the case asks (the product silently).
        Region(kRegion).SetPrestigeValue();
        ProductOf(kRegion).SetIsOpen(false);
        // Play time and profit belong to no region and get content id 0. The mission is set after
        // the closing above and has the high target of 1000, so it starts out unfinished.
        SetMission(c.type, c.type == MissionType::PlayTime || c.type == MissionType::Profit ? 0 : kRegion, 1000);
        if (c.regionOpen) Region(kRegion).Open();
        // Open would announce the product and could complete an unlock mission. A completed
        // mission shows Collect, and there would be no Solve to press.
        if (c.productOpen) ProductOf(kRegion).SetIsOpen(true);
        ASSERT_FALSE(Mission().IsCompleted());

        OpenTraining();
        PressUnder(Row(), "Solve");
        // Closed first, whatever opens.
        EXPECT_EQ(training->State(), Window::StateWindow::Closing);
        // The state before this is read in the middle of the closing animation; only after it can
        // the window that follows be expected.
        Settle();
        EXPECT_EQ(training->State(), Window::StateWindow::Close);
        // All three windows are checked in each case, so a wrong extra window fails as well. With
        // Nothing all three must be closed.
        EXPECT_EQ(IsOpen(expedition), c.opens == Expedition);
        EXPECT_EQ(IsOpen(productNotOpen), c.opens == ProductNotOpen);
        EXPECT_EQ(IsOpen(factory), c.opens == Factory);
        if (c.opens == ProductNotOpen) {
            // Compares addresses: the window must show the very region the mission names, not just
            // any region whose product is closed.
            EXPECT_EQ(productNotOpen->Region(), &Region(kRegion));
        }
        if (c.opens == Factory) {
            EXPECT_EQ(factory->CurrentFactory(), &Region(kRegion).Factory());
        }
        // The next case starts by pressing a HUD button and expects no window left from this one,
        // so whatever opened is closed and settled here.
        for (Window* opened : std::vector<Window*>{expedition, productNotOpen, factory})
            if (IsOpen(opened)) opened->Close();
        Settle();
    }
}

TEST_F(MissionWindows, TheWindowClosesWhenTheChainEnds) {
    Game::Data::GameInfoStateData record = Record(true);
    // The last mission of the chain, completed.
    record.Island.Missions.TrainingMissions.LastCollectedMissionId = 13;
    record.Island.Missions.TrainingMissions.Mission = {14, true, false, 25, 25};
    Begin(record);
    OpenTraining();
    PressUnder(Row(), "Collect");
    // The chain is over at once with the collect, while the window needs Settle to finish closing.
    EXPECT_TRUE(Chain().IsCompleted());
    Settle();
    EXPECT_EQ(training->State(), Window::StateWindow::Close);
    EXPECT_FALSE(TrainingButton()->activeSelf());
    // The button is hidden by now, but MarkerOn reads the marker's own switch, so this proves that
    // the marker itself went off.
    EXPECT_FALSE(MarkerOn(TrainingButton()));
}

TEST_F(MissionWindows, TheDailyListShowsRowsThenAPlaceholderForEachCollectedMission) {
    using Rows = std::vector<std::string>;
    struct Case {
        std::vector<std::pair<bool, bool>> missions;  // completed, collected
        Rows rows;
    };
    for (const Case& c : {
             // Placeholders go to the end whatever place the collected mission had: with only the
             // second collected, the third mission's row moves up and the placeholder comes last.
             Case{{{false, false}, {false, false}, {false, false}}, Rows{"row", "row", "row"}},
             Case{{{false, false}, {true, true}, {false, false}}, Rows{"row", "row", "placeholder"}},
             Case{{{true, true}, {false, false}, {true, true}}, Rows{"row", "placeholder", "placeholder"}},
             Case{{{true, true}, {true, true}, {true, true}}, Rows{"placeholder", "placeholder", "placeholder"}},
         }) {
        Begin(DailyRecord(c.missions));
        OpenDaily();
        EXPECT_EQ(DailyRows(), c.rows);
        // Each row shows its own mission.
        auto* display = daily->GetComponentInChildren<Game::UI::Windows::Missions::DailyMissionsDisplay>(true);
        // Items holds rows only, never placeholders. When all three are collected it is empty and
        // this loop checks nothing; DailyRows above covers that case.
        for (auto* item : display->Items()) {
            EXPECT_FALSE(item->Mission()->IsCollected());
            EXPECT_EQ(TextOf(item->gameObject(), "Description"), item->Mission()->GetDescription());
            EXPECT_EQ(TextOf(item->gameObject(), "Progress"), item->Mission()->ProgressToString());
            EXPECT_EQ(TextOf(item->gameObject(), "Reward"),
                      "Reward: " + std::to_string(item->Mission()->Config().RewardCount));
        }
    }
}

TEST_F(MissionWindows, CollectingADailyRowPaysOnceAndPutsAPlaceholderAtTheEnd) {
    // The first is running, the second completed, the third collected already.
    Begin(DailyRecord({{false, false}, {true, false}, {true, true}}));
    EXPECT_TRUE(MarkerOn(DailyButton()));
    OpenDaily();
    ASSERT_EQ(DailyRows(), (std::vector<std::string>{"row", "row", "placeholder"}));
    auto* display = daily->GetComponentInChildren<Game::UI::Windows::Missions::DailyMissionsDisplay>(true);
    auto items = display->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FALSE(ShownUnder(items[0]->gameObject(), "Collect"));
    ASSERT_TRUE(ShownUnder(items[1]->gameObject(), "Collect"));

    // The index counts from 0, so 1 is the second mission, the one behind items[1]. Regions, in
    // contrast, are looked up by their id.
    Game::Core::World::Missions::DailyMission& second = *Dailies().GetItem(1);
    const double gold = Currency().Gold().Value();
    const int gems = Currency().Gems().Value();
    PressUnder(items[1]->gameObject(), "Collect");
    // Gives the list time to swap the row for a placeholder before it is read from the screen.
    Frames(2);
    EXPECT_TRUE(second.IsCollected());
    EXPECT_EQ(display->Items().size(), 1u);
    EXPECT_EQ(DailyRows(), (std::vector<std::string>{"row", "placeholder", "placeholder"}));
    EXPECT_FALSE(MarkerOn(DailyButton()));
    // The second mission of the group pays 3 gems.
    EXPECT_EQ(Currency().Gems().Value(), gems + 3);
    // The reward goes to one currency only, so the gold has to stay exactly as it was.
    EXPECT_DOUBLE_EQ(Currency().Gold().Value(), gold);
    // The row is gone, so the second collect goes straight to the model; it must pay nothing more.
    second.Collect();
    EXPECT_EQ(Currency().Gems().Value(), gems + 3);

    // The list stays as it is when the window opens again.
    daily->Close();
    Settle();
    // Opening again must not add the placeholders a second time or bring the collected row back.
    OpenDaily();
    EXPECT_EQ(DailyRows(), (std::vector<std::string>{"row", "placeholder", "placeholder"}));
}

TEST_F(MissionWindows, TheDailyMarkerIsOnWhileAMissionWaitsToBeCollected) {
    Begin(DailyRecord({{true, false}, {true, false}, {false, false}}));
    EXPECT_TRUE(MarkerOn(DailyButton()));
    // Two missions wait, so collecting one leaves the marker on. It goes off with the second,
    // although the third is still running: only completed and uncollected missions count.
    Dailies().GetItem(0)->Collect();
    EXPECT_TRUE(MarkerOn(DailyButton()));
    Dailies().GetItem(1)->Collect();
    EXPECT_FALSE(MarkerOn(DailyButton()));
}

TEST_F(MissionWindows, ThePrestigeButtonShowsOnceTheFirstPrestigeIsWithinReach) {
    // Level 2 at the start: at once, whatever the region and the chain.
    Game::Data::GameInfoStateData record = Record(true);
    record.Island.Prestige.Level = 2;
    Begin(record);
    EXPECT_TRUE(PrestigeButton()->activeInHierarchy());

    // Level 1: once region 5 and its product are open and the chain is over, in any order.
    enum Step { OpenRegion, OpenProduct, EndChain };
    // All six orders of the three steps. Each needs a run of its own, since the button stays on
    // once it has shown.
    const std::vector<std::vector<Step>> orders = {
        {OpenRegion, OpenProduct, EndChain}, {OpenRegion, EndChain, OpenProduct}, {OpenProduct, OpenRegion, EndChain},
        {OpenProduct, EndChain, OpenRegion}, {EndChain, OpenRegion, OpenProduct}, {EndChain, OpenProduct, OpenRegion},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
        record = Record(true);
        // The chain's last mission, completed: collecting it ends the chain.
        record.Island.Missions.TrainingMissions.LastCollectedMissionId = 13;
        record.Island.Missions.TrainingMissions.Mission = {14, true, false, 25, 25};
        Begin(record);
        ASSERT_FALSE(Region(5).IsOpen());
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Checked before each step, that is with none, one and two of the conditions met; `i`
            // in the message is the number of steps already done.
            EXPECT_FALSE(PrestigeButton()->activeInHierarchy()) << i;
            switch (order[i]) {
                case OpenRegion: Region(5).Open(); break;
                // Open and not the silent SetIsOpen, so that the change is announced to whatever
                // watches the product.
                case OpenProduct: ProductOf(5).Open(); break;
                case EndChain: Mission().Collect(); break;
            }
        }
        EXPECT_TRUE(PrestigeButton()->activeInHierarchy());
        // Once on it stays on, even when the region closes again.
        Region(5).SetPrestigeValue();
        EXPECT_TRUE(PrestigeButton()->activeInHierarchy());
    }
}

TEST_F(MissionWindows, ThePrestigeCheckersRegionIsOneOfTheIslandsAndAMissingOneIsAnError) {
    Begin(Record(true));
    auto* checker = OnCanvas<Game::Checkers::FirstUpgradePrestigeAvailableChecker>();
    ASSERT_NE(checker, nullptr);
    // The id set on the scene's own checker must name a region that exists; the part below shows
    // what happens when it does not.
    EXPECT_NE(Island().Regions().GetItem(checker->TargetIslandRegionId()), nullptr);

    GameObject* object = GameObject::Create("Checker");
    auto* available = object->AddComponent<Pelm::Switches::Common::Switch>();
    auto* lost = object->AddComponent<Game::Checkers::FirstUpgradePrestigeAvailableChecker>();
    // The switch and the id are set before Init, which looks the region up.
    lost->SetAvailableSwitch(available);
    lost->SetTargetIslandRegionId(999);
    // Starts right before Init, so that the single entry expected below can come only from there.
    Engine::LogCapture log;
    lost->Init();
    EXPECT_FALSE(available->IsOn());
    // Fatal, because front() below must not be called on an empty list.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries().front().message.find("999"), std::string::npos);
    lost->Destroy();
}

}  // namespace
