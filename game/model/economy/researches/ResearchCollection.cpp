/*
 * Builds the island's research from a saved record and the warehouse's products, then resets or
 * saves it as a whole. Research products come first, followed by the upgrade, the speed, the queue
 * and the watcher, as the queue and the watcher read the products. Resets keep that direction:
 * products and speed change, and only then do the queue and the watcher look for their targets
 * again.
 */
#include "game/model/economy/researches/ResearchCollection.h"

#include <stdexcept>
#include <vector>

#include "game/model/economy/products/Product.h"
#include "game/model/economy/warehouses/Warehouse.h"
#include "game/model/state/GameCurrency.h"

namespace Game {

namespace {

using Core::Researches::Data::ResearchConfig;

// Each config is copied into a shared pointer, the form the loader takes, so the list holds no
// references into the warehouse.
std::shared_ptr<const ResearchConfig> LoadConfig(Warehouse& warehouse) {
    std::vector<std::shared_ptr<const Core::Products::Data::ProductConfig>> products;
    for (WarehouseProduct& stock : warehouse)
        products.push_back(std::make_shared<Core::Products::Data::ProductConfig>(stock.Product().Config()));
    return ResearchConfig::Load(products);
}

Pelm::Common::Values::IValue<double>& PlayerGold() {
    GameCurrency* currency = GameCurrency::Instance();
    if (!currency) throw std::logic_error("Research needs the player's currencies");
    return currency->Gold();
}

}  // namespace

ResearchCollection::ResearchCollection(const Data::ResearchCollectionData& saved, Warehouse& warehouse)
    : ResearchCollection(saved, warehouse, LoadConfig(warehouse), PlayerGold()) {}

ResearchCollection::ResearchCollection(const Data::ResearchCollectionData& saved, Warehouse& warehouse,
                                       std::shared_ptr<const ResearchConfig> config,
                                       Pelm::Common::Values::IValue<double>& gold)
    : config_(std::move(config)) {
    for (WarehouseProduct& stock : warehouse) {
        Product& product = stock.Product();
        const int id = product.Config().Id;
        // A product with no saved line keeps this default record and still gets its research. If
        // several lines share an Id, the first one counts.
        Data::ProductResearchData record;
        for (const auto& line : saved.Research)
            if (line.ProductId == id) {
                record = line;
                break;
            }
        _items.Add(id, std::make_unique<ResearchProduct>(record, product, *config_));
    }
    upgrade_ = std::make_unique<ResearchUpgrade>(saved.Upgrade, config_, warehouse);
    researchSpeed_ = std::make_unique<::Game::ResearchSpeed>(saved.ResearchSpeed.Level, *config_);
    researchQueue_ = std::make_unique<::Game::ResearchQueue>(*this);
    researchQueue_->Rebuild();
    // Rebuild has already picked a target if one is available, so restored points flow into it at
    // once; otherwise they stay pending.
    researchQueue_->SetPendingPoints(saved.PendingPoints);
    researchSpeed_->Speed().BoosterGroup().Add(upgrade_->SpeedMultiplier());
    // Built last, since the restored points may just have completed a research, and the watcher
    // should start from the resulting state.
    productUnlockAvailable_ = std::make_unique<GameInfo_::Research::ProductUnlockAvailable>(*this, gold);
}

ResearchCollection::~ResearchCollection() {
    // The watcher and the queue listen to the products; they go before the research products.
    productUnlockAvailable_.reset();
    researchQueue_.reset();
}

void ResearchCollection::SetPrestigeValue() {
    for (ResearchProduct& research : *this) research.SetPrestigeValue();
    researchSpeed_->SetPrestigeValue();
    // The queue's target and stack were chosen from the state before the reset, so both are made
    // anew.
    researchQueue_->Rebuild();
    productUnlockAvailable_->Rebuild();
}

void ResearchCollection::SetPartialPrestigeValue(int halfId) {
    for (ResearchProduct& research : *this) research.SetPartialPrestigeValue(halfId);
    researchSpeed_->SetPartialPrestigeData();
    researchQueue_->Rebuild();
    productUnlockAvailable_->Rebuild();
}

Data::ResearchCollectionData ResearchCollection::GetData() const {
    Data::ResearchCollectionData data;
    data.Upgrade = upgrade_->GetData();
    data.ResearchSpeed.Level = researchSpeed_->GetData();
    data.Research.reserve(Count());
    for (const ResearchProduct& research : *this) data.Research.push_back(research.GetData());
    // Saved as well, so points gathered while nothing could be researched survive a reload.
    data.PendingPoints = researchQueue_->PendingPoints();
    return data;
}

}  // namespace Game
