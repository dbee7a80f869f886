/*
 * Holds the shared list of tweens and moves it forward once per frame. Registering a tween appends
 * it and makes sure a hidden runner object exists, whose Update steps the list and whose
 * destruction empties it. Ending a tween only raises its killed flag; the entry leaves the list at
 * the end of an Update pass or in Clear, so lookups skip killed and nested entries. Loops that may
 * run callbacks walk a copy, since a callback can add tweens to the list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace Engine::Tweening {

namespace {

using CorePtr = std::shared_ptr<detail::TweenCore>;

std::vector<CorePtr>& Tweens() {
    static std::vector<CorePtr> tweens;
    return tweens;
}

// The frame loop's hook: a component on a hidden object that lives across
// scene loads.
class TweenRunner final : public Behaviour {
public:
    void Update() override { TweenManager::Update(Time::deltaTimeDouble()); }
    void OnDestroy() override { TweenManager::Clear(); }
};

Ref<TweenRunner>& Runner() {
    static Ref<TweenRunner> runner;
    return runner;
}

void EnsureRunner() {
    if (Runner()) return;
    GameObject* go = GameObject::Create("[Tweens]");
    Object::DontDestroyOnLoad(go);
    Runner() = go->AddComponent<TweenRunner>();
}

// The flag goes up before the callback, so an OnKill that kills its own tween returns at the check
// and is not raised twice.
void Finish(detail::TweenCore& core) {
    if (core.killed) return;
    core.killed = true;
    if (core.onKill) core.onKill();
}

void KillCore(detail::TweenCore& core, bool complete) {
    if (core.killed || core.nested) return;
    if (complete) core.CompleteNow();
    Finish(core);
}

}  // namespace

namespace detail {

void Register(const std::shared_ptr<TweenCore>& core) {
    EnsureRunner();
    Tweens().push_back(core);
}

}  // namespace detail

void Tween::Kill(bool complete) {
    auto c = core_.lock();
    if (!c) return;
    if (c->nested) {
        Debug::LogWarning("A tween inside a sequence is killed with its sequence");
        return;
    }
    KillCore(*c, complete);
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    // Completion callbacks may start new tweens on the same target; those live.
    std::vector<CorePtr> snapshot = Tweens();
    int count = 0;
    for (auto& c : snapshot) {
        // Tested at each turn, not up front: if a callback of the first of three matching tweens
        // kills the second, that one is skipped and the result is 2.
        if (c->killed || c->nested || c->target != target) continue;
        KillCore(*c, complete);
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    std::vector<CorePtr> snapshot = Tweens();
    int count = 0;
    for (auto& c : snapshot) {
        if (c->killed || c->nested) continue;
        KillCore(*c, complete);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const Object* target) {
    if (!target) return false;
    return std::any_of(Tweens().begin(), Tweens().end(),
                       [&](const CorePtr& c) { return !c->killed && !c->nested && c->target == target; });
}

std::size_t TweenManager::ActiveCount() {
    return static_cast<std::size_t>(
        std::count_if(Tweens().begin(), Tweens().end(), [](const CorePtr& c) { return !c->killed && !c->nested; }));
}

Tween TweenManager::DelayedCall(double delay, std::function<void()> callback) {
    auto core = std::make_shared<detail::Interval>();
    // The wait is the duration, so the callback is the interval's completion; a negative or NaN
    // delay becomes 0.
    core->duration = delay > 0 ? delay : 0;
    core->ease = Ease::Linear;
    core->onComplete = std::move(callback);
    detail::Register(core);
    return Tween(core);
}

void TweenManager::Update(double deltaTime) {
    const std::int64_t frame = Time::frameCount();
    std::vector<CorePtr> snapshot = Tweens();
    for (auto& c : snapshot) {
        // A tween made in frame 10 is passed over while the frame is 10 and can first be stepped
        // in frame 11.
        if (c->killed || c->nested || c->createdFrame >= frame) continue;
        if (!c->TargetsAlive()) {
            c->killed = true;  // silently: the callbacks may refer to the target
            continue;
        }
        try {
            if (c->Step(deltaTime)) Finish(*c);
        } catch (const std::exception& e) {
            Debug::LogException(e);
            c->killed = true;
        }
    }
    // Nested tweens leave the list too: their sequence holds them and steps them.
    auto& all = Tweens();
    all.erase(std::remove_if(all.begin(), all.end(), [](const CorePtr& c) { return c->killed || c->nested; }), all.end());
}

void TweenManager::Clear() {
    std::vector<CorePtr> dropped;
    dropped.swap(Tweens());
    // The flag also reaches an Update pass still walking its copy, which then skips these tweens.
    for (auto& c : dropped) c->killed = true;
}

}  // namespace Engine::Tweening
