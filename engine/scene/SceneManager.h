// Scenes by build index, built in code, loaded with held activation.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

class Scene;

// A scene load in flight. Progress climbs to 0.9 and holds there while
// activation is not allowed; activation brings it to 1 and isDone.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    Event<>& Completed() { return completed_; }

private:
    friend class SceneManager;
    int buildIndex_ = 0;
    float progress_ = 0;
    bool isDone_ = false;
    bool allowSceneActivation_ = true;
    EventSource<> completed_;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // The builder creates the scene's objects; the engine awakes and enables
    // them once it returns, so it can set their fields first.
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(int buildIndex);

    // Replaces the loaded scenes with the scene at the next frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static void LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

    static Scene* GetActiveScene();
    static Event<Scene*>& SceneLoaded();

    // Frame loop only: advances the loads in flight.
    static void Step();
    // How many scene builds threw (each is logged); a run that never got its
    // scenes cannot report success.
    static int FailedBuilds();
    static void ResetForTests();
};

}  // namespace Engine
