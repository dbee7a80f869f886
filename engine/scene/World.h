// The engine's live state: scenes, the enabled behaviours the loop calls,
// pending starts and destroys. Used by the object model and the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Scene;

class World {
public:
    // The scene new objects go to: the one being built, else the active one.
    static Scene& TargetScene();
    static Scene* ActiveScene();
    static Scene& PersistentScene();
    static bool IsBuilding(const Scene* scene);

    static void Adopt(std::unique_ptr<GameObject> go, Scene& scene);
    static void Awaken(Component* c);
    static void Activate(GameObject* go);    // hierarchy became active
    static void Deactivate(GameObject* go);  // hierarchy became inactive
    static void Enable(Behaviour* b);
    static void Disable(Behaviour* b);
    static void RequestDestroy(Object* o);
    static void MoveToPersistent(GameObject* go);

    // Frame loop.
    static void RunStarts();
    static void RunUpdates();
    static void RunFixedUpdates();
    static void RunLateUpdates();
    static void FlushDestroys();
    static void ForEachEnabled(const std::function<void(Behaviour*)>& fn);

    // Scene management.
    static void UnloadAllScenes();
    static Scene& BeginBuild(int buildIndex, const std::string& name);
    static void EndBuild(Scene& scene);

    // First component of type T on an active object, searching every loaded scene.
    template <class T>
    static T* FindFirst();
    static void ForEachObject(const std::function<bool(GameObject*)>& fn);  // stop when fn returns false

    static std::size_t EnabledCount();
    static void ResetForTests();

private:
    static void DestroyNow(GameObject* go);
    static void DestroyNow(Component* c);
    static void CompactEnabled();
};

}  // namespace Engine

#include "engine/scene/GameObject.h"

namespace Engine {

template <class T>
T* World::FindFirst() {
    T* found = nullptr;
    ForEachObject([&](GameObject* go) {
        if (!go->activeInHierarchy() || go->IsDestroyPending()) return true;
        if (T* t = go->GetComponent<T>()) {
            found = t;
            return false;
        }
        return true;
    });
    return found;
}

template <class T>
T* FindObjectOfType() {
    return World::FindFirst<T>();
}

}  // namespace Engine
