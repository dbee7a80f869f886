// How a pack's reward lines become rows, wherever a pack is listed: a line
// that names an inspiration (ParamValue) is that inspiration's row with the
// line's whole count; any other line is a plain reward row.
#pragma once

#include <functional>
#include <vector>

#include "config/inspirations/FlagInspirationConfig.h"
#include "config/purchasing/SingleOfferData.h"

namespace Game {
class Inspiration;
}

namespace Game::Purchasing::UI {

using AddReward = std::function<void(const Data::SingleOfferData& reward)>;
using AddInspiration =
    std::function<void(const Game::Core::Inspirations::Data::FlagInspirationConfig& config, int count)>;

// In line order. A line naming an inspiration the player's collection lacks
// (none shipped: the packs are checked at load) gets no row.
void AddRewardRows(const std::vector<Data::SingleOfferData>& content, const Game::Inspiration* inspirations,
                   const AddReward& addReward, const AddInspiration& addInspiration);

}  // namespace Game::Purchasing::UI
