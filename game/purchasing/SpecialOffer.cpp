#include "game/purchasing/SpecialOffer.h"

#include <limits>
#include <utility>

namespace Game::Purchasing {

SpecialOffer::SpecialOffer(const Game::Data::SpecialOfferData& data,
                           std::shared_ptr<const Data::PromoOfferConfig> config)
    : config_(std::move(config)),
      minimumPurchaseDate_(data.MinimumPurchaseDate),
      level_(data.Level > 1 ? data.Level : 1, std::numeric_limits<int>::max()),
      increment_(level_, 1, 1, false),
      bonus_(increment_) {
    bonus_.SetActive(true);
    levelConnection_ = level_.ValueChanged().Subscribe([this](int) { upgraded_.Raise(*this); });
}

}  // namespace Game::Purchasing
