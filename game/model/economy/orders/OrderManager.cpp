/*
 * Restores a manager from its saved level and experience and writes the same two values back under
 * the configured Id.
 */
#include "game/model/economy/orders/OrderManager.h"

#include <algorithm>

namespace Game {

// level_ must stay the first member declared after config_, since the target, experience and
// volume are all built from it. With MaximumLevel 10, a saved 12 becomes 10.
OrderManager::OrderManager(const Data::OrderManagerData& data,
                           const Core::Orders::Data::OrderManagerConfig& config)
    : config_(config),
      level_(std::min(data.Level == 0 ? 1 : data.Level, config.MaximumLevel), config.MaximumLevel),
      experienceTarget_(level_, config.BaseExperience, config.IncreaseExperience, false),
      experience_(level_, data.Experience.ToDouble(), experienceTarget_),
      volume_(level_, config.BaseVolume, config.IncreaseVolume) {}

Data::OrderManagerData OrderManager::GetData() const {
    Data::OrderManagerData data;
    data.Id = config_.Id;
    data.Level = level_.Value();
    data.Experience = Data::ScientificNotationData(experience_.Current().Value());
    return data;
}

}  // namespace Game
