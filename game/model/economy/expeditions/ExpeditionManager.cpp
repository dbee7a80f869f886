/*
 * Holds a manager's investment volume, bounded by its configuration, and its priority mode, and
 * packs both for saving. The configuration is kept by reference and must outlive the manager.
 */
#include "game/model/economy/expeditions/ExpeditionManager.h"

namespace Game {

ExpeditionManager::ExpeditionManager(std::int64_t investmentVolume, bool isStandartPriority,
                                     const Core::Expeditions::Data::ExpeditionManagerConfig& config)
    : config_(config),
      investmentVolume_(investmentVolume, 0, config.InvestmentVolume),
      isStandartPriority_(isStandartPriority) {}

void ExpeditionManager::TryChangePriority() {
    if (config_.IsPriorityChange) isStandartPriority_ = !isStandartPriority_;
    // When the change is not allowed, listeners receive the unchanged value.
    priorityChanged_.Raise(isStandartPriority_);
}

Data::ExpeditionManagerData ExpeditionManager::GetData() const {
    return {investmentVolume_.Value(), isStandartPriority_};
}

}  // namespace Game
