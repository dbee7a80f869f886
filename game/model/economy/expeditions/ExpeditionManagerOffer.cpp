/*
 * Keeps one offer's bought flag beside its manager, and restores the manager from the save or from
 * the config depending on that flag.
 */
#include "game/model/economy/expeditions/ExpeditionManagerOffer.h"

namespace Game {

// The manager reads config_, not the parameter, which has been moved from by then; config_ must
// therefore stay declared before manager_.
ExpeditionManagerOffer::ExpeditionManagerOffer(
    const Data::ExpeditionManagerOfferData& data,
    std::shared_ptr<const Core::Expeditions::Data::ExpeditionManagerOfferConfig> config)
    : isPurchased_(data.IsPurchased),
      config_(std::move(config)),
      manager_(data.IsPurchased ? data.Manager.InvestmentVolume : config_->ManagerConfig.InvestmentVolume,
               data.IsPurchased ? data.Manager.IsStandartPriority : true, config_->ManagerConfig) {}

// The flag is set before the event, so listeners already see the offer as bought.
void ExpeditionManagerOffer::Purchase() {
    isPurchased_ = true;
    purchased_.Raise();
}

Data::ExpeditionManagerOfferData ExpeditionManagerOffer::GetData() const {
    return {config_->Id, isPurchased_, manager_.GetData()};
}

}  // namespace Game
