#include "game/model/progression/artifacts/ArtifactStateCollection.h"

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "framework/common/Extension.h"
#include "framework/common/UniqueIdGenerator.h"
#include "framework/time/TimerTicker.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "engine/core/Resets.h"

namespace Game::Core::World::Artifacts {

namespace {

struct Durability {
    DoubleValue base{1.0};
    MultiplyBoosterGroup group;
    ArtifactStateCollection::MultipliedValue value{base, group};
};

std::unique_ptr<Durability>& DurabilitySlot() {
    static std::unique_ptr<Durability> durability;
    return durability;
}

// The single-precision 0.2 the chance was always computed with.
constexpr double TwoBonusBase = static_cast<double>(0.2f);

}  // namespace

ArtifactStateCollection::ArtifactStateCollection(const Game::Data::ArtifactStateCollectionData& stateData,
                                                 RareOres::RareOreStateCollection& rareOres)
    : twoBonusChanceBase_(TwoBonusBase), twoBonusChance_(twoBonusChanceBase_, twoBonusChanceGroup_) {
    std::set<int> oreIds;
    for (const auto& ore : rareOres) oreIds.insert(ore.Id());
    const Data::ArtifactConfigs configs = Data::ArtifactConfigs::Load(oreIds);

    bonusesConfig_ = configs.Bonuses;
    for (const auto& bonus : bonusesConfig_->Bonuses) bonusOrder_.push_back(&bonus);
    rarities_ = std::make_unique<Artifacts::ArtifactRarities>(configs.Rarities);

    std::set<int> takenIds;
    for (const auto& config : configs.Groups) {
        Game::Data::ArtifactStateGroupData saved;
        for (const auto& group : stateData.Content)
            if (group.Id == config->Id) {
                saved = group;
                break;
            }
        _items.Add(config->Id, std::make_unique<ArtifactStateGroup>(saved, config, configs.Bonuses, configs.Rarities,
                                                                    DurabilityBonus(), takenIds));
    }
    // A counter saved behind the artifacts (or a save from elsewhere) must not hand out a taken Id.
    if (!takenIds.empty() && *takenIds.rbegin() >= Pelm::UniqueIdGenerator::LastUniqueId())
        Pelm::UniqueIdGenerator::SetLastUniqueId(*takenIds.rbegin() + 1);

    artifactCrafting_ = std::make_unique<Artifacts::ArtifactCrafting>(stateData.ArtifactCrafting);
    crafting_ = std::make_unique<Artifacts::RareOreCraftingStateCollection>(stateData.RareOreCraftingStateCollection,
                                                                            configs.Crafting, rareOres);
    createdConnection_ = artifactCrafting_->Created().Subscribe(
        [this](Artifacts::ArtifactType type, double quality, double chance) { OnCreated(type, quality, chance); });
    if (auto* ticker = PelmLibrary::Tools::TimerTicker::Instance())
        tickConnection_ = ticker->TimeTick().Subscribe([this](float) { FreeRetired(); });
}

ArtifactStateCollection::~ArtifactStateCollection() = default;

ArtifactStateCollection::MultipliedValue& ArtifactStateCollection::DurabilityBonus() {
    auto& durability = DurabilitySlot();
    if (!durability) durability = std::make_unique<Durability>();
    return durability->value;
}

void ArtifactStateCollection::ResetForTests() { DurabilitySlot().reset(); }

ArtifactStateGroup* ArtifactStateCollection::GetGroup(Artifacts::ArtifactType type) const {
    for (const auto& entry : Pairs())
        if (entry.Item->ArtifactType() == type) return entry.Item.get();
    return nullptr;
}

ArtifactState* ArtifactStateCollection::TryCraft(ArtifactStateGroup& group) {
    if (group.CapacityTracker().IsFull()) return nullptr;
    if (!crafting_->TrySpendToCraft()) return nullptr;
    lastCrafted_ = nullptr;
    artifactCrafting_->StartCraft(group.ArtifactType(), crafting_->ArtifactQuality().Value(),
                                  crafting_->ChanceRepairability().Value());
    return std::exchange(lastCrafted_, nullptr);
}

const Data::ArtifactBonusData& ArtifactStateCollection::GetRandomBonus(int excludedId) {
    if (bonusOrder_.empty()) {
        static const Data::ArtifactBonusData none{};
        return none;
    }
    const Data::ArtifactBonusData* drawn = Pelm::Extension::GetRandom(bonusOrder_);
    if (drawn->Id != excludedId) return *drawn;
    Pelm::Extension::Shuffle(bonusOrder_);
    for (const Data::ArtifactBonusData* bonus : bonusOrder_)
        if (bonus->Id != excludedId) return *bonus;
    return *drawn;
}

void ArtifactStateCollection::OnCreated(Artifacts::ArtifactType type, double quality, double chanceRepairability) {
    ArtifactStateGroup* group = GetGroup(type);
    if (!group) return;
    const Data::ChanceOfRarityData row = rarities_->GetRandom(quality);
    const Data::ArtifactConfig& kind = group->GetRandomConfig(row.RareType);

    Game::Data::ArtifactStateData data;
    data.Id = Pelm::UniqueIdGenerator::GenerateUniqueId();
    data.ArtifactConfigId = kind.Id;
    data.ArtifactType = static_cast<int>(type);
    data.RareType = static_cast<int>(row.RareType);
    data.IsRepairability = chanceRepairability >= Engine::Random::Value();
    data.Durability.CurrenDurability = row.Durability;
    auto artifact = std::make_unique<ArtifactState>(data, kind, row.Durability);

    const Data::ArtifactBonusData& first = GetRandomBonus(-1);
    artifact->Bonuses().Add(first);
    if (twoBonusChance_.Value() >= Engine::Random::Value()) artifact->Bonuses().Add(GetRandomBonus(first.Id));

    ArtifactState* added = group->Add(std::move(artifact));
    if (!added) return;
    lastCrafted_ = added;
    crafted_.Raise(*added);
}

ArtifactState* ArtifactStateCollection::CreateSetArtifact(const Data::ExtendedArtifactConfig& config) {
    ArtifactStateGroup* group = GetGroup(config.ArtifactType);
    if (!group) return nullptr;
    const Data::ArtifactConfig& base = config.BaseArtifactConfig;
    const Data::ChanceOfRarityData& row = rarities_->Config().Get(base.RareStart);
    // The group's own kind of that Id, so a reload finds the very same kind.
    const Data::ArtifactConfig* kind = group->Config().Find(base.Id);
    if (!kind) kind = &base;

    Game::Data::ArtifactStateData data;
    data.Id = Pelm::UniqueIdGenerator::GenerateUniqueId();
    data.ArtifactConfigId = base.Id;
    data.ArtifactType = static_cast<int>(base.ArtifactType);
    data.RareType = static_cast<int>(row.RareType);
    data.IsRepairability = config.IsRepairability;
    data.Durability.CurrenDurability = row.Durability;
    auto artifact = std::make_unique<ArtifactState>(data, *kind, row.Durability);
    for (int id : config.BaseBonusIds) artifact->Bonuses().Add(bonusesConfig_->GetBonus(id));

    ArtifactState* added = group->Add(std::move(artifact));
    group->AddPlace();
    return added;
}

void ArtifactStateCollection::FreeRetired() {
    for (ArtifactStateGroup& group : *this) group.FreeRetired();
}

Game::Data::ArtifactStateCollectionData ArtifactStateCollection::GetStateData() const {
    Game::Data::ArtifactStateCollectionData data;
    data.ArtifactCrafting = artifactCrafting_->GetStateData();
    data.RareOreCraftingStateCollection = crafting_->GetStateData();
    data.Content.reserve(Count());
    for (const ArtifactStateGroup& group : *this) data.Content.push_back(group.GetStateData());
    return data;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Model, &ArtifactStateCollection::ResetForTests);
}  // namespace

}  // namespace Game::Core::World::Artifacts
