// A levelled special pack of the store. Its level starts at 1 and grows by one
// with each purchase; the bonus follows the level, and when the pack's first
// content line is a base-price multiplier the bonus distribution applies it to
// every product's sell price. A bought pack rests its configured number of
// days: it may be shown again at a start on or after its minimum purchase day.
#pragma once

#include <memory>

#include "config/purchasing/PromoOfferConfig.h"
#include "engine/time/DateTime.h"
#include "framework/boosters/IncrementalBooster.h"
#include "framework/common/Event.h"
#include "framework/values/Level.h"
#include "framework/values/increments/DoubleLinearIncrement.h"
#include "game/model/saving/PurchasesData.h"

namespace Game::Purchasing {

class SpecialOffer {
public:
    // A saved level below 1 (or none) reads as 1; no saved minimum purchase day reads as today.
    SpecialOffer(const Game::Data::SpecialOfferData& data,
                 std::shared_ptr<const Data::PromoOfferConfig> config);
    SpecialOffer(const SpecialOffer&) = delete;
    SpecialOffer& operator=(const SpecialOffer&) = delete;

    // Raised on every change of the level.
    Pelm::Event<SpecialOffer&>& Upgraded() { return upgraded_; }
    Pelm::Event<SpecialOffer&>& Purchased() { return purchased_; }
    int Id() const { return config_->Id; }
    Game::PromoType PromoType() const { return config_->PromoType; }
    const Data::PromoOfferConfig& Config() const { return *config_; }
    Game::Level& Level() { return level_; }
    const Game::Level& Level() const { return level_; }
    // Always active; its value is the level.
    IncrementalBooster& Bonus() { return bonus_; }
    // Whether it may be shown and bought; decided at the build, false after a purchase.
    bool IsAvailable() const { return isAvailable_; }
    Engine::DateTime MinimumPurchaseDate() const { return minimumPurchaseDate_; }

    // After a completed payment: rests the configured days, one level up, then Purchased. Grants
    // nothing else.
    void Purchase();

    Game::Data::SpecialOfferData GetData() const {
        return {Id(), level_.Value(), minimumPurchaseDate_.ToFileTime()};
    }

private:
    Pelm::EventSource<SpecialOffer&> upgraded_;
    Pelm::EventSource<SpecialOffer&> purchased_;
    std::shared_ptr<const Data::PromoOfferConfig> config_;
    Engine::DateTime minimumPurchaseDate_;
    bool isAvailable_;
    Game::Level level_;
    Pelm::Common::Increments::DoubleLinearIncrement increment_;
    IncrementalBooster bonus_;
    Pelm::ScopedConnection levelConnection_;
};

}  // namespace Game::Purchasing
