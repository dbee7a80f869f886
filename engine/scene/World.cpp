/*
 * Keeps the scenes that own the game objects and takes the behaviours on them through Awake,
 * OnEnable, Start, the updates, OnDisable and OnDestroy. Enable adds a behaviour to one list,
 * which the update passes walk by index, and queues its first Start for RunStarts. Destroying
 * takes two steps: RequestDestroy marks and queues, FlushDestroys runs the callbacks and frees.
 * Between BeginBuild and EndBuild, adopted objects are only listed, and EndBuild wakes them
 * together. The state is one static without a lock, so calls must not overlap between threads.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"

namespace Engine {

namespace {

struct WorldState {
    std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes, the active one first
    std::unique_ptr<Scene> persistent;           // objects kept across scene loads
    Scene* building = nullptr;
    std::vector<Behaviour*> enabled;             // the loop's list; null marks a removed entry
    bool enabledDirty = false;
    std::vector<Ref<Behaviour>> pendingStart;
    std::vector<Ref<Object>> pendingDestroy;
    std::vector<Ref<GameObject>> built;  // created by the scene build under way
};

WorldState& W() {
    static WorldState w;
    return w;
}

// Stops an exception at the callback that threw it, so the pass or teardown around it goes on with
// the next object.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::string_view("unknown exception in a component callback"));
    }
}

void CollectHierarchy(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) CollectHierarchy(child->gameObject(), out);
}

}  // namespace

Scene& World::TargetScene() {
    auto& w = W();
    if (w.building) return *w.building;
    if (w.scenes.empty()) w.scenes.push_back(std::make_unique<Scene>(-1, "Untitled"));
    return *w.scenes.front();
}

Scene* World::ActiveScene() {
    auto& w = W();
    return w.scenes.empty() ? nullptr : w.scenes.front().get();
}

Scene& World::PersistentScene() {
    auto& w = W();
    if (!w.persistent) w.persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
    return *w.persistent;
}

bool World::IsBuilding(const Scene* scene) { return scene && W().building == scene; }

// Hands ownership to the scene. During a build the object is also listed for EndBuild to wake; the
// deferred_ test keeps one that MoveToPersistent adopts again from being listed twice.
void World::Adopt(std::unique_ptr<GameObject> go, Scene& scene) {
    go->scene_ = &scene;
    if (W().building && !go->deferred_) {
        go->deferred_ = true;
        W().built.emplace_back(go.get());
    }
    scene.objects_.push_back(std::move(go));
}

void World::Awaken(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || b->awoken_ || b->IsDestroyPending()) return;
    // Set before the call, so an Awake that leads back here does not run twice.
    b->awoken_ = true;
    Guarded([&] { b->Awake(); });
    // Awake may have disabled, deactivated or destroyed it.
    if (b->enabled_ && !b->IsDestroyPending() && b->gameObject()->activeInHierarchy() && !b->enableCalled_) Enable(b);
}

// An object that is switched off itself ends the descent, so its subtree stays off although an
// ancestor came on. Behaviours met for the first time get Awake, which leads on to Enable; the
// others are only enabled again.
void World::Activate(GameObject* go) {
    if (!go->activeSelf() || go->IsDestroyPending()) return;
    Ref<GameObject> keep(go);
    // Iterate by index: callbacks may add components.
    for (std::size_t i = 0; i < go->components_.size() && keep; ++i) {
        Component* c = go->components_[i].get();
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b) continue;
        if (!b->awoken_)
            Awaken(b);
        else if (b->enabled_ && !b->enableCalled_)
            Enable(b);
    }
    if (!keep) return;
    // A copy, since callbacks may reparent objects and so change the list being walked.
    std::vector<Transform*> children = go->transform()->children();
    for (Transform* t : children) Activate(t->gameObject());
}

void World::Deactivate(GameObject* go) {
    for (std::size_t i = 0; i < go->components_.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
        if (b && b->enableCalled_) Disable(b);
    }
    std::vector<Transform*> children = go->transform()->children();
    for (Transform* t : children) Deactivate(t->gameObject());
}

void World::Enable(Behaviour* b) {
    auto& w = W();
    b->enableCalled_ = true;
    // The slot lets Disable find the entry without a search: with three entries in the list, the
    // new one gets slot 3. All of this is recorded before OnEnable, so a callback that disables b
    // at once finds its entry.
    b->slot_ = static_cast<int>(w.enabled.size());
    w.enabled.push_back(b);
    if (!b->started_) w.pendingStart.emplace_back(b);
    Guarded([&] { b->OnEnable(); });
}

void World::Disable(Behaviour* b) {
    auto& w = W();
    b->enableCalled_ = false;
    if (b->slot_ >= 0 && static_cast<std::size_t>(b->slot_) < w.enabled.size() && w.enabled[static_cast<std::size_t>(b->slot_)] == b) {
        // Nulled, not erased: a pass may be walking the list by index, and erasing would shift
        // later behaviours so that one missed its turn.
        w.enabled[static_cast<std::size_t>(b->slot_)] = nullptr;
        w.enabledDirty = true;
    }
    b->slot_ = -1;
    RoutineScheduler::StopAllOf(b);
    Guarded([&] { b->OnDisable(); });
}

// Frees nothing itself, so a callback may ask for the end of its own object and still return into
// it.
void World::RequestDestroy(Object* o) {
    o->destroyPending_ = true;
    W().pendingDestroy.emplace_back(o);
    o->DestroyRequested();
}

void World::MoveToPersistent(GameObject* root) {
    Scene& target = PersistentScene();
    Scene* from = root->scene_;
    if (from == &target || !from) return;
    std::vector<GameObject*> tree;
    CollectHierarchy(root, tree);
    for (GameObject* go : tree) {
        auto& objs = from->objects_;
        auto it = std::find_if(objs.begin(), objs.end(), [&](const auto& p) { return p.get() == go; });
        if (it == objs.end()) continue;
        std::unique_ptr<GameObject> owned = std::move(*it);
        objs.erase(it);
        Adopt(std::move(owned), target);
    }
}

void World::RunStarts() {
    auto& w = W();
    if (w.pendingStart.empty()) return;
    std::vector<Ref<Behaviour>> batch;
    // Swapped out first: behaviours that a Start enables land in the emptied list and wait for the
    // next call.
    batch.swap(w.pendingStart);
    for (auto& ref : batch) {
        Behaviour* b = ref.get();
        // A behaviour enabled, disabled and enabled again before its start is queued twice; the
        // first entry starts it and the second is dropped here.
        if (!b || b->started_) continue;
        if (!b->enableCalled_) {
            w.pendingStart.push_back(ref);  // starts when it is next enabled
            continue;
        }
        b->started_ = true;
        Guarded([&] { b->Start(); });
    }
}

namespace {
// Entries enabled during the pass wait for the next one (they have not started).
template <class F>
void ForEachEnabledEntry(F&& call) {
    auto& w = W();
    // The count is fixed up front, and entries are read by index because a callback may enable
    // more and make the vector reallocate.
    const std::size_t count = w.enabled.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = w.enabled[i];
        if (b) call(b);
    }
}
}  // namespace

// A listed behaviour gets no update until its Start has run, so RunStarts must come earlier in the
// frame if new behaviours are to be updated in it.
void World::RunUpdates() {
    ForEachEnabledEntry([](Behaviour* b) {
        if (b->started_ && b->wantsUpdates_) Guarded([&] { b->Update(); });
    });
}

void World::RunFixedUpdates() {
    ForEachEnabledEntry([](Behaviour* b) {
        if (b->started_ && b->wantsUpdates_) Guarded([&] { b->FixedUpdate(); });
    });
}

void World::RunLateUpdates() {
    ForEachEnabledEntry([](Behaviour* b) {
        if (b->started_ && b->wantsUpdates_) Guarded([&] { b->LateUpdate(); });
    });
}

void World::ForEachEnabled(const std::function<void(Behaviour*)>& fn) {
    ForEachEnabledEntry([&](Behaviour* b) { Guarded([&] { fn(b); }); });
}

void World::DestroyNow(Component* c) {
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->enableCalled_) Disable(b);
        // OnDestroy is owed only to a behaviour that had its Awake, and destroyCalled_ limits it
        // to one call.
        if (b->awoken_ && !b->destroyCalled_) {
            b->destroyCalled_ = true;
            Guarded([&] { b->OnDestroy(); });
        }
    }
    auto& comps = go->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == c; });
    if (it != comps.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        comps.erase(it);
    }
}

// Goes over the tree in three steps: disable, call OnDestroy, then free. The freeing comes last so
// that callbacks can still reach the other objects of the tree; the refs skip those that went away
// in between.
void World::DestroyNow(GameObject* root) {
    Ref<GameObject> keep(root);
    std::vector<GameObject*> tree;
    CollectHierarchy(root, tree);
    std::vector<Ref<GameObject>> refs(tree.begin(), tree.end());
    if (root->activeInHierarchy()) Deactivate(root);
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        if (!go) continue;
        go->destroyPending_ = true;
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(go->components_[i].get());
            if (b && b->enableCalled_) Disable(b);
            if (b && b->awoken_ && !b->destroyCalled_) {
                b->destroyCalled_ = true;
                Guarded([&] { b->OnDestroy(); });
            }
        }
    }
    if (keep) root->transform()->Detach();
    for (auto& ref : refs) {
        GameObject* go = ref.get();
        if (!go) continue;
        Scene* scene = go->scene_;
        auto& objs = scene->objects_;
        auto it = std::find_if(objs.begin(), objs.end(), [&](const auto& p) { return p.get() == go; });
        if (it != objs.end()) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            objs.erase(it);
            // Children are removed in their own turn; unlink them so none points back.
            owned->transform()->children_.clear();
        }
    }
}

void World::FlushDestroys() {
    auto& w = W();
    // OnDestroy may ask for more destroys: run until none are left.
    for (int round = 0; round < 64 && !w.pendingDestroy.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(w.pendingDestroy);
        for (auto& ref : batch) {
            Object* o = ref.get();
            // Null when an earlier entry took it along: with a parent and its child both queued,
            // destroying the parent frees the child too.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyNow(c);
        }
    }
    CompactEnabled();
}

void World::CompactEnabled() {
    auto& w = W();
    if (!w.enabledDirty) return;
    std::erase(w.enabled, nullptr);
    // Disable relies on slot_, so the numbers must follow the move: A, null, C becomes A, C, and C
    // goes from slot 2 to slot 1.
    for (std::size_t i = 0; i < w.enabled.size(); ++i) w.enabled[i]->slot_ = static_cast<int>(i);
    w.enabledDirty = false;
}

void World::ForEachObject(const std::function<bool(GameObject*)>& fn) {
    auto& w = W();
    auto visit = [&](Scene* s) {
        if (!s) return true;
        for (std::size_t i = 0; i < s->objects_.size(); ++i)
            if (!fn(s->objects_[i].get())) return false;
        return true;
    };
    for (auto& s : w.scenes)
        if (!visit(s.get())) return;
    visit(w.persistent.get());
}

void World::UnloadAllScenes() {
    auto& w = W();
    std::vector<std::unique_ptr<Scene>> old;
    // Emptied before the callbacks run: outside a build, TargetScene then makes a new scene for
    // them instead of returning one on its way out. The persistent scene is left alone.
    old.swap(w.scenes);
    for (auto& s : old) {
        for (GameObject* root : s->GetRootGameObjects()) {
            Ref<GameObject> r(root);
            if (r) DestroyNow(root);
        }
    }
    old.clear();
    CompactEnabled();
}

// The new scene goes to the front and so is the active one at once. EndBuild must follow, since
// until then adopted objects are only listed.
Scene& World::BeginBuild(int buildIndex, const std::string& name) {
    auto& w = W();
    w.scenes.insert(w.scenes.begin(), std::make_unique<Scene>(buildIndex, name));
    w.building = w.scenes.front().get();
    return *w.building;
}

void World::EndBuild(Scene& scene) {
    auto& w = W();
    // Cleared before the first Awake, so objects that the callbacks create are adopted as ordinary
    // ones.
    if (w.building == &scene) w.building = nullptr;
    // Awake and enable in creation order, now that every field is set
    // (objects the build kept across loads included).
    std::vector<Ref<GameObject>> objs;
    objs.swap(w.built);
    for (auto& ref : objs)
        if (ref) ref->deferred_ = false;
    for (auto& ref : objs) {
        GameObject* go = ref.get();
        // Inactive objects are passed over here; Activate wakes them when they are switched on.
        if (!go || !go->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < go->components_.size(); ++i) Awaken(go->components_[i].get());
    }
}

std::size_t World::EnabledCount() {
    std::size_t n = 0;
    for (Behaviour* b : W().enabled)
        if (b) ++n;
    return n;
}

void World::ResetForTests() {
    auto& w = W();
    UnloadAllScenes();
    if (w.persistent) {
        for (GameObject* root : w.persistent->GetRootGameObjects()) {
            Ref<GameObject> r(root);
            if (r) DestroyNow(root);
        }
        w.persistent.reset();
    }
    // Cleared after the teardown, because its callbacks may have queued more starts and destroys.
    w.pendingDestroy.clear();
    w.pendingStart.clear();
    w.enabled.clear();
    w.enabledDirty = false;
    w.building = nullptr;
    w.built.clear();
}

}  // namespace Engine
