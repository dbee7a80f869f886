/*
 * Offers a number of restore cycles for the selected artifact and carries them out against the
 * rare ore stocks. Selecting an artifact, changing the step and a durability change all end in
 * Recompute(), and the cost and the restored amount are both derived from the resulting cycles_.
 */
#include "game/model/progression/artifacts/DurabilityRestoration.h"

#include <algorithm>
#include <cmath>

#include "game/model/saving/SavingGame.h"
#include "game/model/progression/artifacts/ArtifactState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"

namespace Game::Core::World::Artifacts {

DurabilityRestoration::DurabilityRestoration(RareOres::RareOreStateCollection& rareOres) : rareOres_(rareOres) {}

void DurabilityRestoration::SetArtifact(ArtifactState* artifact) {
    durabilityConnection_.Disconnect();
    destroyedConnection_.Disconnect();
    artifact_ = artifact;
    if (artifact_) {
        durabilityConnection_ = artifact_->Durability().ValueChanged().Subscribe([this](double) { Recompute(); });
        destroyedConnection_ = artifact_->Destroyed().Subscribe([this](ArtifactState&) { SetArtifact(nullptr); });
    }
    Recompute();
}

void DurabilityRestoration::SetStep(int step) {
    step_ = std::max(step, 1);
    Recompute();
}

void DurabilityRestoration::Recompute() {
    int cycles = 0;
    if (artifact_ && artifact_->IsRepairability()) {
        // With 1500 missing, 1500 / 600 = 2.5 gives 2 whole cycles: step 5 offers 2, step 1 offers
        // 1. The minimum is taken as double, so the cast never receives more than step_.
        const double whole = std::floor(artifact_->Durability().GetNotEnough() / DurabilityPerCycle);
        cycles = static_cast<int>(std::min(whole, static_cast<double>(step_)));
    }
    cycles_ = cycles;
    cyclesChanged_.Raise(cycles_);
}

bool DurabilityRestoration::IsEnough() const {
    for (const auto& ore : rareOres_)
        if (ore.Storage().Value() < OreCost()) return false;
    return true;
}

// The ores must be spent before the durability rises, because that rise recomputes cycles_ and
// with it OreCost(). With 1500 missing and step 2, each ore pays 10 and 1200 is restored; the 300
// left then offer 0 cycles.
bool DurabilityRestoration::Restore() {
    if (cycles_ == 0 || !artifact_ || !IsEnough()) return false;
    // IsEnough() checked every ore above, so each spend succeeds.
    for (auto& ore : rareOres_) (void)ore.Storage().TrySpend(OreCost());
    // Restoring raises the durability, which recomputes the cycles for what is still missing.
    artifact_->Durability().Restore(static_cast<float>(RestoreAmount()));
    if (Saving::SavingGame* saver = Saving::SavingGame::Instance()) saver->Save(false);
    return true;
}

}  // namespace Game::Core::World::Artifacts
