#include "framework/time/TimerTicker.h"

#include <utility>

#include "engine/core/Time.h"
#include "framework/time/ProgressTimer.h"

namespace PelmLibrary::Tools {

Pelm::Connection TimeTickEvent::Subscribe(Handler handler) {
    TimerTicker::Entry entry;
    entry.handler = std::make_unique<Pelm::EventSource<float>>();
    Pelm::Connection connection = entry.handler->Subscribe(std::move(handler));
    ticker_.Append(std::move(entry));
    return connection;
}

void TimeTickEvent::SubscribeForever(Handler handler) {
    TimerTicker::Entry entry;
    entry.handler = std::make_unique<Pelm::EventSource<float>>();
    entry.handler->SubscribeForever(std::move(handler));
    ticker_.Append(std::move(entry));
}

std::size_t TimeTickEvent::HandlerCount() const {
    std::size_t count = ticker_.countdowns_;
    for (const auto& entry : ticker_.entries_)
        if (entry.handler) count += entry.handler->HandlerCount();
    return count;
}

TimerTicker::TimerTicker() : timeTick_(*this) {}

TimerTicker::~TimerTicker() {
    // The countdowns keep their time left and stand still, as they would without a tick.
    for (Entry& entry : entries_) {
        if (!entry.timer) continue;
        entry.timer->leftTime_ = entry.left;
        entry.timer->running_ = nullptr;
    }
}

void TimerTicker::OnAwake() { Engine::Object::DontDestroyOnLoad(gameObject()); }

void TimerTicker::Update() {
    accumulated_ += Engine::Time::deltaTime();
    if (accumulated_ < _interval) return;
    // The excess over the interval is not carried over; it travels in TimeTick instead.
    const float elapsed = accumulated_;
    tick_.Raise();
    OnTimeTick(elapsed);
    accumulated_ = 0;
}

void TimerTicker::OnTimeTick(float time) {
    ++raising_;
    // What is added meanwhile lies past count and waits for the next tick; the
    // vector may grow, so no entry is held across a call.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.timer) {
            entry.left -= time;
            if (entry.left <= 0)
                entry.timer->RunOut();
            else if (entry.reads)
                entry.timer->ReadTick(entry.left);
        } else if (entry.handler) {
            Pelm::EventSource<float>* handler = entry.handler.get();  // stays put while the vector moves
            if (handler->HandlerCount() > 0) {
                handler->Raise(time);
            } else if (!entry.counted) {  // disconnected: its place goes at the next compaction
                entry.counted = true;
                ++gone_;
            }
        }
    }
    if (--raising_ == 0) Compact();
}

std::size_t TimerTicker::Append(Entry entry) {
    entries_.push_back(std::move(entry));
    return entries_.size() - 1;
}

std::size_t TimerTicker::AddCountdown(Pelm::Time::Timer::ProgressTimer& timer, double left, bool reads) {
    Entry entry;
    entry.left = left;
    entry.timer = &timer;
    entry.reads = reads;
    ++countdowns_;
    return Append(std::move(entry));
}

void TimerTicker::RemoveCountdown(std::size_t index) {
    entries_[index].timer = nullptr;
    --countdowns_;
    ++gone_;
    if (raising_ == 0) Compact();
}

void TimerTicker::Compact() {
    // Only once the places left empty outweigh the live ones, so a removal costs O(1) on average.
    if (gone_ < 32 || gone_ * 2 < entries_.size()) return;
    std::size_t to = 0;
    for (std::size_t from = 0; from < entries_.size(); ++from) {
        Entry& entry = entries_[from];
        const bool live = entry.timer || (entry.handler && entry.handler->HandlerCount() > 0);
        if (!live) continue;
        if (to != from) entries_[to] = std::move(entry);
        if (entries_[to].timer) entries_[to].timer->place_ = to;
        ++to;
    }
    entries_.resize(to);
    gone_ = 0;
}

}  // namespace PelmLibrary::Tools
