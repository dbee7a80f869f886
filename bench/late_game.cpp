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
//
// The same island once more in the game scene itself, headless (no drawing):
// booted from its save files, the map with every region's factory and arc
// following its cycle, the warehouse window open on its full list and the
// research window over it on the knowledge page (every product is open, so
// the research page has no rows left).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "bench/support/FrameLoop.h"
#include "bench/support/LateGameRecord.h"
#include "bench/support/ModelRun.h"
#include "bench/support/GameRun.h"
#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "config/factories/FactoryConfig.h"
#include "config/factories/FactoryManagerOfferConfig.h"
#include "config/orders/OrderFactoryConfig.h"
#include "config/orders/OrderManagerOfferConfig.h"
#include "config/products/ProductConfig.h"
#include "engine/app/Application.h"
#include "engine/data/FileIO.h"
#include "engine/data/Paths.h"
#include "engine/data/RecordWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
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
#include "game/ui/input/TapOnButton.h"
#include "game/ui/windows/research/ResearchTreeWindow.h"
#include "game/ui/windows/warehouse/WarehouseWindow.h"
#include "game/ui/world/FactoryProductionProgressDisplay.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr std::int64_t kRestockEvery = 6000;  // frames: 100 s of game time

void LateGameFrame(benchmark::State& state) {
    const Bench::ScratchDirectory directory("isleworks-late");
    Game::GameInfo* gameInfo = Bench::StartModelRun(state, directory.Path(), Bench::LateGameRecord());
    if (gameInfo == nullptr) return;
    Game::Island& island = *gameInfo->Island();
    Bench::RestockToHalf(island.Warehouse());
    const double goldBefore = gameInfo->Currency()->Gold().Value();

    Bench::TimeFrames(state, island.Warehouse(), kFrame, kRestockEvery);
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
    Bench::CountCourtAndTalents(state, island);
    Bench::EndModelRun();
}
BENCHMARK(LateGameFrame);

// Shown rows of a list: the virtualised list draws only the rows in its band.
template <class Item>
int Drawn(const std::vector<Item*>& items, int& shown) {
    int drawn = 0;
    shown = 0;
    for (Item* item : items) {
        if (!item->gameObject()->activeInHierarchy()) continue;
        ++shown;
        for (Engine::Transform* child : item->transform()->children())
            if (child->gameObject()->name() == "Main" && child->gameObject()->activeInHierarchy()) ++drawn;
    }
    return drawn;
}

void LateGameSceneFrame(benchmark::State& state) {
    Bench::ResetRun();
    const Bench::GameEnvironment environment("isleworks-late-scene");
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0));
    Engine::Screen::SetResolution(1080, 1920);
    Game::Data::GameInfoStateData record = Bench::LateGameRecord();
    // A played game saved a moment ago, past the tutorial.
    record.SystemData.BundleVersionCode = 1;
    record.SystemData.TotalPlayTime = 600;
    record.SystemData.DateSaved = Engine::Clock::Now().ToFileTime();
    record.Settings.FPS = 60;
    record.StateTutorial.IsTutorialCompleted = true;
    Engine::FileIO::WriteAllTextAtomic(environment.Directory() + "/SavedGame.pelm",
                                       AesEncryption::Encrypt(Engine::ToJsonText(record)));
    Bench::BootToLive();
    for (int i = 0; i < 120; ++i) Engine::Application::Frame(kFrame, kFrame);  // the boot's window goes

    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    auto* canvas = Engine::FindObjectOfType<Game::TapOnButton>();
    auto* warehouse = canvas ? canvas->GetComponentInChildren<Game::UI::WarehouseWindow>(true) : nullptr;
    auto* research = canvas ? canvas->GetComponentInChildren<Game::UI::ResearchTreeWindow>(true) : nullptr;
    if (!gameInfo || !gameInfo->IsLoaded() || !warehouse || !research) {
        state.SkipWithError("the late-game scene did not come up");
        Bench::ResetRun();
        return;
    }
    warehouse->Open();
    research->Open();
    Engine::World::ForEachObject([&](Engine::GameObject* object) {
        if (object->name() != "KnowledgeTab" || !object->activeInHierarchy()) return true;
        if (auto* tab = object->GetComponent<Engine::UI::Button>()) tab->Click();
        return false;
    });
    for (int i = 0; i < 70; ++i) Engine::Application::Frame(kFrame, kFrame);  // the windows' animations end
    Game::Island& island = *gameInfo->Island();
    Bench::RestockToHalf(island.Warehouse());

    Bench::TimeFrames(state, island.Warehouse(), kFrame, kRestockEvery);
    int regionsOpen = 0;
    for (auto& region : island.Regions())
        if (region.IsOpen()) ++regionsOpen;
    state.counters["regions_open"] = regionsOpen;
    int arcs = 0;
    Engine::World::ForEachObject([&](Engine::GameObject* object) {
        auto* arc = object->GetComponent<Game::FactoryProductionProgressDisplay>();
        if (arc && arc->IsFollowing()) ++arcs;
        return true;
    });
    state.counters["arcs_following"] = arcs;
    int shown = 0;
    state.counters["warehouse_rows_drawn"] =
        Drawn(warehouse->GetComponentInChildren<Game::UI::WarehouseProductsDisplay>(true)->Items(), shown);
    state.counters["warehouse_rows"] = shown;
    state.counters["knowledge_rows_drawn"] =
        Drawn(research->GetComponentInChildren<Game::UI::KnowledgePage>(true)->Items(), shown);
    state.counters["knowledge_rows"] = shown;
    state.counters["windows_open"] = (warehouse->State() == Pelm::UI::Windows::Window::StateWindow::Open) +
                                     (research->State() == Pelm::UI::Windows::Window::StateWindow::Open);
    Bench::ResetRun();
    Engine::Screen::ResetForTests();
    Engine::Clock::ClearOverride();
}
BENCHMARK(LateGameSceneFrame);

}  // namespace
