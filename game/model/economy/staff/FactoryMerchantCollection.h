// A factory's merchant offers, by offer Id (each factory has its own copy of
// every offer), its active merchant and the sales that merchant makes.
#pragma once

#include <vector>

#include "config/factories/FactoryMerchantOfferConfig.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/economy/staff/ActiveFactoryMerchant.h"
#include "game/model/economy/staff/FactoryMerchantOffer.h"
#include "game/model/economy/staff/SalesFactoryMerchant.h"
#include "game/model/saving/FactoryStaffData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class WarehouseProduct;

class FactoryMerchantCollection : public ItemCollection<FactoryMerchantOffer> {
public:
    // Each offer's gold price is its configured price x the product's UpgradePrice.
    // A saved active merchant whose offer was never bought stays inactive.
    // The configurations are FactoryConfig's Merchants, which outlive the model.
    FactoryMerchantCollection(int activeMerchantId, const std::vector<Data::FactoryMerchantOfferData>& offers,
                              const std::vector<Core::Factories::Data::FactoryMerchantOfferConfig>& configs,
                              ::Game::WarehouseProduct& warehouseProduct, ICurrency<double>& gold);

    ActiveFactoryMerchant& ActiveMerchant() { return activeMerchant_; }
    SalesFactoryMerchant& Sales() { return sales_; }

    Data::FactoryMerchantCollectionData GetData() const;

private:
    ActiveFactoryMerchant activeMerchant_;
    SalesFactoryMerchant sales_;
    Pelm::ScopedConnection readyConnection_;
};

}  // namespace Game
