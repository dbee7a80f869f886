// The Tick of a timer: an event that tells its timer when a handler arrives,
// so that the tick source visits on every tick only the countdowns whose
// ticks someone reads. It is not an Event<double> on purpose: a subscription
// through a plain event reference would not be seen.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "framework/common/Event.h"

namespace Pelm::Time::Timer {

class TickReaders {
public:
    virtual void OnTickRead() = 0;

protected:
    ~TickReaders() = default;
};

class TimerTickEvent {
public:
    using Handler = std::function<void(double)>;

    explicit TimerTickEvent(TickReaders* owner = nullptr) : owner_(owner) {}
    TimerTickEvent(const TimerTickEvent&) = delete;
    TimerTickEvent& operator=(const TimerTickEvent&) = delete;

    [[nodiscard("keep the connection to be able to unsubscribe")]] Pelm::Connection Subscribe(Handler handler) {
        Pelm::Connection connection = event_.Subscribe(std::move(handler));
        if (owner_) owner_->OnTickRead();
        return connection;
    }
    void SubscribeForever(Handler handler) {
        event_.SubscribeForever(std::move(handler));
        if (owner_) owner_->OnTickRead();
    }
    std::size_t HandlerCount() const { return event_.HandlerCount(); }

    // For the timer that owns it.
    void Raise(double left) { event_.Raise(left); }

private:
    TickReaders* owner_;
    Pelm::EventSource<double> event_;
};

}  // namespace Pelm::Time::Timer
