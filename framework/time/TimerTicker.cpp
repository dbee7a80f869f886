#include "framework/time/TimerTicker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "framework/time/ProgressTimer.h"

namespace PelmLibrary::Tools {

namespace {

// Past this much game time the clock starts again from 0, so that sums of tick
// times stay exact and a countdown runs out on the very tick that repeated
// subtraction would give.
constexpr double kRebaseAfter = 1024;

// The heap's order; a deadline that is no number never comes.
double HeapKey(double at) { return std::isnan(at) ? std::numeric_limits<double>::infinity() : at; }

bool Later(const auto& a, const auto& b) { return a.at > b.at; }

constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();

}  // namespace

Pelm::Connection TimeTickEvent::Subscribe(Handler handler) {
    auto source = std::make_unique<Pelm::EventSource<float>>();
    Pelm::Connection connection = source->Subscribe(std::move(handler));
    ticker_.handlers_.push_back({ticker_.nextOrder_++, std::move(source)});
    return connection;
}

void TimeTickEvent::SubscribeForever(Handler handler) {
    auto source = std::make_unique<Pelm::EventSource<float>>();
    source->SubscribeForever(std::move(handler));
    ticker_.handlers_.push_back({ticker_.nextOrder_++, std::move(source)});
}

std::size_t TimeTickEvent::HandlerCount() const {
    std::size_t count = ticker_.live_;
    for (const auto& handler : ticker_.handlers_) count += handler.source->HandlerCount();
    return count;
}

TimerTicker::TimerTicker() : timeTick_(*this) {}

TimerTicker::~TimerTicker() {
    // The countdowns keep their time left and stand still, as they would without a tick.
    for (const Countdown& countdown : countdowns_) {
        if (!countdown.timer) continue;
        countdown.timer->leftTime_ = LeftAt(countdown, ClockFor(countdown));
        countdown.timer->running_ = nullptr;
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

double TimerTicker::ClockFor(const Countdown& countdown) const {
    // During a tick a place not visited yet has not had that tick's time taken off.
    if (raising_ > 0 && countdown.order > walk_.at && countdown.order < walk_.end) return walk_.before;
    return clock_;
}

double TimerTicker::LeftAt(const Countdown& countdown, double clock) {
    // Started at this very reading, it has lost nothing (even on a clock that is no longer finite).
    if (std::bit_cast<std::uint64_t>(clock) == std::bit_cast<std::uint64_t>(countdown.start))
        return countdown.left;
    return countdown.left - (clock - countdown.start);
}

double TimerTicker::LeftOf(std::size_t slot) const {
    const Countdown& countdown = countdowns_[slot];
    return LeftAt(countdown, ClockFor(countdown));
}

void TimerTicker::Enqueue(std::uint32_t slot) {
    Countdown& countdown = countdowns_[slot];
    if (countdown.queued) ++staleDeadlines_;
    ++countdown.key;
    countdown.queued = true;
    deadlines_.push_back({HeapKey(countdown.start + countdown.left), slot, countdown.key});
    std::push_heap(deadlines_.begin(), deadlines_.end(), Later<Deadline, Deadline>);
}

std::size_t TimerTicker::AddCountdown(Pelm::Time::Timer::ProgressTimer& timer, double left, bool reads) {
    std::uint32_t slot = 0;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(countdowns_.size());
        countdowns_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Countdown& countdown = countdowns_[slot];
    countdown.left = left;
    countdown.start = clock_;
    countdown.timer = &timer;
    countdown.order = nextOrder_++;
    countdown.queued = false;
    countdown.reads = reads;
    if (reads) readers_.push_back({countdown.order, slot});  // the last place: the list stays in order
    Enqueue(slot);
    ++live_;
    return slot;
}

void TimerTicker::RemoveCountdown(std::size_t slot) {
    Countdown& countdown = countdowns_[slot];
    if (countdown.queued) ++staleDeadlines_;
    if (countdown.reads) staleReaders_ = true;
    countdown.timer = nullptr;
    countdown.order = 0;
    ++countdown.key;  // a run-out collected for it in this tick no longer counts
    countdown.queued = false;
    countdown.reads = false;
    freeSlots_.push_back(static_cast<std::uint32_t>(slot));
    --live_;
    if (raising_ == 0) Compact();
}

double TimerTicker::ReduceLeft(std::size_t slot, float seconds) {
    Countdown& countdown = countdowns_[slot];
    const double clock = ClockFor(countdown);
    countdown.left = LeftAt(countdown, clock) - seconds;
    countdown.start = clock;
    Enqueue(static_cast<std::uint32_t>(slot));
    // Not visited yet in this tick, it still has the tick's time taken off; if
    // that makes it run out, it does so at its own place in this tick.
    const bool unvisited = raising_ > 0 && countdown.order > walk_.at && countdown.order < walk_.end;
    if (unvisited && countdown.left > 0 && LeftAt(countdown, clock_) <= 0) {
        std::vector<Due>& due = *walk_.due;
        const Due entry{countdown.order, static_cast<std::uint32_t>(slot), countdown.key};
        const auto at = std::upper_bound(due.begin() + static_cast<std::ptrdiff_t>(walk_.dueAt), due.end(), entry,
                                         [](const Due& a, const Due& b) { return a.order < b.order; });
        due.insert(at, entry);
        countdown.queued = false;
        ++staleDeadlines_;
    }
    return countdown.left;
}

void TimerTicker::SetReads(std::size_t slot) {
    Countdown& countdown = countdowns_[slot];
    if (countdown.reads) return;
    countdown.reads = true;
    const Reader reader{countdown.order, static_cast<std::uint32_t>(slot)};
    const auto at = std::upper_bound(readers_.begin(), readers_.end(), reader,
                                     [](const Reader& a, const Reader& b) { return a.order < b.order; });
    if (at != readers_.begin() && std::prev(at)->order == reader.order) return;  // still listed from before
    // A place the tick under way has passed is read from the next tick on.
    if (raising_ > 0 && reader.order <= walk_.at) ++walk_.readerAt;
    readers_.insert(at, reader);
}

void TimerTicker::CollectDue(std::vector<Due>& due) {
    // Deadlines are rounded sums and the time left decides: take a little more, put back what is early.
    const double limit = clock_ + (std::abs(clock_) + 1) * 1e-9;
    while (!deadlines_.empty() && deadlines_.front().at <= limit) {
        std::pop_heap(deadlines_.begin(), deadlines_.end(), Later<Deadline, Deadline>);
        const Deadline deadline = deadlines_.back();
        deadlines_.pop_back();
        Countdown& countdown = countdowns_[deadline.slot];
        if (!countdown.queued || countdown.key != deadline.key) {
            --staleDeadlines_;
            continue;
        }
        if (LeftAt(countdown, clock_) <= 0) {
            countdown.queued = false;
            due.push_back({countdown.order, deadline.slot, deadline.key});
        } else {
            notYet_.push_back(deadline);
        }
    }
    for (const Deadline& deadline : notYet_) {
        deadlines_.push_back(deadline);
        std::push_heap(deadlines_.begin(), deadlines_.end(), Later<Deadline, Deadline>);
    }
    notYet_.clear();
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.order < b.order; });
}

void TimerTicker::OnTimeTick(float time) {
    const Walk outer = walk_;
    std::vector<Due> due;
    due.swap(dueSpare_);
    ++raising_;
    walk_ = {};
    walk_.end = nextOrder_;
    walk_.before = clock_;
    clock_ += time;
    walk_.due = &due;
    CollectDue(due);

    // Three lists in order of place, merged: run-outs, reads and handlers. What
    // is added meanwhile lies at or past walk_.end; the vectors may grow, so no
    // element is held across a call.
    std::size_t handlerAt = 0;
    for (;;) {
        const std::uint64_t dueOrder = walk_.dueAt < due.size() ? due[walk_.dueAt].order : kNone;
        const std::uint64_t readOrder =
            walk_.readerAt < readers_.size() && readers_[walk_.readerAt].order < walk_.end
                ? readers_[walk_.readerAt].order
                : kNone;
        const std::uint64_t handlerOrder =
            handlerAt < handlers_.size() && handlers_[handlerAt].order < walk_.end ? handlers_[handlerAt].order
                                                                                  : kNone;
        const std::uint64_t at = std::min({dueOrder, readOrder, handlerOrder});
        if (at == kNone) break;
        walk_.at = at;
        if (dueOrder == at) {
            const Due entry = due[walk_.dueAt++];
            const Countdown& countdown = countdowns_[entry.slot];
            if (countdown.key == entry.key && countdown.order == entry.order) countdown.timer->RunOut();
        } else if (readOrder == at) {
            const Reader reader = readers_[walk_.readerAt++];
            const Countdown& countdown = countdowns_[reader.slot];
            if (countdown.order != reader.order || !countdown.reads) {
                staleReaders_ = true;
                continue;
            }
            const double left = LeftAt(countdown, clock_);
            if (left > 0) countdown.timer->ReadTick(left);
        } else {
            Handler& handler = handlers_[handlerAt++];
            Pelm::EventSource<float>* source = handler.source.get();  // stays put while the vector moves
            if (source->HandlerCount() > 0) {
                source->Raise(time);
            } else if (!handler.counted) {  // disconnected: its place goes at the next compaction
                handler.counted = true;
                ++goneHandlers_;
            }
        }
    }

    walk_ = outer;
    due.clear();
    if (dueSpare_.capacity() < due.capacity()) dueSpare_.swap(due);
    if (--raising_ == 0) {
        Compact();
        if (!(std::abs(clock_) < kRebaseAfter)) Rebase();
    }
}

void TimerTicker::Rebase() {
    deadlines_.clear();
    staleDeadlines_ = 0;
    for (std::uint32_t slot = 0; slot < countdowns_.size(); ++slot) {
        Countdown& countdown = countdowns_[slot];
        if (!countdown.timer) continue;
        countdown.left = LeftAt(countdown, clock_);
        countdown.start = 0;
        ++countdown.key;
        countdown.queued = true;
        deadlines_.push_back({HeapKey(countdown.left), slot, countdown.key});
    }
    std::make_heap(deadlines_.begin(), deadlines_.end(), Later<Deadline, Deadline>);
    clock_ = 0;
}

void TimerTicker::Compact() {
    // Each list only once its stale entries outweigh the live ones, so a removal costs O(1) on average.
    if (staleDeadlines_ >= 32 && staleDeadlines_ * 2 >= deadlines_.size()) {
        std::erase_if(deadlines_, [this](const Deadline& deadline) {
            const Countdown& countdown = countdowns_[deadline.slot];
            return !countdown.queued || countdown.key != deadline.key;
        });
        std::make_heap(deadlines_.begin(), deadlines_.end(), Later<Deadline, Deadline>);
        staleDeadlines_ = 0;
    }
    if (staleReaders_) {
        std::erase_if(readers_, [this](const Reader& reader) {
            const Countdown& countdown = countdowns_[reader.slot];
            return countdown.order != reader.order || !countdown.reads;
        });
        staleReaders_ = false;
    }
    if (goneHandlers_ >= 32 && goneHandlers_ * 2 >= handlers_.size()) {
        std::erase_if(handlers_, [](const Handler& handler) { return handler.source->HandlerCount() == 0; });
        goneHandlers_ = 0;
    }
}

}  // namespace PelmLibrary::Tools
