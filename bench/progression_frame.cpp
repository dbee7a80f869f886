// One frame of the late-game island through the model root with the progression features at work
// for the whole run: the training mission counting gold earned towards a target far off, the day's
// three missions restored for today and counting played time, gold and prestige points (the last
// two towards targets far off), every talent bought and a master at every court position (two on
// long countdowns, two without end). The gold achievements still open at the start follow the
// balance until they complete, within the first seconds: the late game earns fast.
//
// Beside it the same island with the progression at rest: the chain finished, the day's missions
// collected, no talent level and no master, so the difference is what the running features cost a
// frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/BenchSupport.h"
#include "bench/support/FrameLoop.h"
#include "bench/support/LateGameRecord.h"
#include "bench/support/ModelRun.h"
#include "engine/app/Application.h"
#include "engine/data/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/time/TimerTicker.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/achievements/AchievementState.h"
#include "game/model/progression/achievements/AchievementStateCollection.h"
#include "game/model/progression/missions/MissionStateCollection.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr std::int64_t kRestockEvery = 6000;  // frames: 100 s of game time
constexpr double kFarOff = 1e300;

Game::Data::GameInfoStateData RunningRecord() {
    Game::Data::GameInfoStateData data = Bench::LateGameRecord();
    // Today's set, restored: played time from zero, gold and prestige points towards targets far off.
    data.Island.Missions.DailyMissions = {Engine::Clock::Today().ToFileTime(),
                                          {{1, true, false, false, 0, 900},
                                           {2, true, false, false, 0, kFarOff},
                                           {3, true, false, false, 0, kFarOff}}};
    return data;
}

Game::Data::GameInfoStateData RestingRecord() {
    Game::Data::GameInfoStateData data = Bench::LateGameRecord();
    data.Island.Missions.TrainingMissions = {1, 14, {}};
    data.Island.Missions.DailyMissions = {Engine::Clock::Today().ToFileTime(),
                                          {{1, true, true, true, 900, 900},
                                           {2, true, true, true, 500, 500},
                                           {3, true, true, true, 100, 100}}};
    data.Island.Talents = {};
    data.Island.RoyalCourt = {};
    return data;
}

void ProgressionFrame(benchmark::State& state, bool running) {
    const Bench::ScratchDirectory directory("isleworks-progression");
    Game::GameInfo* gameInfo =
        Bench::StartModelRun(state, directory.Path(), running ? RunningRecord() : RestingRecord());
    if (gameInfo == nullptr) return;
    Game::Island& island = *gameInfo->Island();
    Bench::RestockToHalf(island.Warehouse());
    const Game::Data::MissionCollectionStateData missionsBefore = island.Missions().GetStateData();

    Bench::TimeFrames(state, island.Warehouse(), kFrame, kRestockEvery);

    // What was at work to the end of the run.
    auto& missions = island.Missions();
    const auto& training = missions.TrainingMissions().MissionState();
    state.counters["training_running"] = !training.IsEmpty() && !training.IsCompleted();
    state.counters["training_gained"] = training.Progress() - missionsBefore.TrainingMissions.Mission.Progress;
    int dailyRunning = 0;
    for (auto& mission : missions.DailyMissions())
        if (!mission.IsEmpty() && !mission.IsCompleted()) ++dailyRunning;
    state.counters["daily_running"] = dailyRunning;
    if (running) {
        state.counters["daily_seconds_played"] = missions.DailyMissions().GetItem(0)->Progress();
        state.counters["daily_gold_gained"] = missions.DailyMissions().GetItem(1)->Progress();
        state.counters["daily_points_gained"] = missions.DailyMissions().GetItem(2)->Progress();
    }
    int following = 0;
    for (auto& group : *gameInfo->Achievements())
        for (auto& achievement : group)
            if (!achievement.IsCompleted() &&
                achievement.Config().AchievementType == Game::Core::World::Achievements::Data::AchievementType::AccumGold)
                ++following;
    state.counters["gold_achievements_open"] = following;
    Bench::CountCourtAndTalents(state, island);
    Bench::EndModelRun();
}

void ProgressionRunning(benchmark::State& state) { ProgressionFrame(state, true); }
void ProgressionResting(benchmark::State& state) { ProgressionFrame(state, false); }
BENCHMARK(ProgressionRunning)->Name("ProgressionFrame/Running");
BENCHMARK(ProgressionResting)->Name("ProgressionFrame/Resting");

}  // namespace
