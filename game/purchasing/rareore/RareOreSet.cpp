/*
 * Grants the fixed contents of a rare-ore set and forwards each set's purchase event to the
 * collection. Confirm goes through PurchaseBaseSet, which grants and reports; plain Purchase
 * reports only, so calling it for a confirmed payment would leave the player without ores.
 */
#include "game/purchasing/rareore/RareOreSet.h"

#include <set>

#include "config/rareores/RareOreMiningConfigs.h"
#include "engine/core/Debug.h"
#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game::Purchasing::RareOre {

void RareOreSet::PurchaseBaseSet() {
    if (auto* accrual = RewardAccrual::Instance())
        accrual->Accrue(config_->Rewards);
    else
        Engine::Debug::LogWarning("RareOreSet: no reward granter; the ores of set " + std::to_string(Id()) +
                                  " are skipped");
    // Reported even when the grant was skipped for lack of a granter.
    purchased_.Raise(*this);
}

namespace {

// The ore Ids are loaded first, because the set configs are checked against them.
std::vector<std::shared_ptr<const Data::RareOreSetConfig>> ShippedSets() {
    std::set<int> oreIds;
    for (const auto& ore : Game::Core::World::RareOres::Data::RareOreConfig::LoadAll()) oreIds.insert(ore->Id);
    return Data::RareOreSetConfig::LoadAll(oreIds);
}

}  // namespace

RareOreSetCollection::RareOreSetCollection() : RareOreSetCollection(ShippedSets()) {}

RareOreSetCollection::RareOreSetCollection(const std::vector<std::shared_ptr<const Data::RareOreSetConfig>>& configs) {
    for (const auto& config : configs) {
        RareOreSet& set = _items.Add(config->Id, std::make_unique<RareOreSet>(config));
        // One subscription per set covers both purchase paths.
        connections_.push_back(set.Purchased().Subscribe([this](RareOreSet&) { purchased_.Raise(); }));
    }
}

bool RareOreSetCollection::Confirm(const std::string& productId) {
    for (RareOreSet& set : *this)
        if (set.Config().ProductId == productId) {
            set.PurchaseBaseSet();
            return true;
        }
    return false;
}

}  // namespace Game::Purchasing::RareOre
