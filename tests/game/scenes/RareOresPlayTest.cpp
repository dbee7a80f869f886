// Rare ores and artifacts played in the game's own scenes, compressed: an expedition opens mine 1's
// region, a tap on the mine opens its window, whose bonus ad and speed-ups mine; two weapons are crafted
// (the first surely repairable), it is equipped and worn to breaking, restored from the ores, the other
// one destroyed, and a prestige taken through its windows closes the mine while ores and artifacts stay.
// After every step the game is quit (with its save) and started again from the file: the saved slices
// and the reloaded ones are the ones the game held.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/data/RecordWriter.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/services/AdMediation.h"
#include "engine/ui/EventSystem.h"
#include "framework/services/ads/Advertisements.h"
#include "framework/services/ads/RewardAdsGroup.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/factories/Factory.h"
#include "game/model/economy/factories/Production.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/IslandRegion.h"
#include "game/model/economy/island/Prestige.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/WarehouseProduct.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/artifacts/ArtifactStateGroup.h"
#include "game/model/progression/artifacts/DurabilityRestoration.h"
#include "game/model/progression/rareores/RareMineDisplay.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/bonuses/GlobalBonuses.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LiveSceneFixture.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/rareores/RareMineWindow.h"
#include "game/ui/windows/WindowTestKit.h"
#include "game/ui/windows/prestige/IslandProgressWindow.h"
#include "support/Tap.h"

namespace {

using Engine::GameObject;
using IsleTest::WindowKit::Descendant;
using Pelm::UI::Windows::Window;
using namespace Game::Core::World;

constexpr const char* kMain = "SavedGame.pelm";
// Game time a start may take before it is live: the running countdown and the equipped artifact's
// wear move on by no more than that between the save and the reloaded model.
constexpr double kStartDrift = 10;

class RareOresPlayTest : public IsleTest::LiveSceneTest {
protected:
    void SetUp() override {
        LiveSceneTest::SetUp();
        Game::Data::GameInfoStateData record = Played("isle", Engine::Clock::Now().ToFileTime(), 1000, 3);
        record.Island.Prestige.Level = 1;
        record.StateTutorial.IsTutorialCompleted = true;
        // The training chain is over, so the prestige button shows once region 5 and its product open.
        record.Island.Missions.TrainingMissions.LastCollectedMissionId = 1000;
        WriteRecord(kMain, record);
        Start();
    }

    // One start of the application from the save, with rewarded videos that load and play in a second
    // of the ad service's time.
    void Start() {
        Engine::Screen::SetResolution(1080, 1920);
        Game::Scenes::SceneSettings settings;
        settings.AdBehaviour = Engine::AdMediationBehaviour{Engine::AdMediationMode::ReadyAfterDelay, 1.0};
        Game::Scenes::RegisterScenes(settings);
        Engine::SceneManager::LoadScene(Game::Scenes::PreloadScene);
        ASSERT_TRUE(UntilLive());
        // The application brings the pointer's event system (the desktop window adds one); a test
        // adds its own.
        Engine::Object::DontDestroyOnLoad(
            GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>()->gameObject());
    }

