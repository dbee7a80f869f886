// The equipped artifact of a group. While it is unbroken its bonuses sit in
// the summed parts of their global groups; while anything is equipped its
// durability drains on every TimeTick by the drain factor x the seconds.
#pragma once

#include "engine/core/Object.h"
#include "framework/common/Event.h"
#include "framework/time/TimerTicker.h"
#include "framework/values/IValue.h"

namespace Game::Core::World::Artifacts {

class ArtifactState;

class ActiveArtifact {
public:
    // Takes the tick source that exists now and the drain factor.
    explicit ActiveArtifact(const Pelm::Common::Values::IValue<double>& durabilityValue);
    // The equipped artifact's bonuses leave the global groups.
    ~ActiveArtifact();
    ActiveArtifact(const ActiveArtifact&) = delete;
    ActiveArtifact& operator=(const ActiveArtifact&) = delete;

    // Raised when the equipped artifact changes (nullptr: none).
    Pelm::Event<ArtifactState*>& ValueChanged() { return valueChanged_; }
    ArtifactState* Value() const { return value_; }

    // Equips the artifact; equipping the equipped one again re-registers its bonuses and raises nothing.
    void Set(ArtifactState& artifact);

private:
    void Register(ArtifactState& artifact);
    void Unregister(ArtifactState& artifact);
    void OnTimeTick(float seconds);
    void OnBrokenStateChanged(ArtifactState& artifact, bool isBroken);
    void OnDestroyed(ArtifactState& artifact);

    Pelm::EventSource<ArtifactState*> valueChanged_;
    ArtifactState* value_ = nullptr;
    Engine::Ref<PelmLibrary::Tools::TimerTicker> timerTicker_;
    const Pelm::Common::Values::IValue<double>& durabilityValue_;
    Pelm::ScopedConnection drainConnection_;
    Pelm::ScopedConnection destroyedConnection_;
    Pelm::ScopedConnection brokenConnection_;
};

}  // namespace Game::Core::World::Artifacts
