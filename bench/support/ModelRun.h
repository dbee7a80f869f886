// The model of a game run without its scenes, as the frame benchmarks play it:
// the tick source, the update loop, the settings and the game root on a fixed
// local noon, built from a record; and the reset that ends such a run.
#pragma once

#include <benchmark/benchmark.h>

#include "engine/app/Application.h"
#include "engine/data/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Clock.h"
#include "framework/settings/GameSettings.h"
#include "framework/storage/AesEncryption.h"
#include "framework/time/TimerTicker.h"
#include "framework/update/GlobalUpdate.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/royalcourt/RoyalCourtState.h"
#include "game/model/progression/talents/RelatedTalentStateCollection.h"
#include "game/model/saving/GameInfoStateData.h"
#include "game/model/state/GameInfo.h"

namespace Bench {

// The game root built from the record, its save files in `directory`; null (with the benchmark
// skipped) when the record does not build.
inline Game::GameInfo* StartModelRun(benchmark::State& state, const std::string& directory,
                                     const Game::Data::GameInfoStateData& record) {
    Engine::Application::ResetForTests();
    Engine::Paths::SetAssetsRoot(ISLE_TEST_ASSETS);
    Engine::Paths::SetPersistentDataPath(directory);
    AesEncryption::Prepare();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    Engine::GameObject::Create("TimerTicker")->AddComponent<PelmLibrary::Tools::TimerTicker>();
    Engine::GameObject* root = Engine::GameObject::Create("Game");
    root->AddComponent<Pelm::MonoCache::GlobalUpdate>();
    root->AddComponent<Pelm::Settings::GameSettings>();
    auto* gameInfo = root->AddComponent<Game::GameInfo>();
    Engine::Clock::SetOverride(Engine::DateTime::FromLocal(2024, 5, 17, 12, 0, 0));
    gameInfo->InitData(record);
    if (!gameInfo->IsLoaded()) {
        state.SkipWithError("the late-game record did not build");
        return nullptr;
    }
    return gameInfo;
}

// The court masters serving and the talent levels bought, as counters.
inline void CountCourtAndTalents(benchmark::State& state, Game::Island& island) {
    int masters = 0;
    for (auto& position : island.RoyalCourt())
        if (position.IsMasterActive()) ++masters;
    state.counters["court_masters"] = masters;
    int talentLevels = 0;
    for (auto& talent : island.Talents()) talentLevels += talent.Level().Value();
    state.counters["talent_levels"] = talentLevels;
}

inline void EndModelRun() {
    Engine::Application::ResetForTests();
    Game::GameInfo::ResetForTests();
    Pelm::Settings::GameSettings::ResetForTests();
    Pelm::MonoCache::GlobalUpdate::ResetForTests();
    PelmLibrary::Tools::TimerTicker::ResetForTests();
    Engine::Clock::ClearOverride();
}

}  // namespace Bench
