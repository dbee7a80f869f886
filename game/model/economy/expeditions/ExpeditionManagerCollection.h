// The expedition manager offers, by offer Id, and the manager slot. The save
// names the active manager by its manager Id and finds it among the offer Ids;
// the offer checks at load keep the two equal, so it always comes back.
#pragma once

#include <memory>
#include <vector>

#include "config/expeditions/ExpeditionManagerOfferConfig.h"
#include "game/model/economy/expeditions/ActiveExpeditionManager.h"
#include "game/model/economy/expeditions/ExpeditionManagerOffer.h"
#include "game/model/saving/ExpeditionCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class ExpeditionManagerCollection : public ItemCollection<ExpeditionManagerOffer> {
public:
    using OfferConfigs =
        std::vector<std::shared_ptr<const Core::Expeditions::Data::ExpeditionManagerOfferConfig>>;

    // Loads and checks the offers under ExpeditionManagerOfferConfig::Path.
    ExpeditionManagerCollection(const Data::ActiveExpeditionManagerData& activeManager,
                                const std::vector<Data::ExpeditionManagerOfferData>& offers);
    // The given offers, in ascending Id order.
    ExpeditionManagerCollection(const Data::ActiveExpeditionManagerData& activeManager,
                                const std::vector<Data::ExpeditionManagerOfferData>& offers,
                                const OfferConfigs& configs);

    ActiveExpeditionManager& ActiveManager() { return activeManager_; }

    Data::ExpeditionManagerCollectionData GetData() const;

private:
    ActiveExpeditionManager activeManager_;
};

}  // namespace Game
