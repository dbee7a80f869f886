// The artifacts of one slot kind, with their places and the equipped one. An
// artifact destroyed while its own events are being raised leaves the group at
// once; the object itself is freed only by FreeRetired, after those raises.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "framework/common/Event.h"
#include "framework/values/capacity/IntCapacityTracker.h"
#include "game/model/saving/ArtifactStateCollectionData.h"
#include "game/model/state/ItemCollection.h"
#include "game/model/progression/artifacts/ActiveArtifact.h"
#include "game/model/progression/artifacts/ArtifactState.h"

namespace Game::Core::World::Artifacts {

class ArtifactStateGroup : public ItemCollection<ArtifactState> {
public:
    // Builds the saved artifacts in order. An artifact Id already in takenIds
    // (another artifact has it) is logged and skipped; the Ids built are added.
    ArtifactStateGroup(const Game::Data::ArtifactStateGroupData& data,
                       std::shared_ptr<const Data::ArtifactGroupConfig> config,
                       std::shared_ptr<const Data::ArtifactBonusesConfig> bonusesConfig,
                       std::shared_ptr<const Data::ChanceOfRarityConfig> rarities,
                       const Pelm::Common::Values::IValue<double>& durabilityValue, std::set<int>& takenIds);
    ~ArtifactStateGroup() override;

    Pelm::Event<ArtifactStateGroup&, ArtifactState*>& ActiveArtifactChanged() { return activeArtifactChanged_; }
    Pelm::Event<ArtifactState&>& Added() { return added_; }
    Pelm::Event<ArtifactState&>& Removed() { return removed_; }
    int Id() const { return config_->Id; }
    const Data::ArtifactGroupConfig& Config() const { return *config_; }
    const Data::ArtifactBonusesConfig& BonusesConfig() const { return *bonusesConfig_; }
    const Data::ChanceOfRarityConfig& Rarities() const { return *rarities_; }
    Artifacts::ArtifactType ArtifactType() const { return config_->ArtifactType; }
    // Value: the artifacts; maximum: Capacity + the places bought sets added.
    Pelm::Common::Capacity::IntCapacityTracker& CapacityTracker() { return capacityTracker_; }
    const Pelm::Common::Capacity::IntCapacityTracker& CapacityTracker() const { return capacityTracker_; }
    Artifacts::ActiveArtifact& ActiveArtifact() { return activeArtifact_; }

    void SetActiveArtifact(ArtifactState& artifact) { activeArtifact_.Set(artifact); }
    // Highest rarity first; equal rarities in the group's order.
    std::vector<ArtifactState*> GetSortedArtifacts() const;
    // Another kind's artifact is refused (nullptr). No capacity check: callers test IsFull or add a place.
    ArtifactState* Add(std::unique_ptr<ArtifactState> artifact);
    void AddPlace();
    // The kind a craft of that rarity gets: the group's own copy of its kinds is
    // shuffled (and stays so), then the first craftable one allowing the rarity,
    // else kind Id 1 (the data checks make sure there is one of the two).
    const Data::ArtifactConfig& GetRandomConfig(RareType rareType);

    // Frees the artifacts destroyed since the last call.
    void FreeRetired() { retired_.clear(); }

    Game::Data::ArtifactStateGroupData GetStateData() const;

private:
    void Subscribe(ArtifactState& artifact);
    void OnDestroyed(ArtifactState& artifact);

    Pelm::EventSource<ArtifactStateGroup&, ArtifactState*> activeArtifactChanged_;
    Pelm::EventSource<ArtifactState&> added_;
    Pelm::EventSource<ArtifactState&> removed_;
    std::shared_ptr<const Data::ArtifactGroupConfig> config_;
    std::shared_ptr<const Data::ArtifactBonusesConfig> bonusesConfig_;
    std::shared_ptr<const Data::ChanceOfRarityConfig> rarities_;
    Pelm::Common::Capacity::IntCapacityTracker capacityTracker_;
    int bonusPlacesCount_;
    std::vector<const Data::ArtifactConfig*> craftOrder_;  // shuffled by crafts
    std::vector<std::unique_ptr<ArtifactState>> retired_;
    std::vector<std::pair<int, Pelm::ScopedConnection>> destroyedConnections_;  // by artifact Id
    // Declared last: it goes first, taking the equipped bonuses out while the artifacts still exist.
    Artifacts::ActiveArtifact activeArtifact_;
    Pelm::ScopedConnection activeConnection_;
};

}  // namespace Game::Core::World::Artifacts
