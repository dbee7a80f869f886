// A plain per-type slot for model objects that register themselves. The first
// registration wins; later ones are ignored. The slot never owns its object,
// and empties itself when the registered object goes (also when a derived
// constructor throws after registering).
#pragma once

#include <type_traits>

#include "engine/core/Resets.h"

namespace Pelm::Common {

template <class T>
class Singleton {
public:
    static T* Instance() { return instance_; }
    static void SetInstance(T* instance) {
        static_cast<void>(resetRegistered_);
        if (instance_ != nullptr || instance == nullptr) return;
        instance_ = instance;
        // A type that is not built on this base cannot be tracked: its slot is emptied by hand.
        if constexpr (std::is_base_of_v<Singleton, T>) owner_ = instance;
    }
    // Tests only: empties the slot so the next registration wins again.
    static void ResetForTests() {
        instance_ = nullptr;
        owner_ = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() {
        // Compared as the base, which is all that is left of the object here.
        if (owner_ == this) ResetForTests();
    }

private:
    static inline T* instance_ = nullptr;
    static inline const Singleton* owner_ = nullptr;
    // A slot of a type not built on this base outlives its object: it is emptied between tests.
    static inline const bool resetRegistered_ =
        Engine::Resets::Register(Engine::Resets::Stage::Services, &Singleton::ResetForTests);
};

}  // namespace Pelm::Common
