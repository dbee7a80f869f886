// A levelled special pack of the store. Its level starts at 1 and grows by one
// with each purchase; the bonus follows the level, and when the pack's first
// content line is a base-price multiplier the bonus distribution applies it to
// every product's sell price.
#pragma once

#include <cstdint>
#include <memory>

#include "config/purchasing/PromoOfferConfig.h"
#include "framework/boosters/IncrementalBooster.h"
#include "framework/common/Event.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "game/model/saving/PurchasesData.h"

namespace Game::Purchasing {

class SpecialOffer {
public:
    // A saved level below 1 (or none) reads as 1.
    SpecialOffer(const Game::Data::SpecialOfferData& data,
                 std::shared_ptr<const Data::PromoOfferConfig> config);
    SpecialOffer(const SpecialOffer&) = delete;
    SpecialOffer& operator=(const SpecialOffer&) = delete;

    // Raised on every change of the level.
    Pelm::Event<SpecialOffer&>& Upgraded() { return upgraded_; }
    int Id() const { return config_->Id; }
    Game::PromoType PromoType() const { return config_->PromoType; }
    const Data::PromoOfferConfig& Config() const { return *config_; }
    Game::Level& Level() { return level_; }
    // Always active; its value is the level.
    IncrementalBooster& Bonus() { return bonus_; }

    Game::Data::SpecialOfferData GetData() const { return {Id(), level_.Value(), minimumPurchaseDate_}; }

private:
    Pelm::EventSource<SpecialOffer&> upgraded_;
    std::shared_ptr<const Data::PromoOfferConfig> config_;
    // The rest after a purchase is the store's; kept as saved until then.
    std::int64_t minimumPurchaseDate_;
    Game::Level level_;
    Pelm::Common::Increments::DoubleLinearIncrement increment_;
    IncrementalBooster bonus_;
    Pelm::ScopedConnection levelConnection_;
};

}  // namespace Game::Purchasing
