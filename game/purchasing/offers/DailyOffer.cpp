/*
 * Settles today's pack in the constructor, keeping the saved one while its day lasts and drawing
 * another otherwise. A purchase of currentOffer_ returns through its Purchased event to
 * CurrentOfferOnPurchased, which sets the flag GetData saves and then raises the group's event.
 */
#include "game/purchasing/offers/DailyOffer.h"

#include <stdexcept>

#include "engine/time/Clock.h"
#include "framework/common/Extension.h"

namespace Game::Purchasing::Offers {

DailyOffer::DailyOffer(const Game::Data::DailyOfferStateData& data, const Configs& configs)
    : RegularOfferGroup(OfType(configs, Game::PromoType::Daily)) {
    const Configs daily = OfType(configs, Game::PromoType::Daily);
    if (daily.empty()) throw std::invalid_argument("DailyOffer: no Daily pack to draw from");

    const Engine::DateTime today = Engine::Clock::Today();
    std::shared_ptr<const Data::PromoOfferConfig> current;
    // Any other day counts as a new one, even a later saved date, as after the clock was set back.
    if (data.Id == 0 || Engine::DateTime::FromFileTime(data.FormationDate).Date() != today) {
        current = Pelm::Extension::GetRandom(daily);
        isPurchased_ = false;
        formationDate_ = today;
    } else {
        for (const auto& config : daily)
            if (config->Id == data.Id) {
                current = config;
                break;
            }
        // The saved pack is no longer configured: another takes its place, but the saved flag is
        // kept below, so a bought day stays bought.
        if (!current) current = Pelm::Extension::GetRandom(daily);
        isPurchased_ = data.IsPurchased;
        formationDate_ = Engine::DateTime::FromFileTime(data.FormationDate);
    }
    currentOffer_ = std::make_unique<Regular::RegularOffer>(current);
    currentOfferConnection_ = currentOffer_->Purchased().Subscribe([this](Regular::RegularOffer&) {
        CurrentOfferOnPurchased();
    });
}

void DailyOffer::CurrentOfferOnPurchased() {
    isPurchased_ = true;
    RaisePurchased();
}

bool DailyOffer::Confirm(const std::string& productId) {
    // Asked first, so that a payment for today's pack marks it as bought.
    if (currentOffer_->ProductId() == productId) {
        currentOffer_->Purchase();
        return true;
    }
    return RegularOfferGroup::Confirm(productId);
}

Game::Data::DailyOfferStateData DailyOffer::GetData() const {
    return {CurrentOfferConfig().Id, isPurchased_, formationDate_.ToFileTime()};
}

}  // namespace Game::Purchasing::Offers
