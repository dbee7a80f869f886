/*
 * Rebuilds a manager from its saved level and experience and writes both back; the experience
 * target and the bonus follow from the level and are not saved.
 */
#include "game/model/economy/staff/FactoryManager.h"

namespace Game {

// level_ is declared first because the increments and the experience take it in their
// constructors.
FactoryManager::FactoryManager(const Data::FactoryManagerData& data,
                               const Core::Factories::Data::FactoryManagerConfig& config)
    : config_(config),
      level_(data.Level == 0 ? 1 : data.Level, config.MaximumLevel),
      experienceTarget_(level_, config.BaseExperience, config.IncreaseExperience, false),
      experience_(level_, data.Experience.ToDouble(), experienceTarget_),
      bonusIncrement_(level_, config.BaseBonus, config.IncreaseBonus, false),
      bonus_(bonusIncrement_) {}

Data::FactoryManagerData FactoryManager::GetData() const {
    Data::FactoryManagerData data;
    data.Id = config_.Id;
    data.Level = level_.Value();
    data.Experience = Data::ScientificNotationData(experience_.Current().Value());
    return data;
}

}  // namespace Game
