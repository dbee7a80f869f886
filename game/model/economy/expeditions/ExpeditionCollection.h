// The chain of expeditions that opens the regions: the configurations by
// ExpeditionId, the current expedition, and the manager offers with the
// investment of the active manager. Built once per run; the prestige resets
// restart the chain on the same objects.
#pragma once

#include <memory>
#include <vector>

#include "config/expeditions/ExpeditionConfig.h"
#include "game/model/economy/expeditions/Expedition.h"
#include "game/model/economy/expeditions/ExpeditionManagerCollection.h"
#include "game/model/economy/expeditions/ExpeditionManagerInvestment.h"
#include "game/model/saving/ExpeditionCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class Warehouse;

class ExpeditionCollection : public ItemCollection<Data::Config::ExpeditionConfig> {
public:
    using Configs = std::vector<std::shared_ptr<const Data::Config::ExpeditionConfig>>;

    // Loads and checks the expeditions and the manager offers of the data set.
    ExpeditionCollection(const Data::ExpeditionCollectionData& saved, Warehouse& warehouse);
    // The given configurations, sorted here by ExpeditionId; each Id once and
    // every requirement a product of the warehouse, or Engine::AssetError.
    ExpeditionCollection(const Data::ExpeditionCollectionData& saved, Warehouse& warehouse, Configs configs,
                         const ExpeditionManagerCollection::OfferConfigs& managerOffers);
    ~ExpeditionCollection() override;

    Expedition& Current() { return *current_; }
    ExpeditionManagerCollection& Managers() { return *managers_; }

    // Makes that expedition current with nothing invested, or ends the chain
    // when no configuration has the Id.
    void SetExpedition(int expeditionId);
    // Completes the current expedition (its region opens), then restarts at the first one.
    void SetPrestigeValue();
    // Completes the current expedition, then restarts at the advanced Id / 2 + 1.
    void SetPartialPrestigeValue();
    Data::ExpeditionCollectionData GetData() const;

private:
    std::vector<std::unique_ptr<Investable::InvestmentProduct>> Requirements(
        const Data::Config::ExpeditionConfig& config, const std::vector<Data::InvestmentProductData>& saved);
    void Restore(const Data::ExpeditionSavedData& saved);

    Warehouse& _warehouse;
    std::unique_ptr<Expedition> current_;
    std::unique_ptr<ExpeditionManagerCollection> managers_;
    std::unique_ptr<ExpeditionManagerInvestment> _managerInvestment;
    Pelm::ScopedConnection completedConnection_;
};

}  // namespace Game
