// Base of everything the engine owns (game objects and their components),
// and the weak handle that reads as null once its object is gone.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

namespace Engine {

class Object;

namespace detail {
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Destroy is deferred to the end of the frame; OnDisable runs before OnDestroy.
    static void Destroy(Object* object);
    // The engine keeps this object (a game object, or a component's game object)
    // when a new scene replaces the current one.
    static void DontDestroyOnLoad(Object* object);

    // True once Destroy has been asked for (the object still exists until the frame ends).
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<detail::ObjectLife>& Life() const { return life_; }

protected:
    virtual void DestroyRequested() {}

private:
    friend class World;
    std::string name_;
    std::shared_ptr<detail::ObjectLife> life_;
    bool destroyPending_ = false;
};

// Weak handle on an engine object: reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: implicit by design
    Ref(T* object) {        // NOLINT: implicit by design
        if (object) {
            life_ = static_cast<const Object*>(object)->Life();
            ptr_ = object;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT: implicit by design

    T* get() const { return (life_ && life_->object) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    // True when this handle was set and its object has since been destroyed.
    bool IsDestroyed() const { return life_ && !life_->object; }
    bool IsSet() const { return life_ != nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

private:
    std::shared_ptr<detail::ObjectLife> life_;
    T* ptr_ = nullptr;
};

}  // namespace Engine
