/*
 * Sends each reward line to one of two callbacks by its ParamValue, so the caller alone decides
 * how a row is built.
 */
#include "game/ui/store/confirm/RewardRows.h"

#include "engine/core/Numbers.h"
#include "game/model/economy/inspirations/Inspiration.h"

namespace Game::Purchasing::UI {

void AddRewardRows(const std::vector<Data::SingleOfferData>& content, const Game::Inspiration* inspirations,
                   const AddReward& addReward, const AddInspiration& addInspiration) {
    for (const Data::SingleOfferData& reward : content) {
        if (reward.ParamValue == 0) {
            addReward(reward);
            continue;
        }
        const Game::FlagInspiration* flag = inspirations ? inspirations->GetItem(reward.ParamValue) : nullptr;
        // The cast saturates, so a count beyond int's range is clamped to the limit instead of
        // wrapping.
        if (flag) addInspiration(flag->Config(), Engine::SaturatingCast<int>(reward.Count));
    }
}

}  // namespace Game::Purchasing::UI
