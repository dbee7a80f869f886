#include "game/model/economy/expeditions/ExpeditionCollection.h"

#include <algorithm>
#include <string>

#include "config/common/ConfigAssets.h"
#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"

namespace Game {

namespace {

using Data::Config::ExpeditionConfig;

}  // namespace

ExpeditionCollection::ExpeditionCollection(const Data::ExpeditionCollectionData& saved, Warehouse& warehouse)
    : ExpeditionCollection(saved, warehouse, ExpeditionConfig::LoadAll(CatalogueOf(warehouse)),
                           Core::Expeditions::Data::ExpeditionManagerOfferConfig::LoadAll()) {}

ExpeditionCollection::ExpeditionCollection(const Data::ExpeditionCollectionData& saved, Warehouse& warehouse,
                                           Configs configs,
                                           const ExpeditionManagerCollection::OfferConfigs& managerOffers)
    : _warehouse(warehouse) {
    std::stable_sort(configs.begin(), configs.end(),
                     [](const auto& a, const auto& b) { return a->ExpeditionId < b->ExpeditionId; });
    for (const auto& config : configs) {
        const std::string asset = "expedition " + std::to_string(config->ExpeditionId);
        if (GetItem(config->ExpeditionId))
            Config::ThrowBrokenAsset(asset, "ExpeditionConfig.ExpeditionId", "the Id is used twice");
        for (std::size_t i = 0; i < config->Products.size(); ++i)
            if (!_warehouse.GetItem(config->Products[i].ProductId))
                Config::ThrowBrokenAsset(
                    asset, "ExpeditionConfig.Products[" + std::to_string(i) + "].ProductId",
                    "the warehouse has no product " + std::to_string(config->Products[i].ProductId));
        _items.Add(config->ExpeditionId, std::make_unique<ExpeditionConfig>(*config));
    }
    if (Count() == 0)
        Config::ThrowBrokenAsset(ExpeditionConfig::Path, "ExpeditionConfig", "the chain has no expedition");
    Restore(saved.Expedition);
    completedConnection_ = current_->Completed().Subscribe(
        [this](Expedition& expedition) { SetExpedition(expedition.Id() + 1); });
    managers_ = std::make_unique<ExpeditionManagerCollection>(saved.Managers.ActiveManager,
                                                              saved.Managers.ManagerOffers, managerOffers);
    _managerInvestment = std::make_unique<ExpeditionManagerInvestment>(*current_, managers_->ActiveManager());
}

ExpeditionCollection::~ExpeditionCollection() = default;

void ExpeditionCollection::Restore(const Data::ExpeditionSavedData& saved) {
    const int id = std::max(saved.ExpeditionId, ExpeditionConfig::FirstId);
    if (const ExpeditionConfig* config = GetItem(id)) {
        current_ = std::make_unique<Expedition>(saved.ExecutionTimer);
        current_->Set(*config, Requirements(*config, saved.InvestmentProducts.Products));
        // Under way when the game closed and over since: the next one is current.
        // Nothing is raised; the island opens the regions below the current Id itself.
        if (saved.ExecutionTimer.IsActive && !current_->ExecutionTimer().IsActive())
            SetExpedition(current_->Id() + 1);
        return;
    }
    // No configuration has the saved Id: the chain was finished, and it ended
    // on the expedition just below that Id. Restoring from that one (rather
    // than from the one whose Id is the number of configurations) brings the
    // chain back exactly as it ended: no done expedition becomes available
    // again, and a chain of a single expedition restores without a lookup miss.
    const ExpeditionConfig* last = nullptr;
    for (const auto& [configId, config] : Pairs())
        if (configId < id) last = config.get();
    current_ = std::make_unique<Expedition>(Pelm::Time::Timer::Data::TimerData{});
    if (!last) {
        // Every configuration lies above the saved Id: the chain begins at the first one.
        const ExpeditionConfig& first = *Pairs().front().Item;
        current_->Set(first, Requirements(first, {}));
        return;
    }
    current_->Set(*last, {});
    current_->SetNotAvailable();
}

std::vector<std::unique_ptr<Investable::InvestmentProduct>> ExpeditionCollection::Requirements(
    const ExpeditionConfig& config, const std::vector<Data::InvestmentProductData>& saved) {
    std::vector<std::unique_ptr<Investable::InvestmentProduct>> requirements;
    requirements.reserve(config.Products.size());
    for (const auto& line : config.Products) {
        std::int64_t current = 0;
        for (const auto& record : saved)
            if (record.ProductId == line.ProductId) {
                current = record.Count;
                break;
            }
        requirements.push_back(std::make_unique<Investable::InvestmentProduct>(
            *_warehouse.GetItem(line.ProductId), line.Count, current));
    }
    return requirements;
}

void ExpeditionCollection::SetExpedition(int expeditionId) {
    if (const ExpeditionConfig* config = GetItem(expeditionId))
        current_->Set(*config, Requirements(*config, {}));
    else
        current_->SetNotAvailable();
}

void ExpeditionCollection::SetPrestigeValue() {
    _managerInvestment->Rebuild();
    current_->ExecutionTimer().Stop();
    SetExpedition(ExpeditionConfig::FirstId);
}

void ExpeditionCollection::SetPartialPrestigeValue() {
    _managerInvestment->Rebuild();
    current_->ExecutionTimer().Stop();
    SetExpedition(current_->Id() / 2 + 1);
}

Data::ExpeditionCollectionData ExpeditionCollection::GetData() const {
    return {current_->GetData(), managers_->GetData()};
}

}  // namespace Game
