/*
 * Works out a pack's availability from its saved rest day and moves both day and level on at a
 * purchase; level changes reach Upgraded through the subscription made in the constructor.
 */
#include "game/purchasing/SpecialOffer.h"

#include <limits>
#include <utility>

#include "engine/time/Clock.h"
#include "game/purchasing/OfferDays.h"

namespace Game::Purchasing {

// Initialisers lean on earlier members (isAvailable_ on minimumPurchaseDate_, increment_ on
// level_, bonus_ on increment_), so the declaration order in the header must stay.
SpecialOffer::SpecialOffer(const Game::Data::SpecialOfferData& data,
                           std::shared_ptr<const Data::PromoOfferConfig> config)
    : config_(std::move(config)),
      minimumPurchaseDate_(data.MinimumPurchaseDate != 0 ? Engine::DateTime::FromFileTime(data.MinimumPurchaseDate)
                                                         : Engine::Clock::Today()),
      isAvailable_(minimumPurchaseDate_.Date() <= Engine::Clock::Today()),
      level_(data.Level > 1 ? data.Level : 1, std::numeric_limits<int>::max()),
      increment_(level_, 1, 1, false),
      bonus_(increment_) {
    bonus_.SetActive(true);
    levelConnection_ = level_.ValueChanged().Subscribe([this](int) { upgraded_.Raise(*this); });
}

void SpecialOffer::Purchase() {
    isAvailable_ = false;
    minimumPurchaseDate_ = LocalDayAfter(Engine::Clock::Today(), config_->ParamValue);
    level_.Upgrade(1);
    purchased_.Raise(*this);
}

}  // namespace Game::Purchasing
