// The progression features played in the game scene itself, each run ended as the application ends
// it and the next one started from its save: training missions collected in the training window, a
// daily mission collected in the daily window on one day and again on the next (the clock moved on
// between two starts), an achievement received, talent levels bought by presses in the talents
// window, and a court master hired for influence who serves across a restart and leaves when the
// hire time of play has run out. After every step the progression slices of the save come back from
// the model the next start builds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/data/RecordWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/EventSystem.h"
#include "framework/time/TimerTicker.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/products/ProductCollection.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LiveSceneFixture.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/missions/MissionsWindow.h"
#include "game/ui/missions/TrainingMissionsWindow.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/offline/OfflineEarningsWindow.h"
#include "game/ui/windows/talents/TalentsWindow.h"

namespace {

using Engine::GameObject;
using Game::BonusType;
using Game::Core::GlobalBonuses;
using Game::Core::World::Missions::DailyMission;
using Game::Core::World::Missions::MissionChainState;
using Game::Data::GameInfoStateData;
using IsleTest::WindowKit::Descendant;

constexpr const char* kMain = "SavedGame.pelm";

class ProgressionPlayTest : public IsleTest::LiveSceneTest {
protected:
    void SetUp() override {
        LiveSceneTest::SetUp();
        Engine::Screen::SetResolution(1080, 1920);
    }

    // One application start, without the boot window's pauses.
    void Start() {
        Game::Scenes::SceneSettings settings;
        settings.PreloadStartDelay = 0;
        settings.PreloadActivationDelay = 0;
        Game::Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);
        ASSERT_TRUE(UntilLive());
        // The application brings the pointer's event system (the desktop window adds one); a test adds its own.
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    // The run ends with its save, and the next start (after the clock moved on by `away`) builds the
    // model from it: the progression slices come back as written, apart from the daily set when the
    // start fell on another day.
    void Restart(Engine::TimeSpan away = Engine::TimeSpan::FromSeconds(0)) {
        Quit();
        const auto saved = ReadRecord(kMain);
        ASSERT_TRUE(saved.has_value());
        const Engine::DateTime savedDay = Engine::Clock::Today();
        Engine::Clock::Advance(away);
        ASSERT_NO_FATAL_FAILURE(Start());
        ExpectProgressionBack(*saved, Engine::Clock::Today() == savedDay);
    }
    static void ExpectProgressionBack(const GameInfoStateData& saved, bool sameDay) {
        const GameInfoStateData now = Model().GetStateData();
        EXPECT_EQ(Engine::ToJsonText(now.Island.Missions.TrainingMissions),
                  Engine::ToJsonText(saved.Island.Missions.TrainingMissions));
        EXPECT_EQ(Engine::ToJsonText(now.Island.Talents), Engine::ToJsonText(saved.Island.Talents));
        EXPECT_EQ(Engine::ToJsonText(now.Achievements), Engine::ToJsonText(saved.Achievements));
        if (sameDay) {
            const auto& daily = saved.Island.Missions.DailyMissions;
            EXPECT_EQ(now.Island.Missions.DailyMissions.LastUpdateDate, daily.LastUpdateDate);
            ASSERT_EQ(now.Island.Missions.DailyMissions.Content.size(), daily.Content.size());
            for (std::size_t i = 0; i < daily.Content.size(); ++i) {
                const auto& before = daily.Content[i];
                const auto& after = now.Island.Missions.DailyMissions.Content[i];
                EXPECT_EQ(after.ConfigId, before.ConfigId) << i;
                EXPECT_EQ(after.IsCompleted, before.IsCompleted) << i;
                EXPECT_EQ(after.IsCollected, before.IsCollected) << i;
                EXPECT_DOUBLE_EQ(after.TargetProgress, before.TargetProgress) << i;
                // The played-time mission counts on through the boot's frames.
                EXPECT_NEAR(after.Progress, before.Progress, 1.0) << i;
            }
        }
        const auto& court = saved.Island.RoyalCourt.Content;
        ASSERT_EQ(now.Island.RoyalCourt.Content.size(), court.size());
        for (std::size_t i = 0; i < court.size(); ++i) {
            const auto& before = court[i].Master;
            const auto& after = now.Island.RoyalCourt.Content[i].Master;
            EXPECT_EQ(after.IsActive, before.IsActive) << court[i].Id;
            EXPECT_EQ(after.Id, before.Id) << court[i].Id;
            EXPECT_EQ(after.TimerData.IsActive, before.TimerData.IsActive) << court[i].Id;
            EXPECT_NEAR(after.TimerData.LeftTime, before.TimerData.LeftTime, 1.0) << court[i].Id;
        }
    }

