/*
 * Loads a group's artifacts from the save, then keeps the artifact count, the equipped artifact
 * and the listeners in step as artifacts come and go. Both loaded and added artifacts pass through
 * Subscribe, so destroying one leads to OnDestroyed, which takes it out of the item list and parks
 * it in retired_. Equipping and destruction ask for a save here; Add and AddPlace do not, so that
 * is left to their callers.
 */
#include "game/model/progression/artifacts/ArtifactStateGroup.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "framework/common/Extension.h"
#include "game/model/saving/SavingGame.h"

namespace Game::Core::World::Artifacts {

namespace {

// Does nothing while no SavingGame instance exists.
void RequestSave() {
    if (Saving::SavingGame* saver = Saving::SavingGame::Instance()) saver->Save(false);
}

}  // namespace

ArtifactStateGroup::ArtifactStateGroup(const Game::Data::ArtifactStateGroupData& data,
                                       std::shared_ptr<const Data::ArtifactGroupConfig> config,
                                       std::shared_ptr<const Data::ArtifactBonusesConfig> bonusesConfig,
                                       std::shared_ptr<const Data::ChanceOfRarityConfig> rarities,
                                       const Pelm::Common::Values::IValue<double>& durabilityValue,
                                       std::set<int>& takenIds)
    : config_(std::move(config)),
      bonusesConfig_(std::move(bonusesConfig)),
      rarities_(std::move(rarities)),
      capacityTracker_(0, config_->Capacity),
      bonusPlacesCount_(data.BonusPlacesCount),
      activeArtifact_(durabilityValue) {
    capacityTracker_.AddMaxValue(bonusPlacesCount_);
    // The pointers refer into config_->Artifacts, which the shared config_ keeps alive as long as
    // the group. Shuffling them leaves the shared config untouched.
    for (const auto& kind : config_->Artifacts) craftOrder_.push_back(&kind);

    for (const auto& saved : data.Content) {
        // takenIds is passed in by reference, so an Id taken by a group built earlier with the
        // same set is refused here as well. The check comes before the artifact is built, so a
        // refused entry has no effect beyond the log.
        if (!takenIds.insert(saved.Id).second) {
            Engine::Debug::LogError("Artifacts: a second artifact with the Id " + std::to_string(saved.Id) +
                                    " in group " + std::to_string(Id()) + " is dropped; the first one stays");
            continue;
        }
        const Data::ArtifactConfig* kind = config_->Find(saved.ArtifactConfigId);
        // An unknown kind Id falls back to the group's first kind instead of losing the artifact;
        // this needs at least one kind in the config.
        if (!kind) kind = &config_->Artifacts.front();
        const auto& row = rarities_->Get(static_cast<RareType>(saved.RareType));
        auto artifact = std::make_unique<ArtifactState>(saved, *kind, row.Durability);
        for (int bonusId : saved.BonusIds) artifact->Bonuses().Add(bonusesConfig_->GetBonus(bonusId));
        ArtifactState& stored = _items.Add(saved.Id, std::move(artifact));
        Subscribe(stored);
    }
    // 0 stands for nothing equipped. An Id that is not in the group, for instance of an entry
    // dropped above, also leaves nothing equipped.
    if (data.ActiveArtifactId != 0)
        if (ArtifactState* active = GetItem(data.ActiveArtifactId)) activeArtifact_.Set(*active);
    capacityTracker_.SetValue(static_cast<int>(Count()));
    // Heard from here on: equipping what the save names asks for no save.
    activeConnection_ = activeArtifact_.ValueChanged().Subscribe([this](ArtifactState* artifact) {
        activeArtifactChanged_.Raise(*this, artifact);
        RequestSave();
    });
}

ArtifactStateGroup::~ArtifactStateGroup() = default;

void ArtifactStateGroup::Subscribe(ArtifactState& artifact) {
    destroyedConnections_.emplace_back(artifact.Id(),
                                       artifact.Destroyed().Subscribe([this](ArtifactState& a) { OnDestroyed(a); }));
}

void ArtifactStateGroup::OnDestroyed(ArtifactState& artifact) {
    const int id = artifact.Id();
    std::erase_if(destroyedConnections_, [id](const auto& entry) { return entry.first == id; });
    // When the group no longer holds the Id, nothing is retired, raised or saved.
    std::unique_ptr<ArtifactState> removed = _items.Remove(id);
    if (!removed) return;
    // The artifact may be in the middle of raising its own events: keep it alive until FreeRetired.
    retired_.push_back(std::move(removed));
    capacityTracker_.SetValue(static_cast<int>(Count()));
    // Listeners already see the group and its count without the artifact, while the reference
    // stays valid because retired_ owns the object.
    removed_.Raise(artifact);
    RequestSave();
}

std::vector<ArtifactState*> ArtifactStateGroup::GetSortedArtifacts() const {
    std::vector<ArtifactState*> sorted;
    sorted.reserve(Count());
    for (const auto& entry : Pairs()) sorted.push_back(entry.Item.get());
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ArtifactState* a, const ArtifactState* b) { return a->RareType() > b->RareType(); });
    return sorted;
}

ArtifactState* ArtifactStateGroup::Add(std::unique_ptr<ArtifactState> artifact) {
    if (!artifact || artifact->ArtifactType() != ArtifactType()) return nullptr;
    // Read before the call below: argument evaluation order is unspecified, so the Id must not be
    // fetched in the same call that moves the pointer.
    const int id = artifact->Id();
    ArtifactState& stored = _items.Add(id, std::move(artifact));
    Subscribe(stored);
    capacityTracker_.AddValue(1);
    added_.Raise(stored);
    return &stored;
}

// The count is saved as BonusPlacesCount, and the constructor adds it to the configured Capacity
// again: with a Capacity of 10 and 2 added places the maximum is 12 after a load too.
void ArtifactStateGroup::AddPlace() {
    ++bonusPlacesCount_;
    capacityTracker_.AddMaxValue(1);
}

const Data::ArtifactConfig& ArtifactStateGroup::GetRandomConfig(RareType rareType) {
    Pelm::Extension::Shuffle(craftOrder_);
    // Both ends of the rarity range are included: a craftable kind with RareStart 2 and RareEnd 4
    // fits rarity 4 but not 5.
    for (const Data::ArtifactConfig* kind : craftOrder_)
        if (kind->CanBeCrafted && kind->RareStart <= rareType && rareType <= kind->RareEnd) return *kind;
    return *config_->Find(1);
}

Game::Data::ArtifactStateGroupData ArtifactStateGroup::GetStateData() const {
    Game::Data::ArtifactStateGroupData data;
    data.Id = Id();
    data.ArtifactType = static_cast<int>(ArtifactType());
    data.ActiveArtifactId = activeArtifact_.Value() ? activeArtifact_.Value()->Id() : 0;
    data.BonusPlacesCount = bonusPlacesCount_;
    data.Content.reserve(Count());
    for (const ArtifactState& artifact : *this) data.Content.push_back(artifact.GetStateData());
    return data;
}

}  // namespace Game::Core::World::Artifacts
