/*
 * Queues scene loads and carries them out in Step, one at a time. A load first climbs to 0.9,
 * waits there for permission, then replaces the loaded scenes: unload, begin the build, run the
 * registered builder, end the build, raise the events. The registry, queue and failure count share
 * one static state.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};

struct SceneState {
    std::map<int, SceneEntry> registry;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
    int failedBuilds = 0;
    EventSource<Scene*> sceneLoaded;
};

SceneState& S() {
    static SceneState s;
    return s;
}

// How much of the load one frame gets through: a load takes a few frames,
// as it does on a device, so held activation can be seen and tested.
constexpr float kProgressPerFrame = 0.3f;

}  // namespace

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    S().registry[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) {
    return S().registry.count(buildIndex) != 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->buildIndex_ = buildIndex;
    if (!IsRegistered(buildIndex)) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings");
        // An unknown index gives an operation that is already done; it never enters the queue, so
        // Completed is not raised for it.
        op->isDone_ = true;
        op->progress_ = 1;
        return op;
    }
    S().loads.push_back(op);
    return op;
}

Scene* SceneManager::GetActiveScene() {
    return World::ActiveScene();
}

Event<Scene*>& SceneManager::SceneLoaded() {
    return S().sceneLoaded;
}

void SceneManager::Step() {
    auto& s = S();
    if (s.loads.empty()) return;
    // One load at a time, in request order.
    std::shared_ptr<AsyncOperation> op = s.loads.front();
    // From 0, three steps give 0.3, 0.6 and 0.9; the fourth can activate.
    if (op->progress_ < 0.9f) {
        op->progress_ = std::min(0.9f, op->progress_ + kProgressPerFrame);
        return;
    }
    // A held load stays at the front, so those queued behind it wait too.
    if (!op->allowSceneActivation_) return;
    s.loads.erase(s.loads.begin());

    // Looked up only now, so registering the index again while the load waited makes the newer
    // builder run.
    const SceneEntry& entry = s.registry.at(op->buildIndex_);
    World::UnloadAllScenes();
    Scene& scene = World::BeginBuild(op->buildIndex_, entry.name);
    try {
        if (entry.builder) entry.builder();
    } catch (const std::exception& e) {
        // A build that threw still goes on to EndBuild and both events, with whatever objects it
        // had created.
        ++s.failedBuilds;
        Debug::LogException(e);
    }
    World::EndBuild(scene);
    op->progress_ = 1;
    op->isDone_ = true;
    // The operation is marked done first, so handlers of either event see it finished.
    s.sceneLoaded.Raise(&scene);
    op->completed_.Raise();
}

int SceneManager::FailedBuilds() {
    return S().failedBuilds;
}

void SceneManager::ResetForTests() {
    auto& s = S();
    s.failedBuilds = 0;
    s.loads.clear();
    s.registry.clear();
}

}  // namespace Engine
