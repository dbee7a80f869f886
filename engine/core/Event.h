// Multicast events with RAII connections.
//
// Handlers run synchronously in subscription order. A raise walks the list as
// it stood when the raise began: a handler added meanwhile waits for the next
// raise, and one removed meanwhile is not called again (its owner may already
// be gone). The connecting side (Event) is what objects expose; only the owner
// holds the EventSource and raises.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {

struct EventCore {
    virtual ~EventCore() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};

}  // namespace detail

// A handle on one subscription. Copyable; disconnecting any copy ends it.
// Safe to use after the event itself is gone.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::EventCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}

    void Disconnect() {
        if (auto core = core_.lock()) core->Disconnect(id_);
        core_.reset();
    }
    bool Connected() const { return !core_.expired() && id_ != 0; }

private:
    std::weak_ptr<detail::EventCore> core_;
    std::uint64_t id_ = 0;
};

// Disconnects when it goes out of scope or is reassigned.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : connection_(std::move(c)) {}  // NOLINT: implicit by design
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::move(other.connection_)) {
        other.connection_ = Connection{};
    }
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            connection_.Disconnect();
            connection_ = std::move(other.connection_);
            other.connection_ = Connection{};
        }
        return *this;
    }
    ScopedConnection& operator=(Connection c) {
        connection_.Disconnect();
        connection_ = std::move(c);
        return *this;
    }
    ~ScopedConnection() { connection_.Disconnect(); }

    void Disconnect() { connection_.Disconnect(); }
    bool Connected() const { return connection_.Connected(); }
    Connection Release() {
        Connection c = std::move(connection_);
        connection_ = Connection{};
        return c;
    }

private:
    Connection connection_;
};

// The connecting side of an event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Release();
            core_ = std::move(other.core_);
        }
        return *this;
    }
    ~Event() { Release(); }

    [[nodiscard("keep the connection to be able to unsubscribe")]] Connection Subscribe(Handler handler) {
        if (!core_) core_ = std::make_shared<Core>();
        return Connection(core_, core_->Add(std::move(handler)));
    }

    // For handlers that live as long as the event itself.
    void SubscribeForever(Handler handler) {
        if (!core_) core_ = std::make_shared<Core>();
        core_->Add(std::move(handler));
    }

    std::size_t HandlerCount() const { return core_ ? core_->LiveCount() : 0; }

protected:
    void RaiseImpl(Args... args) {
        if (!core_) return;
        core_->Raise(args...);
    }

private:
    // Handlers sit in subscription order; a connection names its slot through
    // a handle (index and generation), so a disconnect finds it without a scan.
    // A disconnected slot is only marked; the list is compacted (keeping the
    // order) once half of it is dead, so dropping n connections costs O(n).
    struct Slot {
        Handler handler;
        std::uint32_t handle;
        bool live;
    };
    struct Handle {
        std::uint32_t position;
        std::uint32_t generation;
        bool pending;  // the slot is in the list of those added during a raise
    };

    struct Core final : detail::EventCore {
        std::vector<Slot> slots;
        std::vector<Slot> pending;  // added while a raise runs
        std::vector<Handle> handles;
        std::vector<std::uint32_t> freeHandles;
        std::size_t deadSlots = 0;
        std::size_t deadPending = 0;
        int raising = 0;
        // Set when the event goes away during a raise: the core then keeps
        // itself until the outermost raise returns.
        std::shared_ptr<Core> keepAlive;

        std::uint64_t Add(Handler h) {
            std::uint32_t index;
            if (!freeHandles.empty()) {
                index = freeHandles.back();
                freeHandles.pop_back();
            } else {
                index = static_cast<std::uint32_t>(handles.size());
                handles.push_back(Handle{0, 1, false});
            }
            Handle& handle = handles[index];
            auto& list = raising > 0 ? pending : slots;
            handle.position = static_cast<std::uint32_t>(list.size());
            handle.pending = raising > 0;
            list.push_back(Slot{std::move(h), index, true});
            return (static_cast<std::uint64_t>(handle.generation) << 32) | index;
        }

        void Disconnect(std::uint64_t id) override {
            const auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
            const auto generation = static_cast<std::uint32_t>(id >> 32);
            if (index >= handles.size() || handles[index].generation != generation) return;
            Handle& handle = handles[index];
            Slot& slot = handle.pending ? pending[handle.position] : slots[handle.position];
            slot.live = false;
            // A handler may be running (it may be the one disconnecting); it is
            // destroyed once no raise walks the list.
            if (raising == 0) slot.handler = nullptr;
            ++(handle.pending ? deadPending : deadSlots);
            ++handle.generation;
            freeHandles.push_back(index);
            if (raising > 0) return;
            // The latest subscriptions are often the first to go: drop dead tail slots at once.
            while (!slots.empty() && !slots.back().live) {
                slots.pop_back();
                --deadSlots;
            }
            if (deadSlots * 2 > slots.size()) Compact();
        }

        std::size_t LiveCount() const { return slots.size() - deadSlots + pending.size() - deadPending; }

        void Raise(Args&... args) {
            const std::size_t count = slots.size();
            ++raising;
            struct Guard {
                Core* core;
                ~Guard() {
                    // The common raise leaves nothing to settle: no call for it.
                    if (--core->raising == 0 && core->NeedsSettling()) core->Settle();
                }
            } guard{this};
            for (std::size_t i = 0; i < count; ++i) {
                // The list cannot grow or shrink while raising (additions go to
                // pending, removals only mark), so the slot stays in place.
                Slot& s = slots[i];
                if (s.live) s.handler(args...);
            }
        }

        void Compact() {
            std::size_t kept = 0;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i].live) continue;
                if (kept != i) slots[kept] = std::move(slots[i]);
                handles[slots[kept].handle].position = static_cast<std::uint32_t>(kept);
                ++kept;
            }
            slots.resize(kept);
            deadSlots = 0;
        }

        bool NeedsSettling() const { return deadSlots > 0 || !pending.empty() || keepAlive; }

        void Settle() {
            if (deadSlots > 0) {
                if (deadSlots * 2 > slots.size()) {
                    Compact();
                } else {
                    for (auto& s : slots)
                        if (!s.live) s.handler = nullptr;
                }
            }
            for (auto& p : pending) {
                if (!p.live) continue;
                Handle& handle = handles[p.handle];
                handle.position = static_cast<std::uint32_t>(slots.size());
                handle.pending = false;
                slots.push_back(std::move(p));
            }
            pending.clear();
            deadPending = 0;
            // Last: this may destroy the core.
            if (keepAlive) auto last = std::move(keepAlive);
        }
    };

    // The event goes away (or is replaced): a raise still walking the core
    // keeps it until that raise returns.
    void Release() {
        if (core_ && core_->raising > 0) core_->keepAlive = core_;
        core_.reset();
    }

    std::shared_ptr<Core> core_;
};

// The owner's side: an event it may raise.
template <class... Args>
class EventSource : public Event<Args...> {
public:
    void Raise(Args... args) { this->RaiseImpl(args...); }
    Event<Args...>& Connect() { return *this; }
};

}  // namespace Engine
