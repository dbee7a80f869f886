// The kinds of reward a reward line grants; stored and compared as int.
#pragma once

namespace Game {

// Null, not NULL: NULL is a macro in C++.
enum class RewardType : int {
    Null = 0,
    Gold = 1,
    ResearchPoints = 2,
    Gems = 3,
    Prestige = 4,
    GoldInspiration = 5,
    ResearchInspiration = 6,
    MerchantExperienceInspiration = 7,
    ProductKnowledgeInspiration = 8,
    PrestigeInspiration = 9,
    InfluenceInspiration = 10,
    MasterExperienceInspiration = 11,
    MerchantProfitInspiration = 12,
    MasterProfitInspiration = 13,
    BasePriceMultiplier = 14,
    ResearchMultiplier = 15,
    DisabledAds = 16,
    Managers = 17,
    RoyalCourtManagers = 18,
};

inline constexpr bool IsInspirationReward(RewardType type) {
    return type >= RewardType::GoldInspiration && type <= RewardType::MasterProfitInspiration;
}

}  // namespace Game
