/*
 * Decides which reward types count as plain amounts and turns a different one into a broken-asset
 * error.
 */
#include "config/common/PlainAmountReward.h"

#include <string>

#include "config/common/ConfigAssets.h"

namespace Game::Config {

bool IsPlainAmountReward(RewardType type) {
    return type == RewardType::Gold || type == RewardType::ResearchPoints || type == RewardType::Gems ||
           type == RewardType::RoyalCourtManagers;
}

void CheckPlainAmountReward(std::string_view path, std::string_view field, std::string_view payer,
                            RewardType type) {
    // The text below lists the accepted types by hand, so a type added to IsPlainAmountReward must
    // be added there too.
    if (!IsPlainAmountReward(type))
        ThrowBrokenAsset(path, field,
                         std::string(payer) + " pays only Gold, ResearchPoints, Gems or RoyalCourtManagers, not " +
                             std::to_string(static_cast<int>(type)));
}

}  // namespace Game::Config
