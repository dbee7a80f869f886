// The store's share of the game scene, on the late-game island with purchases offered: the store's
// part built on the live canvas and started (every page filled, the tab checkers woken, the HUD's
// store button and the offer chest set) and the window opened and settled on its pages, against a
// target of 50 ms of its own work (the frames it waits on are not counted); and the store's HUD
// parts (the store button and the time-limited offer's chest with its countdown) as one frame runs
// them, against a target of 2 µs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/GameRun.h"
#include "bench/support/LateGameSave.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "framework/settings/GameSettings.h"
#include "game/scenes/StartLists.h"
#include "game/scenes/StoreScene.h"
#include "game/ui/input/TapOnButton.h"
#include "game/ui/store/ShopWindow.h"

namespace {

const Bench::GameEnvironment setup("isleworks-store");

// The late-game island live, with purchases offered.
void BootLive() {
    Bench::ResetRun();
    Bench::WriteLateGameSave(setup.Directory());
    const Engine::ScopedConnection loaded = Engine::SceneManager::SceneLoaded().Subscribe([](Engine::Scene*) {
        if (auto* settings = Pelm::Settings::GameSettings::Instance()) settings->SetIsPurchaseAvailable(true);
    });
    Bench::BootToLive();
}

Engine::GameObject* Canvas() { return Engine::FindObjectOfType<Game::TapOnButton>()->gameObject(); }

// The first object of that name under the root, depth first.
Engine::GameObject* Named(Engine::GameObject* root, const std::string& name) {
    if (root->name() == name) return root;
    for (Engine::Transform* child : root->transform()->children())
        if (Engine::GameObject* found = Named(child->gameObject(), name)) return found;
    return nullptr;
}

// The behaviours a frame updates on the object and under it.
void CollectBehaviours(Engine::GameObject* object, std::vector<Engine::Behaviour*>& out) {
    if (!object->activeInHierarchy()) return;
    for (const auto& component : object->Components())
        if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component.get()); behaviour && behaviour->enabled())
            out.push_back(behaviour);
    for (Engine::Transform* child : object->transform()->children()) CollectBehaviours(child->gameObject(), out);
}

void StoreStart(benchmark::State& state) {
    BootLive();
    double longestMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Game::Scenes::StartLists lists;
        const Game::Scenes::StoreScene store = Game::Scenes::BuildStore(Canvas(), lists);
        for (auto* part : lists.Immediate) part->Init();
        for (auto* part : lists.Spread) part->Init();
        store.window->Open();
        Engine::Application::Frame(0, 0);  // the window's first frame: its pages shown and laid out
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        longestMs = std::max(longestMs, took.count() * 1000);

        state.PauseTiming();
        for (auto* part : lists.Destroyable) part->Destroy();
        Engine::Object::Destroy(store.window->gameObject());
        Engine::Object::Destroy(store.emptyCheckers);
        Engine::Object::Destroy(store.storeButton->gameObject());
        Engine::Object::Destroy(store.tempOfferChest->gameObject());
        Engine::Application::Frame(0, 0);
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longestMs;
    Bench::ResetRun();
    setup.RemoveSaves();
}
BENCHMARK(StoreStart)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// Every behaviour on the store's HUD parts, updated as a frame updates them.
void StoreHudPerFrame(benchmark::State& state) {
    BootLive();
    std::vector<Engine::Behaviour*> parts;
    for (const char* name : {"OpenStore", "OpenTempOffer"}) {
        Engine::GameObject* object = Named(Canvas(), name);
        if (!object || !object->activeInHierarchy()) {
            state.SkipWithError("the store's HUD parts are not shown");
            return;
        }
        CollectBehaviours(object, parts);
    }
    for (auto _ : state)
        for (Engine::Behaviour* part : parts) part->Update();
    state.counters["behaviours"] = static_cast<double>(parts.size());
    Bench::ResetRun();
    setup.RemoveSaves();
}
BENCHMARK(StoreHudPerFrame)->Unit(benchmark::kNanosecond);

}  // namespace
