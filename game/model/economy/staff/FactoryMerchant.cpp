/*
 * Rebuilds a merchant from its saved level, experience and chosen volume, and writes them back.
 */
#include "game/model/economy/staff/FactoryMerchant.h"

namespace Game {

// SalesPerLevel is both base and step, so the maximum volume is SalesPerLevel x level: 10 at level
// 3 gives 30.
FactoryMerchant::FactoryMerchant(const Data::FactoryMerchantData& data,
                                 const Core::Factories::Data::FactoryMerchantConfig& config)
    : config_(config),
      level_(data.Level == 0 ? 1 : data.Level, config.MaximumLevel),
      experienceTarget_(level_, config.BaseExperience, config.IncreaseExperience, false),
      experience_(level_, data.Experience.ToDouble(), experienceTarget_),
      multiplierPrice_(level_, config.MultiplierPrice, config.IncreaseMultiplierPrice, false),
      sales_(level_, data.Sales, config.SalesPerLevel, config.SalesPerLevel) {}

Data::FactoryMerchantData FactoryMerchant::GetData() const {
    Data::FactoryMerchantData data;
    // Loading does not read this Id; the offer's record is matched by its own.
    data.Id = 0;
    data.Level = level_.Value();
    data.Sales = sales_.Current().Value();
    data.Experience = Data::ScientificNotationData(experience_.Current().Value());
    return data;
}

}  // namespace Game