    static Game::GameInfo& Model() { return *Game::GameInfo::Instance(); }
    static Game::Island& Island() { return *Model().Island(); }
    static RareOres::RareOreMiningState& Mining() { return Island().RareOreMining(); }
    static RareOres::RareMineState& Mine() { return *Mining().RareMines().GetItem(1); }
    static Pelm::Common::Storage::IntStorage& Ore(int id) {
        return Mining().RareOres().GetItem(id)->Storage();
    }
    static Artifacts::ArtifactStateCollection& TheArtifacts() { return Island().Artifacts(); }
    static Artifacts::ArtifactStateGroup& Weapons() {
        return *TheArtifacts().GetGroup(Artifacts::ArtifactType::Weapon);
    }
    static GameObject* Canvas() {
        auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>();
        return canvas ? canvas->gameObject() : nullptr;
    }
    static Game::UI::RareOres::RareMineWindow* MineWindow() {
        GameObject* canvas = Canvas();
        return canvas ? canvas->GetComponentInChildren<Game::UI::RareOres::RareMineWindow>(true) : nullptr;
    }
    static void Press(GameObject* root, const std::string& path, int framesAfter = 70) {
        GameObject* object = Descendant(root, path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        IsleTest::WindowKit::PressCentre(object, path);
        Frames(framesAfter);
    }

    // The two slices of the save this feature writes.
    struct Slices {
        Game::Data::RareOreMiningStateData mining;
        Game::Data::ArtifactStateCollectionData artifacts;
    };
    static Slices Take(const Game::Data::GameInfoStateData& record) {
        return {record.Island.RareOreMining, record.Island.Artifacts};
    }
    // What moves on while a start runs is compared within the start's game time, then left out; a
    // timer that does not run takes the build time as its dates, which are no part of the game's state.
    static void ExpectSame(Slices expected, Slices actual) {
        for (Slices* slices : {&expected, &actual})
            for (auto* timer : {&slices->mining.RareOres.TemporaryBonus.TimerData,
                                &slices->mining.WarehouseUpgrade.UpgradeTimer})
                if (!timer->IsActive) timer->StartDate = timer->EndDate = 0;
        auto& mines = expected.mining.RareMines.Content;
        auto& reloadedMines = actual.mining.RareMines.Content;
        ASSERT_EQ(mines.size(), reloadedMines.size());
        for (std::size_t i = 0; i < mines.size(); ++i) {
            EXPECT_NEAR(mines[i].ProductionTimer.LeftTime, reloadedMines[i].ProductionTimer.LeftTime,
                        kStartDrift)
                << "mine " << mines[i].Id;
            mines[i].ProductionTimer.LeftTime = reloadedMines[i].ProductionTimer.LeftTime = 0;
        }
        auto& groups = expected.artifacts.Content;
        auto& reloadedGroups = actual.artifacts.Content;
        ASSERT_EQ(groups.size(), reloadedGroups.size());
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (groups[g].ActiveArtifactId == 0 ||
                groups[g].Content.size() != reloadedGroups[g].Content.size())
                continue;
            for (std::size_t i = 0; i < groups[g].Content.size(); ++i) {
                auto& durability = groups[g].Content[i].Durability.CurrenDurability;
                auto& reloaded = reloadedGroups[g].Content[i].Durability.CurrenDurability;
                if (groups[g].Content[i].Id != groups[g].ActiveArtifactId) continue;
                EXPECT_NEAR(durability, reloaded, kStartDrift) << "artifact " << groups[g].Content[i].Id;
                durability = reloaded = 0;
            }
        }
        EXPECT_EQ(Engine::ToJsonText(expected.mining), Engine::ToJsonText(actual.mining));
        EXPECT_EQ(Engine::ToJsonText(expected.artifacts), Engine::ToJsonText(actual.artifacts));
    }
    // Quit with the save, check what the file holds, start again from it and check the model.
    void RoundTrip(const char* step) {
        SCOPED_TRACE(step);
        const Slices held = Take(Model().GetStateData());
        Quit();
        const auto saved = ReadRecord(kMain);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(Engine::ToJsonText(Take(*saved).mining), Engine::ToJsonText(held.mining));
        EXPECT_EQ(Engine::ToJsonText(Take(*saved).artifacts), Engine::ToJsonText(held.artifacts));
        Start();
        ExpectSame(held, Take(Model().GetStateData()));
    }

    // What the expedition window does for the expedition that opens the next region: its products
    // invested from the warehouse (put there first, in loads it holds, as production would), then
    // sent; the clock moves on by its time and the game plays until it is back.
    void RunExpedition() {
        auto& expedition = Island().Expeditions().Current();
        for (auto& member : expedition.InvestmentProducts()) {
            Game::WarehouseProduct& stock = member->WarehouseProduct();
            for (std::int64_t left = member->TargetInvested().Value() - member->Invested().Value(); left > 0;
                 left = member->TargetInvested().Value() - member->Invested().Value()) {
                stock.Add(left);
                const std::int64_t load = std::min(left, stock.InStock().Value());
                ASSERT_GT(load, 0);
                ASSERT_TRUE(stock.TrySpend(load));
                member->Invest(load);
            }
        }
        ASSERT_TRUE(expedition.TrySpend());
        Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(expedition.Config()->Time + 1));
        ASSERT_TRUE(FramesUntil([&] { return !expedition.ExecutionTimer().IsActive(); }));
        Frames(2);
    }
};

