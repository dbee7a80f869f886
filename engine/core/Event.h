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
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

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
    struct Slot {
        std::uint64_t id;
        Handler handler;
    };

    struct Core final : detail::EventCore {
        std::vector<Slot> slots;
        std::vector<Slot> pending;  // added while a raise runs
        std::uint64_t nextId = 1;
        int raising = 0;
        bool dirty = false;  // a slot was removed while raising

        std::uint64_t Add(Handler h) {
            std::uint64_t id = nextId++;
            if (raising > 0)
                pending.push_back(Slot{id, std::move(h)});
            else
                slots.push_back(Slot{id, std::move(h)});
            return id;
        }

        void Disconnect(std::uint64_t id) override {
            for (auto& s : slots) {
                if (s.id == id) {
                    if (raising > 0) {
                        s.id = 0;  // tombstone; compacted after the raise
                        dirty = true;
                    } else {
                        Erase(id);
                    }
                    return;
                }
            }
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                if (it->id == id) {
                    pending.erase(it);
                    return;
                }
            }
        }

        void Erase(std::uint64_t id) {
            for (auto it = slots.begin(); it != slots.end(); ++it) {
                if (it->id == id) {
                    slots.erase(it);
                    return;
                }
            }
        }

        std::size_t LiveCount() const {
            std::size_t n = pending.size();
            for (const auto& s : slots)
                if (s.id != 0) ++n;
            return n;
        }

        void Raise(Args&... args) {
            const std::size_t count = slots.size();
            ++raising;
            struct Guard {
                Core* core;
                ~Guard() {
                    if (--core->raising == 0) core->Settle();
                }
            } guard{this};
            for (std::size_t i = 0; i < count; ++i) {
                // The vector cannot grow while raising (additions go to pending),
                // so the slot stays in place for the duration of the call.
                Slot& s = slots[i];
                if (s.id != 0) s.handler(args...);
            }
        }

        void Settle() {
            if (dirty) {
                std::erase_if(slots, [](const Slot& s) { return s.id == 0; });
                dirty = false;
            }
            if (!pending.empty()) {
                for (auto& p : pending) slots.push_back(std::move(p));
                pending.clear();
            }
        }
    };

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
