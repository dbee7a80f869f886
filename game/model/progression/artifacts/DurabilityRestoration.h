// Restoring an artifact's durability with rare ores: cycles of 600 durability
// for 5 units of each ore. The cycles offered are recomputed after every
// restore and every durability change: never more than the selected step nor
// than whole cycles of what is missing, and none for an unrepairable artifact.
#pragma once

#include "framework/common/Event.h"

namespace Game::Core::World::RareOres {
class RareOreStateCollection;
}

namespace Game::Core::World::Artifacts {

class ArtifactState;

class DurabilityRestoration {
public:
    static constexpr int DurabilityPerCycle = 600;
    static constexpr int OrePerCycle = 5;

    explicit DurabilityRestoration(RareOres::RareOreStateCollection& rareOres);
    DurabilityRestoration(const DurabilityRestoration&) = delete;
    DurabilityRestoration& operator=(const DurabilityRestoration&) = delete;

    // Raised whenever the cycles offered are recomputed.
    Pelm::Event<int>& CyclesChanged() { return cyclesChanged_; }
    // nullptr: none. A destroyed artifact is let go of.
    void SetArtifact(ArtifactState* artifact);
    // The step selector's value (1 at the least).
    void SetStep(int step);
    int Cycles() const { return cycles_; }
    int RestoreAmount() const { return cycles_ * DurabilityPerCycle; }
    int OreCost() const { return cycles_ * OrePerCycle; }
    // Every ore's stock covers the cost.
    bool IsEnough() const;

    // Spends the cost of every ore and restores, or does nothing when no cycle
    // is offered or an ore is short. Asks for a save.
    bool Restore();

private:
    void Recompute();

    Pelm::EventSource<int> cyclesChanged_;
    RareOres::RareOreStateCollection& rareOres_;
    ArtifactState* artifact_ = nullptr;
    int step_ = 1;
    int cycles_ = 0;
    Pelm::ScopedConnection durabilityConnection_;
    Pelm::ScopedConnection destroyedConnection_;
};

}  // namespace Game::Core::World::Artifacts