    static Game::GameInfo& Model() { return *Game::GameInfo::Instance(); }
    static Game::Island& Island() { return *Model().Island(); }
    static Game::Core::Currency::GoldCurrency& Gold() { return Model().Currency()->Gold(); }
    static int Gems() { return Model().Currency()->Gems().Value(); }
    static Game::ICurrency<double>& Influence() { return Model().Currency()->Influence(); }
    static MissionChainState& Training() { return Island().Missions().TrainingMissions(); }
    static DailyMission& Daily(int index) { return *Island().Missions().DailyMissions().GetItem(index); }
    static double Group(BonusType type) { return GlobalBonuses::Get(type).Value(); }

    // The mission collected by the training window's collect button.
    static void CollectTraining(int id, double gold) {
        ASSERT_EQ(Training().MissionState().Id(), id);
        ASSERT_TRUE(Training().MissionState().IsCompleted());
        auto* window = OnCanvas<Game::UI::Windows::TrainingMissions::TrainingMissionsWindow>();
        ASSERT_NE(window, nullptr);
        const double before = Gold().Value();
        ASSERT_NO_FATAL_FAILURE(Press(Canvas(), "Hud/LeftButtons/OpenTrainingMissions"));
        ASSERT_NO_FATAL_FAILURE(Press(window->gameObject(), "Panel/Mission/Collect"));
        window->Close();
        Frames(70);
        EXPECT_DOUBLE_EQ(Gold().Value(), before + gold);
        EXPECT_EQ(Training().LastCollectedMissionId(), id);
    }
    // Today's profit mission earned and collected by its row's button in the daily window.
    static void EarnAndCollectDailyProfit() {
        DailyMission& profit = Daily(1);
        ASSERT_EQ(profit.Config().MissionType, Game::Core::World::Missions::Data::MissionType::Profit);
        ASSERT_FALSE(profit.IsCompleted());
        Gold().Add(profit.TargetProgress());
        ASSERT_TRUE(profit.IsCompleted());
        auto* window = OnCanvas<Game::UI::Windows::Missions::MissionsWindow>();
        ASSERT_NE(window, nullptr);
        const int gems = Gems();
        ASSERT_NO_FATAL_FAILURE(Press(Canvas(), "Hud/LeftButtons/OpenDailyMissions"));
        GameObject* row = nullptr;
        for (auto* item : window->GetComponentInChildren<Game::UI::Windows::Missions::DailyMissionsDisplay>(true)->Items())
            if (item->Mission() == &profit) row = item->gameObject();
        ASSERT_NE(row, nullptr);
        ASSERT_NO_FATAL_FAILURE(Press(row, "Collect"));
        window->Close();
        Frames(70);
        profit.Collect();  // once more: pays nothing
        EXPECT_EQ(Gems(), gems + profit.Config().RewardCount);
        EXPECT_TRUE(profit.IsCollected());
    }

