// Scene-wide component singleton: looked up by type when its slot is empty,
// and a duplicate removes its own game object at creation.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Resets.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Pelm::Common {

template <class T>
class SingletonBehaviour : public Engine::Behaviour {
public:
    // A slot holding a destroyed component counts as empty: look the type up again.
    static T* Instance() {
        if (!slot_) slot_ = Engine::FindObjectOfType<T>();
        return slot_.get();
    }
    // Stores only into a slot that holds no reference at all.
    static void SetInstance(T* value) {
        if (!slot_.IsSet()) slot_ = value;
    }
    static void ResetForTests() { slot_.reset(); }

    void Awake() final {
        static_cast<void>(resetRegistered_);
        T* registered = slot_.get();
        if (registered && registered != static_cast<T*>(this)) {
            Engine::Object::Destroy(gameObject());
            return;
        }
        slot_ = Instance();
        OnAwake();
    }

protected:
    virtual void OnAwake() {}

private:
    static inline Engine::Ref<T> slot_;
    // A slot left holding a destroyed component would refuse the next test's one.
    static inline const bool resetRegistered_ =
        Engine::Resets::Register(Engine::Resets::Stage::Services, &SingletonBehaviour::ResetForTests);
};

}  // namespace Pelm::Common
