/*
 * Runs the timing of tweens and sequences. Step uses up the delay, calls Begin once, adds to the
 * elapsed time and passes it to Goto, which turns it into a loop number and a place in that loop
 * for ApplyLocal. A sequence's ApplyLocal drives its children with Begin and Goto, on the
 * sequence's time. The handles at the end hold only weak references, so calls on a tween that is
 * gone do nothing. A sequence has to be put together before it starts.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"

namespace Engine::Tweening {

namespace detail {

namespace {

// Sums of frame times rarely hit a mark exactly; the tolerance lets a total that falls short by a
// rounding error count as there.
bool Reached(double t, double mark) { return t >= mark - kTimeTolerance; }

void Call(const std::function<void()>& f) {
    if (f) f();
}

}  // namespace

TweenCore::TweenCore() : createdFrame(Time::frameCount()) {}

// Leaves out the delay. A duration of 2 with 3 loops gives 6; an endless tween reports a single
// loop.
double TweenCore::LoopsDuration() const {
    if (Infinite()) return duration;
    return duration * std::max(loops, 1);
}

// A tween that never had a target counts as alive.
bool TweenCore::TargetsAlive() const { return !targetLife.IsSet() || static_cast<bool>(targetLife); }

void TweenCore::Begin() {
    if (started) return;
    // Set before the calls below, so an onStart callback that completes the tween does not start
    // it a second time.
    started = true;
    Startup();
    Call(onStart);
}

// With a duration of 2 and 3 loops, t = 5 gives loop 2 and local 1. At t = 4 the division gives
// loop 2 and local 0, which is turned into loop 1 and local 2, the end of the loop just played.
void TweenCore::Goto(double t) {
    const int count = Infinite() ? std::numeric_limits<int>::max() : std::max(loops, 1);
    std::int64_t loop = 0;
    double local = 0;
    // Testing the duration first also keeps the division below from dividing by zero.
    if (duration <= 0 || (!Infinite() && Reached(t, LoopsDuration()))) {
        loop = count - 1;
        local = duration > 0 ? duration : 0;
    } else {
        t = std::max(t, 0.0);
        loop = SaturatingCast<std::int64_t>(std::floor(t / duration));
        local = std::clamp(t - static_cast<double>(loop) * duration, 0.0, duration);
        // A frame that lands on a loop's end finishes that loop; the next one
        // starts with the next frame.
        if (loop > 0 && local <= kTimeTolerance) {
            --loop;
            local = duration;
        }
    }
    // Loops count from 0, so the odd ones run back. A Yoyo tween with 2 loops therefore ends where
    // it began.
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    ApplyLocal(local, backwards, loop);
}

bool TweenCore::Step(double dt) {
    if (!started) {
        delayElapsed += dt;
        if (!Reached(delayElapsed, delay)) return false;
        // Time beyond the delay is not lost. With a delay of 0.5 and steps of 0.3, the second step
        // starts the tween with 0.1 already played.
        dt = std::max(delayElapsed - delay, 0.0);
        Begin();
    }
    elapsed += dt;
    const bool done = !Infinite() && Reached(elapsed, LoopsDuration());
    if (done) elapsed = LoopsDuration();
    Goto(elapsed);
    Call(onUpdate);
    // onUpdate may have called CompleteNow; checking completed keeps onComplete from being called
    // twice.
    if (done && !completed) {
        completed = true;
        Call(onComplete);
    }
    return completed;
}

// Skips what is left of the delay and still calls onStart if the tween had not started, but does
// not call onUpdate.
void TweenCore::CompleteNow() {
    if (completed) return;
    Begin();
    // A tween that repeats for ever ends at the end of a forward loop.
    elapsed = LoopsDuration();
    if (Infinite()) {
        ApplyLocal(duration, false, 0);
    } else {
        Goto(elapsed);
    }
    completed = true;
    Call(onComplete);
}

// With a linear ease, a child placed at 1 second starts 1 second into the loop; another ease bends
// the whole timeline.
SequenceCore::SequenceCore() { ease = Ease::Linear; }

double SequenceCore::End() const { return end_; }

// The end only moves outward, and the duration has to follow it because Goto works from the
// duration.
void SequenceCore::Extend(double to) {
    end_ = std::max(end_, to);
    duration = end_;
}

void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween) {
    // Accepts refuses nested tweens, so this mark keeps a tween from joining two sequences.
    tween->nested = true;
    if (tween->Infinite()) tween->loops = 1;  // a timeline needs an end
    // The child's delay takes up room on the timeline. A 1-second tween with a delay of 0.5 placed
    // at 2 moves the end to 3.5.
    const double span = tween->delay + tween->LoopsDuration();
    Item item;
    item.at = at;
    item.tween = std::move(tween);
    // Stable by start: equal starts keep the order they were placed in.
    auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double a, const Item& i) { return a < i.at; });
    items_.insert(pos, std::move(item));
    lastStart = at;
    Extend(at + span);
}

// Leaves lastStart alone, so a Join after a callback still lines up with the last tween placed.
void SequenceCore::PlaceCallback(double at, std::function<void()> callback) {
    Item item;
    item.at = at;
    item.callback = std::move(callback);
    auto pos = std::upper_bound(items_.begin(), items_.end(), at, [](double a, const Item& i) { return a < i.at; });
    items_.insert(pos, std::move(item));
    Extend(at);
}

// One child whose target has gone makes the whole sequence count as no longer alive.
bool SequenceCore::TargetsAlive() const {
    if (!TweenCore::TargetsAlive()) return false;
    for (const auto& i : items_)
        if (i.tween && !i.tween->TargetsAlive()) return false;
    return true;
}

void SequenceCore::Rewind() {
    // Goes from last to first, so when several children move the same property, the earliest one
    // writes last and its value stands.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        it->fired = false;
        if (it->tween && it->tween->started) {
            it->tween->Goto(0);
            it->tween->completed = false;
        }
    }
    previous_ = 0;
}

void SequenceCore::ApplyLocal(double local, bool backwards, std::int64_t loop) {
    // On a backward loop of duration 4, local 1 becomes position 3.
    double p = backwards ? duration - local : local;
    if (duration > 0) p = Evaluate(ease, p / duration) * duration;

    if (loop != loop_) {
        // Skipped for the first loop, when nothing has been played yet.
        if (loop_ >= 0 && loopType == LoopType::Restart) Rewind();
        for (auto& i : items_) i.fired = false;
        loop_ = loop;
    }

    if (!backwards) {
        for (auto& i : items_) {
            // Items are sorted by start, so nothing after this one can be due either.
            if (!Reached(p, i.at)) break;
            if (!i.tween) {
                if (!i.fired) {
                    i.fired = true;
                    Call(i.callback);
                }
                continue;
            }
            TweenCore& t = *i.tween;
            // A finished child is left alone; otherwise it would keep overwriting a later child
            // that moves the same property.
            if (t.completed) continue;
            const double inner = p - i.at - t.delay;
            // Goes on instead of stopping, because a later item with a shorter delay may already
            // be due.
            if (inner < -kTimeTolerance) continue;  // still in its own delay
            // Runs after the earlier items were applied at this position, so the child starts from
            // the state they left.
            t.Begin();
            const double span = t.LoopsDuration();
            if (Reached(inner, span)) {
                t.Goto(span);
                t.completed = true;
                Call(t.onComplete);
            } else {
                t.Goto(inner);
            }
            Call(t.onUpdate);
        }
    } else {
        // Playing backwards puts every started tween back; callbacks fire
        // only forwards.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (!it->tween || !it->tween->started) continue;
            TweenCore& t = *it->tween;
            // A position before the child's start gives a negative time, which the clamp turns
            // into 0, the child's first value.
            const double inner = std::clamp(p - it->at - t.delay, 0.0, t.LoopsDuration());
            t.Goto(inner);
            // Lets the child play and complete again on the next forward loop.
            t.completed = false;
        }
    }
    previous_ = p;
}

}  // namespace detail

// ---- handles -----------------------------------------------------------------

namespace {

void Warn(std::string_view what) { Debug::LogWarning(what); }

}  // namespace

// Like the other setters, returns the handle for chaining, even when the core is gone and nothing
// was stored.
Tween& Tween::SetEase(Ease ease) {
    if (auto c = core_.lock()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (auto c = core_.lock()) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = core_.lock()) {
        // Any negative count is stored as -1, and 0 becomes 1.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    if (auto c = core_.lock()) {
        c->target = target;
        // TargetsAlive looks only at targetLife, so the two fields must be set together.
        c->targetLife = target;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto c = core_.lock()) c->onKill = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    auto c = core_.lock();
    return c && !c->killed;
}

// Also false once the core has been released, so false does not mean the tween is still running.
bool Tween::IsComplete() const {
    auto c = core_.lock();
    return c && c->completed;
}

double Tween::Duration() const {
    auto c = core_.lock();
    return c ? c->LoopsDuration() : 0;
}

// Time spent in the delay is not included, as Step counts that separately.
double Tween::Elapsed() const {
    auto c = core_.lock();
    return c ? c->elapsed : 0;
}

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    // The handle keeps only a weak reference, so registering must come before the local shared
    // pointer goes away.
    detail::Register(core);
    return Sequence(core);
}

// The cast relies on the core being the SequenceCore made by Create. The result can be null, so
// callers check the core first, directly or through Accepts.
detail::SequenceCore* Sequence::Seq() const {
    auto c = core_.lock();
    return static_cast<detail::SequenceCore*>(c.get());  // the manager keeps it alive
}

bool Sequence::Accepts(const std::shared_ptr<detail::TweenCore>& tween) const {
    auto self = core_.lock();
    if (!self || self->killed) return false;
    // Step and CompleteNow set started before they walk the items, so a callback cannot grow the
    // list while it is being iterated.
    if (self->started) {
        Warn("A sequence that has started takes no more tweens");
        return false;
    }
    // A sequence placed inside itself would call itself without end.
    if (!tween || tween.get() == self.get() || tween->nested || tween->started || tween->killed) {
        Warn("Only a tween that has not started and belongs to no sequence can join a sequence");
        return false;
    }
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    auto t = tween.Core();
    if (Accepts(t)) Seq()->Place(Seq()->End(), t);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto t = tween.Core();
    // Starts together with the tween placed last. After appending A of 1 second, joining B of 2
    // seconds puts B at 0 and moves the end to 2, where the next Append goes.
    if (Accepts(t)) Seq()->Place(Seq()->lastStart, t);
    return *this;
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
    auto t = tween.Core();
    if (Accepts(t)) Seq()->Place(std::max(at, 0.0), t);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    auto self = core_.lock();
    // Only the end moves. A 1-second tween followed by an interval of 0.5 makes the next Append
    // start at 1.5.
    if (self && !self->started && !self->killed) Seq()->Extend(Seq()->End() + std::max(seconds, 0.0));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto self = core_.lock();
    if (self && !self->started && !self->killed) Seq()->PlaceCallback(Seq()->End(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    auto self = core_.lock();
    // A negative time is raised to 0, the start of the timeline.
    if (self && !self->started && !self->killed) Seq()->PlaceCallback(std::max(at, 0.0), std::move(callback));
    return *this;
}

}  // namespace Engine::Tweening
