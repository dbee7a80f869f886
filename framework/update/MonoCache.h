// Component base that is called through the dispatcher instead of the
// engine's own per-frame callbacks. The engine callbacks are final here, so a
// subclass cannot take them over; it overrides Run, FixedRun, LateRun,
// OnEnabled and OnDisabled instead.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/update/RunSystems.h"

namespace Pelm::MonoCache {

class GlobalUpdate;

class MonoCache : public Engine::Behaviour,
                  public Interfaces::IRunSystem,
                  public Interfaces::IFixedRunSystem,
                  public Interfaces::ILateRunSystem {
public:
    MonoCache() { SkipEngineUpdates(); }

    void OnRun() override { Run(); }
    void OnFixedRun() override { FixedRun(); }
    void OnLateRun() override { LateRun(); }

    void OnEnable() final;
    void OnDisable() final;
    void Update() final {}
    void FixedUpdate() final {}
    void LateUpdate() final {}

    bool IsSetUp() const { return isSetUp_; }

protected:
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void Run() {}
    virtual void FixedRun() {}
    virtual void LateRun() {}

private:
    bool isSetUp_ = false;
    // Weak: on a scene unload the dispatcher may go first.
    Engine::Ref<GlobalUpdate> globalUpdate_;
};

}  // namespace Pelm::MonoCache
