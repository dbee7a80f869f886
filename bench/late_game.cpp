// One frame of a late-game island through the model root: every region open
// and working at a high level with a manager and a selling merchant, every
// product researched and open, so every order factory is open with its
// order and a working order manager, an expedition under way with its
// expedition manager investing, prestige taken several times, every rare mine
// open and mining, an artifact equipped and wearing in each of the six
// groups; a training mission counting played time, the day's three daily missions counting
// gold, prestige points and time, every talent bought and a master at every
// court position (two on long countdowns, two without end). The stocks are
// brought back to half their capacity now and then (outside the timing), so
// that no factory settles into waiting for space or ingredients.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/BenchSupport.h"
#include "bench/support/LateGameRecord.h"
#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "config/orders/OrderFactoryConfig.h"
#include "config/orders/OrderManagerOfferConfig.h"
#include "config/products/ProductConfig.h"
#include "engine/app/Application.h"
#include "engine/data/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/time/TimerTicker.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/economy/island/RegionCollection.h"
#include "game/model/economy/orders/OrderFactoryCollection.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/progression/artifacts/ArtifactStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr std::int64_t kRestockEvery = 6000;  // frames: 100 s of game time

void LateGameFrame(benchmark::State& state) {
    const Bench::ScratchDirectory directory("isleworks-late");
    Engine::Application::ResetForTests();
    Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
    Engine::Paths::SetPersistentDataPath(directory.Path());
    AesEncryption::Prepare();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    Engine::GameObject* root = Engine::GameObject::Create("Game");
    root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    root->AddComponent<Pelm::Settings::GameSettings>();
    auto* gameInfo = root->AddComponent<Game::GameInfo>();
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0));
    gameInfo->InitData(Bench::LateGameRecord());
    if (!gameInfo->IsLoaded()) {
        state.SkipWithError("the late-game record did not build");
        return;
    }
    Game::Island& island = *gameInfo->Island();
    Bench::RestockToHalf(island.Warehouse());
    const double goldBefore = gameInfo->Currency()->Gold().Value();

    std::int64_t frames = 0;
    for (auto _ : state) {
        Engine::Application::Frame(kFrame, kFrame);
        if (++frames % kRestockEvery == 0) {
            state.PauseTiming();
            Bench::RestockToHalf(island.Warehouse());
            state.ResumeTiming();
        }
    }
    int working = 0;
    for (auto& region : island.Regions())
        if (region.Factory().Production().ProductionCycle().Timer().IsActive()) ++working;
    state.counters["regions"] = static_cast<double>(island.Regions().Count());
    state.counters["working_at_end"] = working;
    int orderFactories = 0;
    for (auto& factory : island.OrderFactories())
        if (factory.IsOpen()) ++orderFactories;
    state.counters["order_factories_open"] = orderFactories;
    state.counters["expedition_under_way"] =
        island.Expeditions().Current().ExecutionTimer().IsActive() ? 1 : 0;
    int orderManagersHired = 0;
    for (auto& factory : island.OrderFactories())
        if (factory.Managers().ActiveManager().GetActiveManagerId() != 0) ++orderManagersHired;
    state.counters["order_managers_hired"] = orderManagersHired;
    state.counters["expedition_manager_hired"] =
        island.Expeditions().Managers().ActiveManager().GetActiveManagerId() != 0 ? 1 : 0;
    int minesOpen = 0;
    for (auto& mine : island.RareOreMining().RareMines())
        if (mine.IsOpen() && mine.ProductionTimer().IsActive()) ++minesOpen;
    state.counters["rare_mines_open"] = minesOpen;
    int equipped = 0;
    for (auto& group : island.Artifacts())
        if (group.ActiveArtifact().Value() && !group.ActiveArtifact().Value()->IsBroken()) ++equipped;
    state.counters["artifacts_equipped"] = equipped;
    state.counters["gold_gain"] = gameInfo->Currency()->Gold().Value() - goldBefore;
    auto& missions = island.Missions();
    state.counters["training_mission_running"] =
        !missions.TrainingMissions().MissionState().IsEmpty() && !missions.TrainingMissions().MissionState().IsCompleted();
    int dailyRunning = 0;
    for (auto& mission : missions.DailyMissions())
        if (!mission.IsEmpty() && !mission.IsCompleted()) ++dailyRunning;
    state.counters["daily_missions_running"] = dailyRunning;
    int masters = 0;
    for (auto& position : island.RoyalCourt())
        if (position.IsMasterActive()) ++masters;
    state.counters["court_masters"] = masters;
    int talentLevels = 0;
    for (auto& talent : island.Talents()) talentLevels += talent.Level().Value();
    state.counters["talent_levels"] = talentLevels;
    Engine::Application::ResetForTests();
    Game::GameInfo::ResetForTests();
    Pelm::Settings::GameSettings::ResetForTests();
    Pelm::MonoCache::GlobalUpdate::ResetForTests();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    Engine::Clock::ClearOverride();
}
BENCHMARK(LateGameFrame);

}  // namespace
