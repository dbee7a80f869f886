// A plain per-type slot for model objects that register themselves. The first
// registration wins; later ones are ignored. The slot never owns its object.
#pragma once

namespace Pelm::Common {

template <class T>
class Singleton {
public:
    static T* Instance() { return instance_; }
    static void SetInstance(T* instance) {
        if (instance_ == nullptr) instance_ = instance;
    }
    // Tests only: empties the slot so the next registration wins again.
    static void ResetForTests() { instance_ = nullptr; }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace Pelm::Common
