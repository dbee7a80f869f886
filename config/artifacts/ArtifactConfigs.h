// The artifact data: slot kinds and rarities, the groups with their artifact
// kinds, the bonus entries, the rarity rows with their crafting weights, the
// crafting ores and the store's artifact sets.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "config/bonuses/BonusType.h"
#include "config/common/ConfigAssets.h"
#include "engine/data/Record.h"

namespace Game::Core::World::Artifacts {

// Null, not NULL: NULL is a macro in C++.
enum class ArtifactType : int { Null = 0, Enlightenment = 1, Weapon = 2, Shield = 3, Ring = 4, Armor = 5, Necklace = 6 };
enum class RareType : int { Null = 0, Common = 1, Uncommon = 2, Rare = 3, Epic = 4, Legendary = 5, Mythical = 6 };

inline constexpr int ArtifactTypeCount = 6;  // the kinds after Null
inline constexpr int RareTypeCount = 6;

}  // namespace Game::Core::World::Artifacts

namespace Game::Core::World::Artifacts::Data {

struct ArtifactConfig {
    int Id = 0;
    std::string Name;  // text key
    std::string Icon;  // sprite name
    Artifacts::ArtifactType ArtifactType = Artifacts::ArtifactType::Null;
    RareType RareStart = RareType::Null;  // lowest crafted rarity; the rarity of a set artifact built on it
    RareType RareEnd = RareType::Null;    // highest crafted rarity
    bool CanBeCrafted = false;
    bool CanBeDestroyed = false;
};
ISLE_RECORD(ArtifactConfig, Id, Name, Icon, ArtifactType, RareStart, RareEnd, CanBeCrafted, CanBeDestroyed);

struct ArtifactGroupConfig {
    static constexpr std::string_view Path = "Game/Artifacts/";

    int Id = 0;
    std::string Name;  // text key
    std::string Icon;  // sprite name
    Artifacts::ArtifactType ArtifactType = Artifacts::ArtifactType::Null;
    int Capacity = 0;  // places before any bought set adds its own
    std::vector<ArtifactConfig> Artifacts;

    // The kind with that Id, or nullptr.
    const ArtifactConfig* Find(int id) const;
};
ISLE_RECORD(ArtifactGroupConfig, Id, Name, Icon, ArtifactType, Capacity, Artifacts);

struct ArtifactBonusData {
    int Id = 0;
    std::string Description;  // text key
    Game::BonusType BonusType = Game::BonusType::Null;
    double BonusPerRare = 0;  // per rarity step: Common 1 ... Mythical 6
};
ISLE_RECORD(ArtifactBonusData, Id, Description, BonusType, BonusPerRare);

struct ArtifactBonusesConfig {
    static constexpr std::string_view Path = "Game/Artifacts/ArtifactBonuses";

    ArtifactBonusData DefaultBonus;
    std::vector<ArtifactBonusData> Bonuses;

    // The first entry with the Id; DefaultBonus when there is none or it raises nothing.
    const ArtifactBonusData& GetBonus(int id) const;
};
ISLE_RECORD(ArtifactBonusesConfig, DefaultBonus, Bonuses);

struct ChanceOfRarityData {
    Artifacts::RareType RareType = Artifacts::RareType::Null;
    int Durability = 0;  // maximum durability of an artifact of this rarity
    int Weight = 0;      // weight in the crafting roll; 0 leaves the row out
    std::string Icon;         // sprite name
    std::string Description;  // text key of the rarity's name
};
ISLE_RECORD(ChanceOfRarityData, RareType, Durability, Weight, Icon, Description);

struct ChanceOfRarityConfig {
    static constexpr std::string_view Path = "Game/Artifacts/ArtifactRarities";

    std::vector<ChanceOfRarityData> Rarities;  // the rarest last: quality favours the last rows

    // The first row of the rarity, or the all-zero row.
    const ChanceOfRarityData& Get(Artifacts::RareType rareType) const;
};
ISLE_RECORD(ChanceOfRarityConfig, Rarities);

struct RareOreCraftingConfig {
    static constexpr std::string_view Path = "Game/Artifacts/RareOreCrafting/";
    // The ore whose units above the minimum make the chance of a repairable artifact.
    static constexpr int RepairabilityId = 3;

    int Id = 0;
    int RareOreId = 0;
    int MinimumOreAmount = 0;
    int MaximumOreAmount = 0;
    double BonusPerOneOre = 0;  // per unit above the minimum
};
ISLE_RECORD(RareOreCraftingConfig, Id, RareOreId, MinimumOreAmount, MaximumOreAmount, BonusPerOneOre);

// Everything the artifact model is built from, checked together.
struct ArtifactConfigs {
    std::vector<std::shared_ptr<const ArtifactGroupConfig>> Groups;  // by Id
    std::shared_ptr<const ArtifactBonusesConfig> Bonuses;
    std::shared_ptr<const ChanceOfRarityConfig> Rarities;
    std::vector<std::shared_ptr<const RareOreCraftingConfig>> Crafting;  // in file-name order

    // Throws Engine::AssetError naming the asset and the field (see Check).
    static ArtifactConfigs Load(const std::set<int>& rareOreIds);
    // Group Ids once, every group of one of the six kinds and each kind with a
    // group, kind Ids once in a group and of the group's kind; bonus Ids once;
    // rarity rows of the six rarities, one of them weighted; every craftable
    // group able to craft each weighted rarity, or holding kind Id 1; crafting
    // Ids once, each naming an ore, minimum not above maximum, one of them Id 3.
    static void Check(const std::vector<::Game::Config::NamedAsset<ArtifactGroupConfig>>& groups,
                      const ArtifactBonusesConfig& bonuses, const ChanceOfRarityConfig& rarities,
                      const std::vector<::Game::Config::NamedAsset<RareOreCraftingConfig>>& crafting,
                      const std::set<int>& rareOreIds);
};

struct ExtendedArtifactConfig {
    int Id = 0;
    Artifacts::ArtifactType ArtifactType = Artifacts::ArtifactType::Null;  // the group that receives it
    ArtifactConfig BaseArtifactConfig;
    bool IsRepairability = false;
    std::vector<int> BaseBonusIds;  // the bonuses, in order
};
ISLE_RECORD(ExtendedArtifactConfig, Id, ArtifactType, BaseArtifactConfig, IsRepairability, BaseBonusIds);

struct ArtifactSetConfig {
    static constexpr std::string_view Path = "Purchasing/ArtifactSets/";

    int Id = 0;
    int OrderId = 0;
    std::string ProductId;  // store product id
    std::string Name;       // text key
    Artifacts::RareType RareType = Artifacts::RareType::Null;  // shown by the store
    std::string RarityDescription;                              // text key
    bool IsRepairability = false;                               // shown by the store
    std::vector<ExtendedArtifactConfig> Artifacts;

    // Every set of the folder, by OrderId, checked against the artifact data.
    static std::vector<std::shared_ptr<const ArtifactSetConfig>> LoadAll(std::string_view folder = Path);
    // Set Ids once; each set's artifacts cover the six kinds, each of its base's
    // kind, the base a kind of that group, every bonus Id a bonus entry.
    static void Check(const std::vector<::Game::Config::NamedAsset<ArtifactSetConfig>>& sets,
                      const std::vector<std::shared_ptr<const ArtifactGroupConfig>>& groups,
                      const ArtifactBonusesConfig& bonuses);
};
ISLE_RECORD(ArtifactSetConfig, Id, OrderId, ProductId, Name, RareType, RarityDescription, IsRepairability, Artifacts);

}  // namespace Game::Core::World::Artifacts::Data
