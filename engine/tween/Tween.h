// Tweens: a value moved from where it stands to an end value over a duration,
// with an ease, a delay, loops and callbacks; sequences place tweens,
// intervals and callbacks on one timeline. The manager (TweenManager) owns
// every tween and advances them once a frame on game time; callers keep weak
// handles (Tween, Sequence) that do nothing once their tween is gone.
//
// A tween takes its start value when it starts (after its delay, in the first
// frame that begins after it was made), so a tween made right after setting a
// value starts from that value. A tween whose target object is destroyed dies
// silently at its next step: its callbacks may refer to the target.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine::Tweening {

enum class LoopType { Restart, Yoyo };

// Linear blends of the value types tweens move; other types provide their own
// Lerp beside them (found by argument-dependent lookup).
inline float Lerp(float a, float b, double k) { return static_cast<float>(a + (b - a) * k); }
inline double Lerp(double a, double b, double k) { return a + (b - a) * k; }
inline Vector2 Lerp(Vector2 a, Vector2 b, double k) { return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k)}; }
inline Vector3 Lerp(Vector3 a, Vector3 b, double k) { return {Lerp(a.x, b.x, k), Lerp(a.y, b.y, k), Lerp(a.z, b.z, k)}; }
inline Color Lerp(Color a, Color b, double k) { return {Lerp(a.r, b.r, k), Lerp(a.g, b.g, k), Lerp(a.b, b.b, k), Lerp(a.a, b.a, k)}; }

namespace detail {

// Frame times summed in floating point drift by far less than this; without
// the tolerance a 0.275 s fade at 40 frames a second could end a frame late.
inline constexpr double kTimeTolerance = 1e-6;

class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings.
    double duration = 0;
    double delay = 0;
    Ease ease = kDefaultEase;
    int loops = 1;  // -1 repeats for ever
    LoopType loopType = LoopType::Restart;
    const Object* target = nullptr;  // what kill-by-target matches
    Ref<Object> targetLife;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    std::int64_t createdFrame = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool nested = false;  // owned by a sequence, stepped by it
    double delayElapsed = 0;
    double elapsed = 0;  // time in the loops, the delay not counted

    bool Infinite() const { return loops < 0; }
    // Duration × loops; one loop for a tween that repeats for ever.
    double LoopsDuration() const;
    virtual bool TargetsAlive() const;

    // Takes the start values and raises OnStart, once.
    void Begin();
    // Places the tween at time t of its loops (clamped to them).
    void Goto(double t);
    // One frame of a tween the manager owns; true once it has completed.
    bool Step(double dt);
    // Jumps to the end: final values, OnComplete.
    void CompleteNow();

protected:
    virtual void Startup() {}
    // `local` is the time within loop `loop` (0..duration); yoyo loops of odd
    // index play backwards.
    virtual void ApplyLocal(double local, bool backwards, std::int64_t loop) = 0;
};

template <class T>
class Tweener final : public TweenCore {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {}

protected:
    void Startup() override { start_ = getter_(); }
    void ApplyLocal(double local, bool backwards, std::int64_t) override {
        double f = duration > 0 ? local / duration : 1.0;
        if (backwards) f = 1.0 - f;
        setter_(Lerp(start_, end_, Evaluate(ease, f)));
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T end_;
    T start_{};
};

// A tween that moves nothing: intervals and delayed calls.
class Interval final : public TweenCore {
protected:
    void ApplyLocal(double, bool, std::int64_t) override {}
};

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        bool fired = false;
    };

    // The end of the timeline so far and the start of the last placed tween.
    double End() const;
    void Place(double at, std::shared_ptr<TweenCore> tween);
    void PlaceCallback(double at, std::function<void()> callback);
    void Extend(double to);
    double lastStart = 0;
    bool TargetsAlive() const override;

protected:
    void ApplyLocal(double local, bool backwards, std::int64_t loop) override;

private:
    void Rewind();
    std::vector<Item> items_;  // in order of their start
    double end_ = 0;
    double previous_ = 0;
    std::int64_t loop_ = -1;
};

void Register(const std::shared_ptr<TweenCore>& core);

}  // namespace detail

// A weak handle on a tween; every call is ignored once the tween is gone.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(core) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // loops -1 repeats for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetTarget(Object* target);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween where it stands; with complete it jumps to the end first
    // (final values and OnComplete). OnKill runs either way.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    // Alive: neither killed nor completed (a completed tween is killed).
    bool IsActive() const;
    bool IsComplete() const;
    double Duration() const;
    double Elapsed() const;

    std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

protected:
    std::weak_ptr<detail::TweenCore> core_;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the tween placed last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double at, std::function<void()> callback);

private:
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}
    detail::SequenceCore* Seq() const;
    bool Accepts(const std::shared_ptr<detail::TweenCore>& tween) const;
};

// A tween of any value through a getter and a setter.
template <class T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration) {
    auto core = std::make_shared<detail::Tweener<T>>(std::move(getter), std::move(setter), endValue);
    core->duration = duration > 0 ? duration : 0;
    detail::Register(core);
    return Tween(core);
}

}  // namespace Engine::Tweening
