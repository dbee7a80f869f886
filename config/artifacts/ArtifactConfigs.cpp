/*
 * Loads the artifact data and the store's artifact sets, and refuses them unless their
 * cross-references hold. The groups, bonuses, rarity rows and crafting ores are read first and
 * checked together, because a group's kinds must suit the weighted rarities and each ore must name
 * a known rare ore. Only then are they sorted and handed over. Sets are loaded separately and
 * checked against the groups and bonuses. The first broken rule throws, so no partly checked data
 * is returned.
 */
#include "config/artifacts/ArtifactConfigs.h"

#include <algorithm>
#include <map>

#include "config/common/FolderChecks.h"

namespace Game::Core::World::Artifacts::Data {

namespace {

using ::Game::Config::NamedAsset;
using ::Game::Config::ThrowBrokenAsset;

// Tests the number because an enum based on int can hold any int, whatever its enumerators: 0
// (Null) and 7 fail, 1 to 6 pass.
bool IsOneOfTheSix(ArtifactType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= ArtifactTypeCount;
}
bool IsOneOfTheSix(RareType type) {
    const int value = static_cast<int>(type);
    return value >= 1 && value <= RareTypeCount;
}

// Builds the field name for an error, with a zero-based index: "ArtifactGroupConfig.Artifacts", 2
// and "Id" give "ArtifactGroupConfig.Artifacts[2].Id".
std::string Indexed(std::string_view field, std::size_t index, std::string_view member) {
    return std::string(field) + "[" + std::to_string(index) + "]." + std::string(member);
}

// The group folder also holds the single bonus and rarity assets: they are not groups.
std::vector<NamedAsset<ArtifactGroupConfig>> LoadGroupAssets() {
    std::vector<NamedAsset<ArtifactGroupConfig>> groups;
    for (std::string& path : Engine::Resources::AssetPathsIn(ArtifactGroupConfig::Path)) {
        if (path == ArtifactBonusesConfig::Path || path == ChanceOfRarityConfig::Path) continue;
        // The path is moved into the list only after Load has used it; a path for which Load
        // returns null adds no group.
        if (auto asset = Engine::Resources::Load<ArtifactGroupConfig>(path))
            groups.push_back({std::move(path), std::move(asset)});
    }
    return groups;
}

std::vector<std::shared_ptr<const ArtifactGroupConfig>> SortedGroups(
    const std::vector<NamedAsset<ArtifactGroupConfig>>& groups) {
    return ::Game::Config::SortedById(groups, [](const ArtifactGroupConfig& g) { return g.Id; });
}

void CheckGroups(const std::vector<NamedAsset<ArtifactGroupConfig>>& groups) {
    ::Game::Config::CheckUniqueIds(groups, "ArtifactGroupConfig.Id", [](const ArtifactGroupConfig& g) { return g.Id; });
    // Gathers the kinds seen across all groups, for the coverage test after the loop.
    std::set<ArtifactType> kinds;
    for (const auto& [path, group] : groups) {
        if (!IsOneOfTheSix(group->ArtifactType))
            ThrowBrokenAsset(path, "ArtifactGroupConfig.ArtifactType", "must be one of the six slot kinds");
        kinds.insert(group->ArtifactType);
        if (group->Capacity < 0) ThrowBrokenAsset(path, "ArtifactGroupConfig.Capacity", "cannot be negative");
        if (group->Artifacts.empty())
            ThrowBrokenAsset(path, "ArtifactGroupConfig.Artifacts", "a group needs at least one artifact kind");
        // Made anew for each group: kind Ids need to be unique only within their group, since Find
        // searches a single group.
        std::set<int> ids;
        for (std::size_t i = 0; i < group->Artifacts.size(); ++i) {
            const ArtifactConfig& kind = group->Artifacts[i];
            if (!ids.insert(kind.Id).second)
                ThrowBrokenAsset(path, Indexed("ArtifactGroupConfig.Artifacts", i, "Id"),
                                 "the Id " + std::to_string(kind.Id) + " is used twice");
            // The group's own kind has already passed the range test, so equality also keeps each
            // artifact kind within 1 to 6.
            if (kind.ArtifactType != group->ArtifactType)
                ThrowBrokenAsset(path, Indexed("ArtifactGroupConfig.Artifacts", i, "ArtifactType"),
                                 "differs from the group's kind");
        }
    }
    // Can only run once all groups have been seen. The error names the folder, as no single asset
    // is at fault for a missing kind.
    for (int kind = 1; kind <= ArtifactTypeCount; ++kind)
        if (!kinds.contains(static_cast<ArtifactType>(kind)))
            ThrowBrokenAsset(ArtifactGroupConfig::Path, "ArtifactGroupConfig.ArtifactType",
                             "no group has the kind " + std::to_string(kind));
}

void CheckBonuses(const ArtifactBonusesConfig& bonuses) {
    std::set<int> ids;
    // GetBonus stops at the first match, so a second entry with the same Id could never be
    // reached.
    for (std::size_t i = 0; i < bonuses.Bonuses.size(); ++i)
        if (!ids.insert(bonuses.Bonuses[i].Id).second)
            ThrowBrokenAsset(ArtifactBonusesConfig::Path, Indexed("ArtifactBonusesConfig.Bonuses", i, "Id"),
                             "the Id " + std::to_string(bonuses.Bonuses[i].Id) + " is used twice");
}

// Checks the rarity rows and returns the rarities that a craft can draw, which CheckCraftable then
// needs. Rows for all six rarities are not required.
std::vector<RareType> CheckRarities(const ChanceOfRarityConfig& rarities) {
    std::vector<RareType> weighted;
    for (std::size_t i = 0; i < rarities.Rarities.size(); ++i) {
        const ChanceOfRarityData& row = rarities.Rarities[i];
        if (!IsOneOfTheSix(row.RareType))
            ThrowBrokenAsset(ChanceOfRarityConfig::Path, Indexed("ChanceOfRarityConfig.Rarities", i, "RareType"),
                             "must be one of the six rarities");
        if (row.Weight < 0 || row.Durability < 0)
            ThrowBrokenAsset(ChanceOfRarityConfig::Path, Indexed("ChanceOfRarityConfig.Rarities", i, "Weight"),
                             "weight and durability cannot be negative");
        // A row of weight 0 is valid but is not returned, so no group has to be able to craft its
        // rarity.
        if (row.Weight > 0) weighted.push_back(row.RareType);
    }
    // An empty table fails here as well, since it yields no weighted row.
    if (weighted.empty())
        ThrowBrokenAsset(ChanceOfRarityConfig::Path, "ChanceOfRarityConfig.Rarities",
                         "crafting needs at least one row with a weight");
    return weighted;
}

// A craft draws a weighted rarity, then a craftable kind of the group that allows
// it, falling back to kind 1: the craft must never find neither.
void CheckCraftable(const std::vector<NamedAsset<ArtifactGroupConfig>>& groups, const std::vector<RareType>& weighted) {
    for (const auto& [path, group] : groups) {
        // A kind with the Id 1 serves as the fallback for any rarity, so such a group needs no
        // further test.
        if (group->Find(1)) continue;
        for (RareType rarity : weighted) {
            // Both ends of the range count. With craftable kinds for Common to Rare (1 to 3) and
            // Epic to Legendary (4 to 5), a weighted Mythical (6) is uncovered and throws. A kind
            // that is not craftable covers nothing, whatever its range.
            const bool covered = std::any_of(group->Artifacts.begin(), group->Artifacts.end(), [&](const auto& kind) {
                return kind.CanBeCrafted && kind.RareStart <= rarity && rarity <= kind.RareEnd;
            });
            if (!covered)
                ThrowBrokenAsset(path, "ArtifactGroupConfig.Artifacts",
                                 "no craftable kind allows the rarity " + std::to_string(static_cast<int>(rarity)) +
                                     " and there is no kind with the Id 1");
        }
    }
}

void CheckCrafting(const std::vector<NamedAsset<RareOreCraftingConfig>>& crafting, const std::set<int>& rareOreIds) {
    ::Game::Config::CheckUniqueIds(crafting, "RareOreCraftingConfig.Id",
                                   [](const RareOreCraftingConfig& c) { return c.Id; });
    // Stays false until the required ore turns up, so an empty crafting folder is refused after
    // the loop.
    bool repairability = false;
    for (const auto& [path, ore] : crafting) {
        if (!rareOreIds.contains(ore->RareOreId))
            ThrowBrokenAsset(path, "RareOreCraftingConfig.RareOreId",
                             "no rare ore has the Id " + std::to_string(ore->RareOreId));
        // Together the two tests keep the maximum from being negative too: 0 and 0 pass, 5 and 4
        // fail.
        if (ore->MinimumOreAmount < 0 || ore->MaximumOreAmount < ore->MinimumOreAmount)
            ThrowBrokenAsset(path, "RareOreCraftingConfig.MaximumOreAmount",
                             "needs 0 <= MinimumOreAmount <= MaximumOreAmount");
        repairability = repairability || ore->Id == RareOreCraftingConfig::RepairabilityId;
    }
    if (!repairability)
        ThrowBrokenAsset(RareOreCraftingConfig::Path, "RareOreCraftingConfig.Id",
                         "no crafting ore has the Id 3 (the repairability ore)");
}

}  // namespace

// The pointer refers into this group's own list, so it is valid only while the group lives and
// that list is unchanged.
const ArtifactConfig* ArtifactGroupConfig::Find(int id) const {
    for (const auto& kind : Artifacts)
        if (kind.Id == id) return &kind;
    return nullptr;
}

// The search ends at the first entry with the Id, even when its type is Null and the default is
// returned in its place. The reference belongs to this config and must not outlive it.
const ArtifactBonusData& ArtifactBonusesConfig::GetBonus(int id) const {
    for (const auto& bonus : Bonuses)
        if (bonus.Id == id) return bonus.BonusType == Game::BonusType::Null ? DefaultBonus : bonus;
    return DefaultBonus;
}

const ChanceOfRarityData& ChanceOfRarityConfig::Get(Artifacts::RareType rareType) const {
    // Static so that the returned reference stays valid after the call; a caller sees durability 0
    // and weight 0 for a rarity without a row.
    static const ChanceOfRarityData none{};
    for (const auto& row : Rarities)
        if (row.RareType == rareType) return row;
    return none;
}

void ArtifactConfigs::Check(const std::vector<NamedAsset<ArtifactGroupConfig>>& groups,
                            const ArtifactBonusesConfig& bonuses, const ChanceOfRarityConfig& rarities,
                            const std::vector<NamedAsset<RareOreCraftingConfig>>& crafting,
                            const std::set<int>& rareOreIds) {
    CheckGroups(groups);
    CheckBonuses(bonuses);
    // CheckRarities runs first, as the argument, so craftability is judged only against rows that
    // have passed their own check.
    CheckCraftable(groups, CheckRarities(rarities));
    CheckCrafting(crafting, rareOreIds);
}

// The ore Ids serve only the check and are not kept in the result.
ArtifactConfigs ArtifactConfigs::Load(const std::set<int>& rareOreIds) {
    const auto groups = LoadGroupAssets();
    auto bonuses = ::Game::Config::LoadRequired<ArtifactBonusesConfig>(ArtifactBonusesConfig::Path);
    auto rarities = ::Game::Config::LoadRequired<ChanceOfRarityConfig>(ChanceOfRarityConfig::Path);
    const auto crafting = ::Game::Config::LoadFolder<RareOreCraftingConfig>(RareOreCraftingConfig::Path);
    // Must come before the moves below, which leave the local bonuses and rarities pointers empty.
    Check(groups, *bonuses, *rarities, crafting, rareOreIds);
    ArtifactConfigs configs;
    configs.Groups = SortedGroups(groups);
    configs.Bonuses = std::move(bonuses);
    configs.Rarities = std::move(rarities);
    for (const auto& ore : crafting) configs.Crafting.push_back(ore.Asset);
    return configs;
}

void ArtifactSetConfig::Check(const std::vector<NamedAsset<ArtifactSetConfig>>& sets,
                              const std::vector<std::shared_ptr<const ArtifactGroupConfig>>& groups,
                              const ArtifactBonusesConfig& bonuses) {
    ::Game::Config::CheckUniqueIds(sets, "ArtifactSetConfig.Id", [](const ArtifactSetConfig& s) { return s.Id; });
    // Holds the Ids of the listed entries only: an artifact that names the Id of DefaultBonus
    // fails unless an entry has that Id too.
    std::set<int> bonusIds;
    for (const auto& bonus : bonuses.Bonuses) bonusIds.insert(bonus.Id);
    for (const auto& [path, set] : sets) {
        std::set<ArtifactType> kinds;
        for (std::size_t i = 0; i < set->Artifacts.size(); ++i) {
            const ExtendedArtifactConfig& artifact = set->Artifacts[i];
            if (artifact.BaseArtifactConfig.ArtifactType != artifact.ArtifactType)
                ThrowBrokenAsset(path, Indexed("ArtifactSetConfig.Artifacts", i, "ArtifactType"),
                                 "differs from the kind of its BaseArtifactConfig");
            // A saved artifact finds its kind again by Id in the group of its kind.
            const auto group = std::find_if(groups.begin(), groups.end(),
                                            [&](const auto& g) { return g->ArtifactType == artifact.ArtifactType; });
            if (group == groups.end() || !(*group)->Find(artifact.BaseArtifactConfig.Id))
                ThrowBrokenAsset(path, Indexed("ArtifactSetConfig.Artifacts", i, "BaseArtifactConfig.Id"),
                                 "is no artifact kind of the group of its kind");
            if (!IsOneOfTheSix(artifact.BaseArtifactConfig.RareStart))
                ThrowBrokenAsset(path, Indexed("ArtifactSetConfig.Artifacts", i, "BaseArtifactConfig.RareStart"),
                                 "must be one of the six rarities");
            // An artifact without bonus Ids passes.
            for (int id : artifact.BaseBonusIds)
                if (!bonusIds.contains(id))
                    ThrowBrokenAsset(path, Indexed("ArtifactSetConfig.Artifacts", i, "BaseBonusIds"),
                                     "no bonus has the Id " + std::to_string(id));
            kinds.insert(artifact.ArtifactType);
        }
        // Each kind must occur at least once, but may repeat: seven artifacts with two rings pass
        // if the other five kinds are there.
        for (int kind = 1; kind <= ArtifactTypeCount; ++kind)
            if (!kinds.contains(static_cast<ArtifactType>(kind)))
                ThrowBrokenAsset(path, "ArtifactSetConfig.Artifacts",
                                 "no artifact of the kind " + std::to_string(kind));
    }
}

std::vector<std::shared_ptr<const ArtifactSetConfig>> ArtifactSetConfig::LoadAll(std::string_view folder) {
    const auto sets = ::Game::Config::LoadFolder<ArtifactSetConfig>(folder);
    // The groups and bonuses are loaded for this check alone; nothing of them goes into the
    // returned sets.
    Check(sets, SortedGroups(LoadGroupAssets()),
          *::Game::Config::LoadRequired<ArtifactBonusesConfig>(ArtifactBonusesConfig::Path));
    std::vector<std::shared_ptr<const ArtifactSetConfig>> sorted;
    for (const auto& set : sets) sorted.push_back(set.Asset);
    // Stable, so sets that share an OrderId keep the order in which the folder was loaded:
    // OrderIds 2, 1, 1 come out as the second, third and first set.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->OrderId < b->OrderId; });
    return sorted;
}

}  // namespace Game::Core::World::Artifacts::Data
