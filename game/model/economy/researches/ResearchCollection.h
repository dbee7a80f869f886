// Research of the island: a research product for every warehouse product, in
// ascending product Id, the timed research upgrade, the research speed, the
// queue and the next-product watcher. Its record is also the only saved open
// state of the products.
#pragma once

#include <memory>

#include "config/researches/ResearchConfig.h"
#include "framework/values/IValue.h"
#include "game/model/economy/researches/ProductUnlockAvailable.h"
#include "game/model/economy/researches/ResearchProduct.h"
#include "game/model/economy/researches/ResearchQueue.h"
#include "game/model/economy/researches/ResearchSpeed.h"
#include "game/model/economy/upgrades/ResearchUpgrade.h"
#include "game/model/saving/ResearchCollectionData.h"
#include "game/model/state/ItemCollection.h"

namespace Game {

class Warehouse;

class ResearchCollection : public ItemCollection<ResearchProduct> {
public:
    // Loads and checks ResearchConfig; the watcher follows the player's gold.
    ResearchCollection(const Data::ResearchCollectionData& saved, Warehouse& warehouse);
    ResearchCollection(const Data::ResearchCollectionData& saved, Warehouse& warehouse,
                       std::shared_ptr<const Core::Researches::Data::ResearchConfig> config,
                       Pelm::Common::Values::IValue<double>& gold);
    ~ResearchCollection() override;

    ResearchUpgrade& Upgrade() { return *upgrade_; }
    ::Game::ResearchSpeed& ResearchSpeed() { return *researchSpeed_; }
    ::Game::ResearchQueue& ResearchQueue() { return *researchQueue_; }
    GameInfo_::Research::ProductUnlockAvailable& ProductUnlockAvailable() { return *productUnlockAvailable_; }
    const Core::Researches::Data::ResearchConfig& Config() const { return *config_; }

    // Every product closed and unresearched, knowledge and speed back to 1; the upgrade stays.
    void SetPrestigeValue();
    // halfId = current expedition Id / 2: products up to it keep their open state and research.
    void SetPartialPrestigeValue(int halfId);
    Data::ResearchCollectionData GetData() const;

private:
    std::shared_ptr<const Core::Researches::Data::ResearchConfig> config_;
    std::unique_ptr<ResearchUpgrade> upgrade_;
    std::unique_ptr<::Game::ResearchSpeed> researchSpeed_;
    std::unique_ptr<::Game::ResearchQueue> researchQueue_;
    std::unique_ptr<GameInfo_::Research::ProductUnlockAvailable> productUnlockAvailable_;
};

}  // namespace Game
