// The one tick source every timer rides on: frame time is accumulated and a
// tick fires once it reaches the interval (0.05 s unless the scene sets
// another). It keeps itself across scene loads, because every timer holds on to
// the ticker it found when it was built.
//
// The game-time countdowns (ProgressTimer) live in the ticker's own flat list,
// beside the TimeTick handlers and in one order with them: a tick counts every
// countdown down where it lies, and calls a timer only when it runs out or
// when its Tick is read. The order is the one of an event: subscription
// order, a restarted countdown moves to the end, and what is added during a
// tick waits for the next one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"

namespace Pelm::Time::Timer {
class ProgressTimer;
}

namespace PelmLibrary::Tools {

class TimerTicker;

// The connecting side of TimeTick: handlers of the elapsed time, in one order
// with the running countdowns (which HandlerCount counts too).
class TimeTickEvent {
public:
    using Handler = std::function<void(float)>;

    [[nodiscard("keep the connection to be able to unsubscribe")]] Pelm::Connection Subscribe(Handler handler);
    void SubscribeForever(Handler handler);
    std::size_t HandlerCount() const;

private:
    friend class TimerTicker;
    explicit TimeTickEvent(TimerTicker& ticker) : ticker_(ticker) {}
    TimerTicker& ticker_;
};

class TimerTicker : public Pelm::Common::SingletonBehaviour<TimerTicker> {
public:
    static constexpr float DefaultInterval = 0.05f;

    TimerTicker();
    ~TimerTicker() override;

    Pelm::Event<>& Tick() { return tick_; }
    // Carries the time accumulated since the previous tick (the interval or a little more).
    TimeTickEvent& TimeTick() { return timeTick_; }

    // An immediate tick: after a resume, wall-clock timers look at the clock at once.
    void OnTick() { tick_.Raise(); }
    void OnTimeTick(float time);

    float Interval() const { return _interval; }
    void SetInterval(float interval) { _interval = interval; }
    float Accumulated() const { return accumulated_; }

    void Update() override;

private:
    friend class TimeTickEvent;
    friend class Pelm::Time::Timer::ProgressTimer;

    // One place in the order: a countdown, a handler, or nothing (gone).
    struct Entry {
        double left = 0;
        Pelm::Time::Timer::ProgressTimer* timer = nullptr;
        std::unique_ptr<Pelm::EventSource<float>> handler;
        bool reads = false;    // the countdown's Tick has handlers
        bool counted = false;  // the handler's disconnection is counted in gone_
    };

    void OnAwake() override;

    // For ProgressTimer: a running countdown's place, found by index.
    std::size_t AddCountdown(Pelm::Time::Timer::ProgressTimer& timer, double left, bool reads);
    void RemoveCountdown(std::size_t index);
    double& LeftOf(std::size_t index) { return entries_[index].left; }
    void SetReads(std::size_t index) { entries_[index].reads = true; }

    std::size_t Append(Entry entry);
    void Compact();

    float _interval = DefaultInterval;
    float accumulated_ = 0;
    Pelm::EventSource<> tick_;
    TimeTickEvent timeTick_;
    std::vector<Entry> entries_;
    std::size_t gone_ = 0;     // entries left empty, compacted between ticks
    std::size_t countdowns_ = 0;
    int raising_ = 0;
};

}  // namespace PelmLibrary::Tools
