// The kinds of yield that global bonuses raise; stored and compared as int.
#pragma once

namespace Game {

// Null, not NULL: NULL is a macro in C++.
enum class BonusType : int {
    Null = 0,
    Gems = 1,
    Gold = 2,
    Research = 3,
    MerchantExperience = 4,
    ProductKnowledge = 5,
    Prestige = 6,
    Influence = 7,
    MasterExperience = 8,
    ArtifactQuality = 9,
    RareOreDropChance = 10,
    ArtifactTwoBonusChance = 11,
    ArtifactDurability = 12,
    MerchantProfit = 13,
    MasterProfit = 14,
    ProductionVolume = 15,
    OfflineEarningsTime = 16,
};

inline constexpr int BonusTypeCount = 17;

}  // namespace Game