    template <class T>
    static T* OnCanvas() {
        GameObject* canvas = Canvas();
        return canvas ? canvas->GetComponentInChildren<T>(true) : nullptr;
    }
    static GameObject* Canvas() {
        auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>();
        return canvas ? canvas->gameObject() : nullptr;
    }
    static void Press(GameObject* root, const std::string& path) {
        ASSERT_NE(root, nullptr) << path;
        GameObject* object = Descendant(root, path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        IsleTest::WindowKit::PressCentre(object, path);
        Frames(70);  // the window animations
    }
    // Game time on the tick source in steps of ten seconds, as a long stretch of play gives it.
    static void PlayCoarse(double seconds) {
        auto* ticker = PelmLibrary::Tools::TimerTicker::Instance();
        for (double left = seconds; left > 0; left -= 10) ticker->OnTimeTick(10);
    }
};

TEST_F(ProgressionPlayTest, MissionsAcrossADayAnAchievementTalentsAndAMasterWhoLeavesComeBackFromEverySave) {
    // A game past its first prestige and the start tutorial, with a little gold.
    GameInfoStateData record = Played("isle", Engine::Clock::Now().ToFileTime(), 100);
    record.Island.Prestige.Level = 2;
    record.Island.Prestige.AccumulatedLevel = 2;
    record.StateTutorial.IsTutorialCompleted = true;
    WriteRecord(kMain, record);
    ASSERT_NO_FATAL_FAILURE(Start());

    // Training: open the logs, raise their factory to level 5, make fifty logs.
    ASSERT_EQ(Training().MissionState().Id(), 1);
    Game::Product& logs = *Island().Products().GetItem(1);
    ASSERT_TRUE(Gold().TrySpend(logs.Config().UpgradePrice));  // what the product window does
    logs.Open();
    ASSERT_NO_FATAL_FAILURE(CollectTraining(1, 20));
    Island().Regions().GetItem(1)->Factory().Production().Upgrade(4);
    ASSERT_NO_FATAL_FAILURE(CollectTraining(2, 60));
    const auto made = [] { return Training().MissionState().IsCompleted(); };
    for (int i = 0; i < 4 && !made(); ++i) FramesUntil(made, 0.25);  // up to 400 s of play
    ASSERT_TRUE(made());
    ASSERT_NO_FATAL_FAILURE(CollectTraining(3, 150));
    ASSERT_EQ(Training().MissionState().Id(), 4);  // an expedition, left running
    // The rewards came as gold added, which today's profit mission counts; the opening price spent does not.
    EXPECT_DOUBLE_EQ(Daily(1).Progress(), 20 + 60 + 150);
    {
        SCOPED_TRACE("training missions collected");
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    EXPECT_EQ(Training().LastCollectedMissionId(), 3);
    EXPECT_EQ(Training().MissionState().Id(), 4);

    // Today's profit mission: its target from the economy at the start, earned and collected.
    ASSERT_NO_FATAL_FAILURE(EarnAndCollectDailyProfit());
    const std::int64_t firstDay = Island().Missions().GetStateData().DailyMissions.LastUpdateDate;
    {
        SCOPED_TRACE("daily mission collected");
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    EXPECT_TRUE(Daily(1).IsCollected());

    // A thousand gold held (more than the game has had so far) completes its achievement in play; the
    // reward is received by hand, once.
    auto& achievements = *Model().Achievements();
    auto* thousand = achievements.TryGetAchievementById(20);
    ASSERT_NE(thousand, nullptr);
    ASSERT_FALSE(thousand->IsCompleted());
    Gold().Add(1000);
    EXPECT_TRUE(thousand->IsCompleted());
    EXPECT_EQ(achievements.LastOpenAchievement().Id(), 20);
    const int gems = Gems();
    thousand->GetReward();
    thousand->GetReward();
    EXPECT_EQ(Gems(), gems + thousand->Config().RewardCount);
    {
        SCOPED_TRACE("achievement received");
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    EXPECT_TRUE(Model().Achievements()->TryGetAchievementById(20)->IsRewardReceived());
    EXPECT_EQ(Model().Achievements()->LastOpenAchievement().Id(), 20);

    // The first start of the next day makes the set anew; the chain carries on where it was.
    {
        SCOPED_TRACE("the next day");
        ASSERT_NO_FATAL_FAILURE(Restart(Engine::TimeSpan::FromDays(1)));
    }
    // A day away: the offline earnings are offered first; the player turns them down.
    auto* offline = OnCanvas<Game::UI::Windows::OfflineEarningsWindow>();
    ASSERT_NE(offline, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return offline->State() == Pelm::UI::Windows::Window::StateWindow::Open; }));
    offline->Close();
    Frames(70);
    const auto nextDay = Island().Missions().GetStateData().DailyMissions;
    EXPECT_EQ(nextDay.LastUpdateDate, Engine::Clock::Today().ToFileTime());
    EXPECT_NE(nextDay.LastUpdateDate, firstDay);
    for (const auto& mission : nextDay.Content) {
        EXPECT_FALSE(mission.IsCompleted) << mission.ConfigId;
        EXPECT_FALSE(mission.IsCollected) << mission.ConfigId;
    }
    EXPECT_EQ(Training().LastCollectedMissionId(), 3);
    ASSERT_NO_FATAL_FAILURE(EarnAndCollectDailyProfit());
    {
        SCOPED_TRACE("daily mission of the next day collected");
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    EXPECT_TRUE(Daily(1).IsCollected());

    // Two levels of trade bought in the talents window; bargaining waits for five levels in all and
    // offers no upgrade.
    auto& talents = Island().Talents();
    const double goldGroup = Group(BonusType::Gold);
    const double price = talents.GetItem(1)->UpgradePrice().Value() * 2 + talents.GetItem(1)->Config().IncreasePrice;
    Influence().Add(price);
    Press(Canvas(), "Hud/Buttons/OpenTalents");
    auto* window = Engine::FindObjectOfType<Game::UI::Windows::Talents::TalentsWindow>();
    ASSERT_NE(window, nullptr);
    GameObject* panel = Descendant(window->gameObject(), "Panel");
    Press(panel, "Talents/Grid/Talent1");
    Press(panel, "Selected/Upgrade");
    Press(panel, "Selected/Upgrade");
    EXPECT_EQ(talents.GetItem(1)->Level().Value(), 2);
    EXPECT_NEAR(Influence().Value(), 0, 1);  // left: what the seconds of the presses earned
    EXPECT_NEAR(Group(BonusType::Gold), goldGroup + talents.GetItem(1)->Bonus().Value(), 1e-12);
    Press(panel, "Talents/Grid/Talent4");
    EXPECT_FALSE(talents.GetItem(4)->IsOpen());
    EXPECT_FALSE(Descendant(panel, "Selected/Upgrade")->activeInHierarchy());
    {
        SCOPED_TRACE("talents bought");
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    EXPECT_EQ(Island().Talents().GetItem(1)->Level().Value(), 2);
    EXPECT_NEAR(Group(BonusType::Gold), goldGroup + Island().Talents().GetItem(1)->Bonus().Value(), 1e-12);

    // The scholar hired for influence serves an hour of play, half of it before a restart.
    auto& scholar = *Island().RoyalCourt().GetItem(2);
    const double research = Group(BonusType::Research);
    Influence().Add(scholar.Config().HirePrice);
    ASSERT_TRUE(Influence().TrySpend(scholar.Config().HirePrice));  // the hire button spends first
    scholar.HireOrdinaryMaster();
    EXPECT_NEAR(Group(BonusType::Research), research + 0.1, 1e-12);
    PlayCoarse(1800);
    {
        SCOPED_TRACE("master half-way");
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    auto& again = *Island().RoyalCourt().GetItem(2);
    ASSERT_TRUE(again.IsMasterActive());
    EXPECT_NEAR(again.MasterState().Timer().LeftTime(), 1800, 11);
    EXPECT_NEAR(Group(BonusType::Research), research + 0.1, 1e-12);
    PlayCoarse(1820);
    EXPECT_FALSE(again.IsMasterActive());
    EXPECT_NEAR(Group(BonusType::Research), research, 1e-12);
    {
        SCOPED_TRACE("master gone");
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    EXPECT_FALSE(Island().RoyalCourt().GetItem(2)->IsMasterActive());
    EXPECT_NEAR(Group(BonusType::Research), research, 1e-12);
}

}  // namespace