TEST_F(RareOresPlayTest, MineCraftWearRestoreDestroyAndPrestigeWithTheSaveRoundTrippingAtEachStep) {
    ASSERT_FALSE(Mine().IsOpen());
    ASSERT_NO_FATAL_FAILURE(RoundTrip("new game"));

    // The expedition opens mine 1's region, which opens the mine.
    const int region = Mine().Config().RegionIdToOpen;
    while (!Island().Regions().GetItem(region)->IsOpen()) {
        RunExpedition();
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(Mine().IsOpen());
    EXPECT_EQ(Mine().Level().Value(), 1);
    ASSERT_TRUE(Mine().ProductionTimer().IsActive());
    ASSERT_NO_FATAL_FAILURE(RoundTrip("mine open"));

    // A tap on the mine opens its window; the bonus ad doubles the chances for half an hour.
    GameObject* display = nullptr;
    Engine::World::ForEachObject([&](GameObject* object) {
        auto* mine = object->GetComponent<RareOres::RareMineDisplay>();
        if (mine && mine->Id() == 1) display = object;
        return display == nullptr;
    });
    ASSERT_NE(display, nullptr);
    IsleTest::TapOnMap(display);
    Frames(70);
    Game::UI::RareOres::RareMineWindow* window = MineWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->State(), Window::StateWindow::Open);
    Engine::AdMediation::AdvanceTimeForTests(1.0);  // the first video has loaded
    Pelm::Ads::RewardAdsGroup* rewardAds = Pelm::Ads::Advertisements::Instance()->RewardAds();
    ASSERT_TRUE(FramesUntil([&] { return rewardAds->IsReadyRewardAds(); }));
    const double chance = Mining().RareOres().GetItem(1)->DroppingChance().Value();
    Press(window->gameObject(), "Panel/Pages/ProductionPage/Bonus/Ad", 1);
    Engine::AdMediation::AdvanceTimeForTests(1.0);  // the video has played
    ASSERT_TRUE(FramesUntil([&] { return Mining().RareOres().TemporaryBonus().Timer().IsActive(); }));
    EXPECT_DOUBLE_EQ(Mining().RareOres().GetItem(1)->DroppingChance().Value(), 2 * chance);

    const int repairOre = TheArtifacts()
                              .RareOreCraftingStateCollection()
                              .GetItem(Artifacts::Data::RareOreCraftingConfig::RepairabilityId)
                              ->Config()
                              .RareOreId;
    const int cost = Artifacts::DurabilityRestoration::OrePerCycle;
    {
        // Twenty speed-ups end the cycle: every ore rolls once and the next full cycle starts.
        int produced = 0;
        const Pelm::ScopedConnection onProduced =
            Mining().RareMines().Produced().Subscribe([&] { ++produced; });
        Mine().ProductionTimer().Start(Mine().ProductionTimeInSeconds().Value(), 0);
        for (int i = 0; i < 20; ++i)
            Press(window->gameObject(), "Panel/Pages/ProductionPage/Production/SpeedUp", 1);
        EXPECT_EQ(produced, 1);
        EXPECT_NEAR(Mine().ProductionTimer().LeftTime(), Mine().ProductionTimeInSeconds().Value(), 1);
        // The rest of the mining as those presses would do it, many cycles over: enough for two crafts
        // (one with the whole repairability amount) and a restore.
        for (int cycle = 0; cycle < 5000; ++cycle) {
            if (Ore(1).Value() >= 10 + cost && Ore(2).Value() >= 10 + cost &&
                Ore(repairOre).Value() >= 20 + cost)
                break;
            for (int i = 0; i < 20; ++i) Mine().SpeedUp();
        }
        EXPECT_GT(produced, 1);
    }
    ASSERT_GE(Ore(repairOre).Value(), 20 + cost);
    ASSERT_NO_FATAL_FAILURE(RoundTrip("mined"));

    // Two weapons as the craft panel crafts them: the first with the whole repairability amount.
    auto& repair = *TheArtifacts().RareOreCraftingStateCollection().GetItem(
        Artifacts::Data::RareOreCraftingConfig::RepairabilityId);
    repair.TargetVolume().SetValue(repair.Config().MaximumOreAmount);
    Artifacts::ArtifactState* crafted = TheArtifacts().TryCraft(Weapons());
    ASSERT_NE(crafted, nullptr);
    ASSERT_TRUE(crafted->IsRepairability());
    const int kept = crafted->Id();
    repair.TargetVolume().SetValue(repair.Config().MinimumOreAmount);
    crafted = TheArtifacts().TryCraft(Weapons());
    ASSERT_NE(crafted, nullptr);
    const int doomed = crafted->Id();
    ASSERT_NO_FATAL_FAILURE(RoundTrip("crafted"));
    ASSERT_NE(Weapons().GetItem(kept), nullptr);
    ASSERT_NE(Weapons().GetItem(doomed), nullptr);

    // Equipped: its first bonus counts in the global group of its kind.
    const Game::BonusType bonusType = Weapons().GetItem(kept)->Bonuses().GetBonusByIndex(0)->BonusType();
    const double without = Game::Core::GlobalBonuses::Get(bonusType).Value();
    Weapons().SetActiveArtifact(*Weapons().GetItem(kept));
    EXPECT_NE(Game::Core::GlobalBonuses::Get(bonusType).Value(), without);
    ASSERT_NO_FATAL_FAILURE(RoundTrip("equipped"));
    ASSERT_EQ(Weapons().ActiveArtifact().Value(), Weapons().GetItem(kept));
    EXPECT_NE(Game::Core::GlobalBonuses::Get(bonusType).Value(), without);

    // Hours of wear would take far longer than a test may: the last minute of it is played.
    Weapons().GetItem(kept)->Durability().SetValue(
        60 * Artifacts::ArtifactStateCollection::DurabilityBonus().Value());
    ASSERT_TRUE(FramesUntil([&] { return Weapons().GetItem(kept)->IsBroken(); }, 0.25));
    EXPECT_DOUBLE_EQ(Weapons().GetItem(kept)->Durability().Value(), 0);
    EXPECT_DOUBLE_EQ(Game::Core::GlobalBonuses::Get(bonusType).Value(), without);
    ASSERT_NO_FATAL_FAILURE(RoundTrip("broken"));
    ASSERT_TRUE(Weapons().GetItem(kept)->IsBroken());
    ASSERT_EQ(Weapons().ActiveArtifact().Value(), Weapons().GetItem(kept));
    EXPECT_DOUBLE_EQ(Game::Core::GlobalBonuses::Get(bonusType).Value(), without);

    // One cycle restored from the ores: whole again, its bonus counts at once.
    const int ore1 = Ore(1).Value();
    {
        Artifacts::DurabilityRestoration restoration(Mining().RareOres());
        restoration.SetArtifact(Weapons().GetItem(kept));
        ASSERT_EQ(restoration.Cycles(), 1);
        ASSERT_TRUE(restoration.Restore());
    }
    EXPECT_FALSE(Weapons().GetItem(kept)->IsBroken());
    EXPECT_EQ(Ore(1).Value(), ore1 - cost);
    EXPECT_NE(Game::Core::GlobalBonuses::Get(bonusType).Value(), without);
    ASSERT_NO_FATAL_FAILURE(RoundTrip("restored"));
    EXPECT_NEAR(Weapons().GetItem(kept)->Durability().Value(),
                Artifacts::DurabilityRestoration::DurabilityPerCycle, kStartDrift);

    // The other one destroyed.
    Weapons().GetItem(doomed)->Destroy();
    EXPECT_EQ(Weapons().GetItem(doomed), nullptr);
    ASSERT_NO_FATAL_FAILURE(RoundTrip("destroyed"));
    EXPECT_EQ(Weapons().GetItem(doomed), nullptr);
    EXPECT_EQ(Weapons().Count(), 1u);

    // A prestige through its windows: the scene is built anew, the mine closed, ores and artifacts kept.
    Game::IslandRegion& fifth = *Island().Regions().GetItem(5);
    fifth.Open();
    fifth.Factory().Production().Product().Open();
    Frames(2);
    const Slices before = Take(Model().GetStateData());
    Press(Canvas(), "Hud/Buttons/OpenPrestige");
    Press(Canvas(), "PrestigeWindow/Panel/Take");
    auto* choice = Engine::FindObjectOfType<Game::UI::IslandProgressWindow>();
    ASSERT_NE(choice, nullptr);
    Press(choice->gameObject(), "Panel/FullReset/Free");
    ASSERT_TRUE(UntilLive(2));
    Frames(70);
    EXPECT_EQ(Island().Prestige().CurrentPrestige().Level().Value(), 3);
    EXPECT_FALSE(Island().Regions().GetItem(region)->IsOpen());
    EXPECT_FALSE(Mine().IsOpen());
    EXPECT_EQ(Mine().Level().Value(), 0);
    EXPECT_FALSE(Mine().ProductionTimer().IsActive());
    const Slices after = Take(Model().GetStateData());
    EXPECT_EQ(Engine::ToJsonText(after.mining.RareOres), Engine::ToJsonText(before.mining.RareOres));
    EXPECT_EQ(Engine::ToJsonText(after.mining.WarehouseUpgrade),
              Engine::ToJsonText(before.mining.WarehouseUpgrade));
    Slices expected = before;
    expected.mining = after.mining;  // the mines follow their regions
    ExpectSame(expected, after);
    EXPECT_EQ(Weapons().ActiveArtifact().Value(), Weapons().GetItem(kept));
    ASSERT_NO_FATAL_FAILURE(RoundTrip("prestige"));
    EXPECT_FALSE(Mine().IsOpen());
    EXPECT_NE(Weapons().GetItem(kept), nullptr);
}

}  // namespace
