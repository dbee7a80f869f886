/*
 * Turns a behaviour's enabled flag into World calls and passes its routines to RoutineScheduler.
 * The scheduler files routines under the behaviour's pointer, so the destructor stops them before
 * that pointer goes stale.
 */
#include "engine/scene/Component.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Engine {

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::DestroyRequested() {}

Behaviour::~Behaviour() { RoutineScheduler::StopAllOf(this); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* go = gameObject();
    // Before waking, or on an inactive object, only the flag changes.
    if (!go || !awoken_ || !go->activeInHierarchy()) return;
    if (enabled)
        World::Enable(this);
    else
        World::Disable(this);
}

// enabled_ may be true on an inactive object, so OnEnable must have run as well.
bool Behaviour::isActiveAndEnabled() const { return enabled_ && enableCalled_; }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Debug::LogError("Routine couldn't be started because the behaviour '" + name() + "' is inactive");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle.Id()); }

void Behaviour::StopAllRoutines() { RoutineScheduler::StopAllOf(this); }

}  // namespace Engine
