// A factory's manager offers, by offer Id (each factory has its own copy of
// every offer), its active manager and the manager's experience from batches.
#pragma once

#include <memory>
#include <vector>

#include "config/factories/FactoryManagerOfferConfig.h"
#include "game/model/economy/staff/ActiveFactoryManager.h"
#include "game/model/economy/staff/FactoryManagerExperienceAccrue.h"
#include "game/model/economy/staff/FactoryManagerOffer.h"
#include "game/model/saving/FactoryStaffData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class Production;

class FactoryManagerCollection : public ItemCollection<FactoryManagerOffer> {
public:
    // Each offer's gold price is its configured price x the product's UpgradePrice.
    // A saved active manager whose offer was never bought stays inactive.
    FactoryManagerCollection(
        int activeManagerId, const std::vector<Data::FactoryManagerOfferData>& offers,
        const std::vector<std::shared_ptr<const Core::Factories::Data::FactoryManagerOfferConfig>>& configs,
        Production& production);

    ActiveFactoryManager& ActiveManager() { return activeManager_; }

    Data::FactoryManagerCollectionData GetData() const;

private:
    ActiveFactoryManager activeManager_;
    std::unique_ptr<FactoryManagerExperienceAccrue> _experienceAccrue;
};

}  // namespace Game
