// The one tick source every timer rides on: frame time is accumulated and a
// tick fires once it reaches the interval (0.05 s unless the scene sets
// another). It keeps itself across scene loads, because every timer holds on to
// the ticker it found when it was built.
//
// The game-time countdowns (ProgressTimer) are kept by deadline on the
// ticker's own clock, the game time it has ticked: a countdown holds its time
// left at a clock reading, and a tick pops from a heap only the countdowns
// that run out, so the ones that merely count down cost nothing. The few whose
// Tick is read lie in a flat list visited every tick. Run-outs, reads and the
// TimeTick handlers still come in the order of one event: subscription order,
// a restarted countdown moves to the end, and what is added during a tick
// waits for the next one.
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

    // A running countdown: `left` is its time left when the clock read `start`.
    struct Countdown {
        double left = 0;
        double start = 0;
        Pelm::Time::Timer::ProgressTimer* timer = nullptr;
        std::uint64_t order = 0;  // its place in the order; 0 while the slot is free
        std::uint32_t key = 0;    // which of its deadlines and run-outs still count
        bool queued = false;      // its current deadline is in the heap
        bool reads = false;       // its Tick has handlers
    };
    struct Deadline {
        double at;
        std::uint32_t slot;
        std::uint32_t key;
    };
    // A countdown that runs out in the tick under way.
    struct Due {
        std::uint64_t order;
        std::uint32_t slot;
        std::uint32_t key;
    };
    struct Reader {
        std::uint64_t order;
        std::uint32_t slot;
    };
    struct Handler {
        std::uint64_t order;
        std::unique_ptr<Pelm::EventSource<float>> source;
        bool counted = false;  // its disconnection is counted in goneHandlers_
    };
    // Where the tick under way is: what it has visited and what it will not.
    struct Walk {
        std::uint64_t at = 0;   // the place being visited
        std::uint64_t end = 0;  // places from here on were added during the tick
        double before = 0;      // the clock before the tick, for the places not visited yet
        std::vector<Due>* due = nullptr;
        std::size_t dueAt = 0;
        std::size_t readerAt = 0;
    };

    void OnAwake() override;

    // For ProgressTimer: a running countdown's slot, found by index.
    std::size_t AddCountdown(Pelm::Time::Timer::ProgressTimer& timer, double left, bool reads);
    void RemoveCountdown(std::size_t slot);
    double LeftOf(std::size_t slot) const;
    // Takes seconds off as a tick would and returns the time left.
    double ReduceLeft(std::size_t slot, float seconds);
    void SetReads(std::size_t slot);
    void StopReading(std::size_t slot) {
        countdowns_[slot].reads = false;
        staleReaders_ = true;
    }

    double ClockFor(const Countdown& countdown) const;
    static double LeftAt(const Countdown& countdown, double clock);
    void Enqueue(std::uint32_t slot);
    void CollectDue(std::vector<Due>& due);
    void Compact();
    void Rebase();

    float _interval = DefaultInterval;
    float accumulated_ = 0;
    Pelm::EventSource<> tick_;
    TimeTickEvent timeTick_;
    // Game time ticked since the last rebase; kept small so that it stays exact.
    double clock_ = 0;
    std::uint64_t nextOrder_ = 1;
    std::vector<Countdown> countdowns_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t live_ = 0;  // running countdowns
    std::vector<Deadline> deadlines_;  // a min-heap on `at`
    std::size_t staleDeadlines_ = 0;
    std::vector<Deadline> notYet_;
    std::vector<Due> dueSpare_;
    std::vector<Reader> readers_;
    bool staleReaders_ = false;
    std::vector<Handler> handlers_;
    std::size_t goneHandlers_ = 0;
    Walk walk_;
    int raising_ = 0;
};

}  // namespace PelmLibrary::Tools
