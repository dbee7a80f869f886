// One artifact: its kind, rarity, repairability, durability and bonuses. At
// durability exactly 0 it is broken and its bonuses stop counting; broken and
// unrepairable, it destroys itself when its kind allows destruction.
#pragma once

#include <memory>
#include <vector>

#include "config/artifacts/ArtifactConfigs.h"
#include "framework/common/Event.h"
#include "framework/values/IValue.h"
#include "game/model/saving/ArtifactStateCollectionData.h"
#include "game/model/state/bonuses/Bonus.h"

namespace Game::Core::World::Artifacts {

// Durability: never below 0, no upper limit (a save above the maximum stays).
class ArtifactDurability : public virtual Pelm::Common::Values::IValue<double> {
public:
    ArtifactDurability(double value, double maximumValue);
    ArtifactDurability(const ArtifactDurability&) = delete;
    ArtifactDurability& operator=(const ArtifactDurability&) = delete;

    // Raised on every assignment, also when the value did not move.
    Pelm::Event<double>& ValueChanged() override { return valueChanged_; }
    double Value() const override { return value_; }
    double MaximumValue() const { return maximumValue_; }

    // Below 0 becomes 0.
    void SetValue(double value);
    void Restore(float amount) { SetValue(value_ + amount); }
    double GetPercent() const { return value_ / maximumValue_; }
    // What is missing up to the maximum, never below 0.
    double GetNotEnough() const;

private:
    Pelm::EventSource<double> valueChanged_;
    double value_;
    double maximumValue_;
};

// A bonus entry at a rarity: BonusPerRare x the rarity number, inactive until its list switches it on.
class ArtifactBonus : public Bonuses::Bonus {
public:
    ArtifactBonus(const Data::ArtifactBonusData& entry, int rareType);

    const Data::ArtifactBonusData& BonusData() const { return bonusData_; }

private:
    Data::ArtifactBonusData bonusData_;
};

class ArtifactBonuses {
public:
    explicit ArtifactBonuses(int rareType) : rareType_(rareType) {}
    ArtifactBonuses(const ArtifactBonuses&) = delete;
    ArtifactBonuses& operator=(const ArtifactBonuses&) = delete;

    // Appends the entry at the list's rarity, active as the list is.
    void Add(const Data::ArtifactBonusData& entry);
    void SetActive(bool isActive);
    bool IsActive() const { return isActive_; }
    int Count() const { return static_cast<int>(bonuses_.size()); }
    // nullptr when index is out of range.
    ArtifactBonus* GetBonusByIndex(int index) const;

    auto begin() const { return bonuses_.begin(); }
    auto end() const { return bonuses_.end(); }

private:
    std::vector<std::unique_ptr<ArtifactBonus>> bonuses_;
    int rareType_;
    bool isActive_ = false;
};

class ArtifactState {
public:
    // config: the artifact's kind; maximumDurability: its rarity row's Durability.
    ArtifactState(const Game::Data::ArtifactStateData& data, const Data::ArtifactConfig& config,
                  double maximumDurability);
    ArtifactState(const ArtifactState&) = delete;
    ArtifactState& operator=(const ArtifactState&) = delete;

    Pelm::Event<ArtifactState&>& Destroyed() { return destroyed_; }
    // Durability reached exactly 0 (true) or left it (false).
    Pelm::Event<ArtifactState&, bool>& BrokenStateChanged() { return brokenStateChanged_; }
    bool CanBeDestroyed() const { return canBeDestroyed_; }
    bool IsBroken() const { return isBroken_; }
    int Id() const { return id_; }
    const Data::ArtifactConfig& Config() const { return config_; }
    Artifacts::ArtifactType ArtifactType() const { return artifactType_; }
    Artifacts::RareType RareType() const { return rareType_; }
    bool IsRepairability() const { return isRepairability_; }
    ArtifactDurability& Durability() { return durability_; }
    const ArtifactDurability& Durability() const { return durability_; }
    ArtifactBonuses& Bonuses() { return bonuses_; }
    const ArtifactBonuses& Bonuses() const { return bonuses_; }

    // Only a destroyable artifact: drops its own handlers, then raises Destroyed.
    void Destroy();

    Game::Data::ArtifactStateData GetStateData() const;

private:
    void SetIsBroken(bool isBroken);
    void OnBrokenStateChanged(bool isBroken);

    Pelm::EventSource<ArtifactState&> destroyed_;
    Pelm::EventSource<ArtifactState&, bool> brokenStateChanged_;
    bool canBeDestroyed_;
    bool isBroken_ = false;
    int id_;
    const Data::ArtifactConfig& config_;
    Artifacts::ArtifactType artifactType_;
    Artifacts::RareType rareType_;
    bool isRepairability_;
    ArtifactDurability durability_;
    ArtifactBonuses bonuses_;
    Pelm::ScopedConnection durabilityConnection_;
    Pelm::ScopedConnection brokenConnection_;
};

}  // namespace Game::Core::World::Artifacts
