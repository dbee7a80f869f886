// Brings a scene's components up in a fixed order: the immediate list at
// once, then the budgeted list a slice per frame (about 100 ms of calls per
// frame), then raises Initialized. Tears them down the same way.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"

namespace Pelm::Initialization {

class Initializer : public Engine::Behaviour {
public:
    static constexpr double _maxDelay = 100.0;  // milliseconds of work per frame

    // Scene wiring.
    void SetInitializationComponents(std::vector<IInitiation*> c) { _initializationComponents = std::move(c); }
    void SetThreadInitializationComponents(std::vector<IThreadInitiation*> c) {
        _threadInitializationComponents = std::move(c);
    }
    void SetDestroyableComponents(std::vector<IDestroyable*> c) { _destroyableComponents = std::move(c); }

    void Init();
    // The tear-down spread over frames; await it or start it on a behaviour.
    Engine::Routine DestroyAsync();
    // The same tear-down within this call.
    void Destroy();

    static Pelm::Event<>& Initialized() { return initialized_; }
    static void ResetForTests();

private:
    template <class T, class Call>
    Engine::Routine Budgeted(std::vector<T*> entries, Call call, bool raiseInitialized);

    std::vector<IInitiation*> _initializationComponents;
    std::vector<IThreadInitiation*> _threadInitializationComponents;
    std::vector<IDestroyable*> _destroyableComponents;
    static inline Pelm::EventSource<> initialized_;
};

}  // namespace Pelm::Initialization
