/*
 * Models one artifact whose durability decides whether it is broken and whether its bonuses are
 * active. A durability change runs through SetIsBroken, which raises BrokenStateChanged on a real
 * change; the artifact's own handler then switches the bonuses and, for one that can't be
 * repaired, calls Destroy. Destroyed tells the holder to let go of it.
 */
#include "game/model/progression/artifacts/ArtifactState.h"

#include <algorithm>

namespace Game::Core::World::Artifacts {

ArtifactDurability::ArtifactDurability(double value, double maximumValue)
    : value_(std::max(value, 0.0)), maximumValue_(maximumValue) {}

// The floor at 0 makes the exact comparison with 0 in ArtifactState reliable. The event is raised
// on each call, even when the value stays the same.
void ArtifactDurability::SetValue(double value) {
    value_ = std::max(value, 0.0);
    valueChanged_.Raise(value_);
}

// With 30 of 100 left, 70 is missing; a value above the maximum gives 0, not a negative amount.
double ArtifactDurability::GetNotEnough() const { return std::max(0.0, maximumValue_ - value_); }

// The bonus grows with the rarity number: 1.5 per rarity at rarity 3 gives 4.5.
ArtifactBonus::ArtifactBonus(const Data::ArtifactBonusData& entry, int rareType)
    : Bonus(entry.BonusType, entry.BonusPerRare * rareType), bonusData_(entry) {}

void ArtifactBonuses::Add(const Data::ArtifactBonusData& entry) {
    auto bonus = std::make_unique<ArtifactBonus>(entry, rareType_);
    // A bonus added later takes on the current state, so one added to a broken artifact starts
    // inactive.
    bonus->SetActive(isActive_);
    bonuses_.push_back(std::move(bonus));
}

void ArtifactBonuses::SetActive(bool isActive) {
    isActive_ = isActive;
    for (auto& bonus : bonuses_) bonus->SetActive(isActive);
}

ArtifactBonus* ArtifactBonuses::GetBonusByIndex(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return bonuses_[static_cast<std::size_t>(index)].get();
}

ArtifactState::ArtifactState(const Game::Data::ArtifactStateData& data, const Data::ArtifactConfig& config,
                             double maximumDurability)
    : canBeDestroyed_(config.CanBeDestroyed),
      id_(data.Id),
      config_(config),
      artifactType_(static_cast<Artifacts::ArtifactType>(data.ArtifactType)),
      rareType_(static_cast<Artifacts::RareType>(data.RareType)),
      isRepairability_(data.IsRepairability),
      durability_(data.Durability.CurrenDurability, maximumDurability),
      bonuses_(data.RareType) {
    // Set directly and before subscribing, so an artifact saved at durability 0 loads as broken
    // without raising an event or being destroyed.
    isBroken_ = durability_.Value() == 0;
    bonuses_.SetActive(!isBroken_);
    durabilityConnection_ = durability_.ValueChanged().Subscribe([this](double value) { SetIsBroken(value == 0); });
    // The first handler of the event: bonuses off (and destruction) come before anyone else hears it.
    brokenConnection_ =
        brokenStateChanged_.Subscribe([this](ArtifactState&, bool isBroken) { OnBrokenStateChanged(isBroken); });
}

void ArtifactState::SetIsBroken(bool isBroken) {
    if (isBroken_ == isBroken) return;
    isBroken_ = isBroken;
    brokenStateChanged_.Raise(*this, isBroken_);
}

void ArtifactState::OnBrokenStateChanged(bool isBroken) {
    bonuses_.SetActive(!isBroken);
    if (isBroken && !isRepairability_) Destroy();
}

void ArtifactState::Destroy() {
    // An artifact that can't be destroyed stays, broken and with its bonuses off.
    if (!canBeDestroyed_) return;
    // Disconnecting first means later durability changes no longer alter the broken state of a
    // destroyed artifact.
    durabilityConnection_.Disconnect();
    brokenConnection_.Disconnect();
    destroyed_.Raise(*this);
}

Game::Data::ArtifactStateData ArtifactState::GetStateData() const {
    Game::Data::ArtifactStateData data;
    data.Id = id_;
    data.ArtifactConfigId = config_.Id;
    data.ArtifactType = static_cast<int>(artifactType_);
    data.RareType = static_cast<int>(rareType_);
    data.IsRepairability = isRepairability_;
    data.Durability.CurrenDurability = durability_.Value();
    for (const auto& bonus : bonuses_) data.BonusIds.push_back(bonus->BonusData().Id);
    return data;
}

}  // namespace Game::Core::World::Artifacts
