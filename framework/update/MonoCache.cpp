/*
 * Ties a component's enabled time to its registration with the dispatcher. The dispatcher is
 * looked up on enable until one is found, then kept for later enables.
 */
#include "framework/update/MonoCache.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "framework/update/GlobalUpdate.h"

namespace Pelm::MonoCache {

void MonoCache::OnEnable() {
    // The subclass hook runs before registration, so it is called even when the lookup below
    // throws or finds nothing.
    OnEnabled();
    if (!isSetUp_) {
        if (!Engine::Application::isPlaying())
            throw std::logic_error("You tries to get GlobalUpdate instance when application is not playing!");
        globalUpdate_ = GlobalUpdate::Instance();
        if (!globalUpdate_) {
            // Without a dispatcher nothing would call it; say so rather than crash.
            Engine::Debug::LogError("MonoCache '" + name() + "' found no GlobalUpdate in the scene");
            return;
        }
        isSetUp_ = true;
    }
    if (!globalUpdate_) return;
    globalUpdate_->AddRunSystem(this);
    globalUpdate_->AddFixedRunSystem(this);
    globalUpdate_->AddLateRunSystem(this);
}

void MonoCache::OnDisable() {
    // Skipped when setup never succeeded or the dispatcher is already destroyed.
    if (isSetUp_ && globalUpdate_) {
        globalUpdate_->RemoveRunSystem(this);
        globalUpdate_->RemoveFixedRunSystem(this);
        globalUpdate_->RemoveLateRunSystem(this);
    }
    OnDisabled();
}

}  // namespace Pelm::MonoCache
