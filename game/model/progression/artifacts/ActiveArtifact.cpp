/*
 * Keeps one equipped artifact's bonuses registered with GlobalBonuses and wears its durability
 * down over time. Set subscribes to the ticker and to the artifact's events. A tick lowers the
 * durability, which can break the artifact, and the artifact's events then lead back here to take
 * the bonuses out or to unequip it.
 */
#include "game/model/progression/artifacts/ActiveArtifact.h"

#include <algorithm>

#include "framework/time/TimerTickerAccess.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/state/bonuses/GlobalBonuses.h"

namespace Game::Core::World::Artifacts {

ActiveArtifact::ActiveArtifact(const Pelm::Common::Values::IValue<double>& durabilityValue)
    : timerTicker_(PelmLibrary::Tools::TimerTicker::Instance()), durabilityValue_(durabilityValue) {}

ActiveArtifact::~ActiveArtifact() {
    if (value_) Unregister(*value_);
}

void ActiveArtifact::Register(ArtifactState& artifact) {
    for (const auto& bonus : artifact.Bonuses()) GlobalBonuses::AddFoldingBooster(bonus->BonusType(), *bonus);
}

void ActiveArtifact::Unregister(ArtifactState& artifact) {
    for (const auto& bonus : artifact.Bonuses()) GlobalBonuses::RemoveFoldingBooster(bonus->BonusType(), *bonus);
}

void ActiveArtifact::Set(ArtifactState& artifact) {
    // An empty value_ means the ticker is not connected; swapping one artifact for another keeps
    // the existing subscription.
    if (!value_) {
        auto& ticker = Pelm::Time::Timer::detail::RequireTicker(timerTicker_, "ActiveArtifact");
        drainConnection_ = ticker.TimeTick().Subscribe([this](float seconds) { OnTimeTick(seconds); });
    }
    ArtifactState* previous = value_;
    if (previous) {
        destroyedConnection_.Disconnect();
        brokenConnection_.Disconnect();
        // A broken artifact's bonuses were already taken out when it broke. When the same artifact
        // is set again, this removal balances the Register below, so its bonuses are not counted
        // twice.
        if (!previous->IsBroken()) Unregister(*previous);
    }
    destroyedConnection_ = artifact.Destroyed().Subscribe([this](ArtifactState& a) { OnDestroyed(a); });
    brokenConnection_ =
        artifact.BrokenStateChanged().Subscribe([this](ArtifactState& a, bool broken) { OnBrokenStateChanged(a, broken); });
    if (!artifact.IsBroken()) Register(artifact);
    value_ = &artifact;
    if (previous != &artifact) valueChanged_.Raise(value_);
}

void ActiveArtifact::OnTimeTick(float seconds) {
    if (!value_) return;
    ArtifactDurability& durability = value_->Durability();
    // With durability 10, factor 2 and a tick of 0.5 seconds, 9 remains. SetValue may break and
    // destroy the artifact and so clear value_, so nothing may use the artifact after this call.
    durability.SetValue(std::max(0.0, durability.Value() - durabilityValue_.Value() * seconds));
}

void ActiveArtifact::OnBrokenStateChanged(ArtifactState& artifact, bool isBroken) {
    if (isBroken)
        Unregister(artifact);
    else
        Register(artifact);
}

void ActiveArtifact::OnDestroyed(ArtifactState& artifact) {
    destroyedConnection_.Disconnect();
    brokenConnection_.Disconnect();
    // Also when broken: an artifact destroyed by its own breaking is gone before
    // the broken handler below would have taken its bonuses out.
    Unregister(artifact);
    // Must go together with clearing value_: the next Set sees no artifact and subscribes to the
    // ticker again.
    drainConnection_.Disconnect();
    value_ = nullptr;
    valueChanged_.Raise(nullptr);
}

}  // namespace Game::Core::World::Artifacts
