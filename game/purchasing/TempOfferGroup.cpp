/*
 * Picks the run's offer in the constructor and afterwards forwards or counts purchases. The saved
 * kind and bought flag select a ladder (configs_ or temps_) and an Id to look up; Continue then
 * resumes the saved offer while it has not expired, or draws the next one by weight. Each path
 * ends in offer_.Set, whose state GetData saves for the next start.
 */
#include "game/purchasing/TempOfferGroup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/time/Clock.h"
#include "framework/common/Extension.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/purchasing/OfferDays.h"

namespace Game::Purchasing {

namespace {

constexpr int kStarting = static_cast<int>(Game::PromoType::Starting);
constexpr int kTemp = static_cast<int>(Game::PromoType::Temp);

// What a drawn offer is saved as before anything happens to it.
Engine::DateTime NeverPurchased() { return Engine::DateTime::FromLocal(2000, 1, 1); }

}  // namespace

TempOfferGroup::TempOfferGroup(const Game::Data::TempOfferGroupData& data)
    : TempOfferGroup(data, Data::Config::TempOfferConfig::LoadAll()) {}

TempOfferGroup::TempOfferGroup(const Game::Data::TempOfferGroupData& data, Configs configs)
    : totalConfigs_(std::move(configs)) {
    // The order carries meaning: StartOver takes the highest starting Id from the back, and
    // Continue falls back to the lowest Id at the front.
    std::stable_sort(totalConfigs_.begin(), totalConfigs_.end(),
                     [](const auto& a, const auto& b) { return a->Id < b->Id; });
    for (const auto& config : totalConfigs_) {
        if (config->PromoType == Game::PromoType::Starting) configs_.push_back(config);
        if (config->PromoType == Game::PromoType::Temp) temps_.push_back(config);
    }
    if (configs_.empty()) throw std::invalid_argument("The time-limited offers have no starting offer");
    offerPurchased_ = offer_.Purchased().Subscribe([this] { purchased_.Raise(); });

    const Game::Data::TempOfferData& saved = data.Offer;
    if (data.GroupTypeId == 0) {
        StartOver();
        return;
    }
    const Configs* candidates = nullptr;
    int lookupId = saved.Id;
    if (data.GroupTypeId == kTemp) {
        candidates = &temps_;
    } else if (data.GroupTypeId == kStarting && saved.IsPurchased) {
        // A bought starting offer hands over to the temporary offer one Id below it.
        candidates = &temps_;
        // Bought starting offer 7 looks for temporary offer 6; if no such Id exists, Continue uses
        // the lowest one.
        lookupId = saved.Id - 1;
    } else if (data.GroupTypeId == kStarting) {
        candidates = &configs_;
    }
    if (candidates == nullptr || candidates->empty()) {
        Engine::Debug::LogWarning("The saved time-limited offer (kind " + std::to_string(data.GroupTypeId) +
                                  ") has no offer to continue from: it starts over as a new game's");
        StartOver();
        return;
    }
    Continue(*candidates, lookupId, saved);
}

void TempOfferGroup::StartOver() { Activate(configs_.back()); }

void TempOfferGroup::Activate(std::shared_ptr<const Data::Config::TempOfferConfig> config) {
    // The leading 0 is the record's Id, which Set does not read: the offer's Id comes from its
    // configuration.
    offer_.Set(std::move(config), {0, Engine::Clock::Now().ToFileTime(), false, NeverPurchased().ToFileTime()});
}

void TempOfferGroup::Continue(const Configs& candidates, int lookupId, const Game::Data::TempOfferData& saved) {
    auto found = std::find_if(candidates.begin(), candidates.end(), [&](const auto& c) { return c->Id == lookupId; });
    const auto current = found != candidates.end() ? *found : candidates.front();

    // A bought offer holds its place until the day after its purchase, an unbought one until the
    // end that TempOffer::Set computes; the two formulas must agree, or an ended offer could be
    // resumed.
    const Engine::DateTime expiry =
        saved.IsPurchased
            ? LocalDayAfter(Engine::DateTime::FromFileTime(saved.PurchasedData), 1)
            : Engine::DateTime::FromFileTime(saved.ActivationDate).Date().AddHours(current->ActivityTime).Date();
    if (Engine::Clock::Today() < expiry) {
        // After a hand-over the temporary offer inherits the starting offer's bought record here,
        // and so counts as bought at the next start.
        offer_.Set(current, saved);
        return;
    }
    // From weight 3 a purchase aims at 4, and an offer left to run out at 2.
    const int target = current->Weight + (saved.IsPurchased ? 1 : -1);
    auto withWeight = [&](int weight) {
        Configs draw;
        for (const auto& c : candidates)
            if (c->Weight == weight) draw.push_back(c);
        return draw;
    };
    Configs draw = withWeight(target);
    // The draw cannot be empty after this: current is itself a candidate of that weight, so
    // GetRandom has something to pick.
    if (draw.empty()) draw = withWeight(current->Weight);
    Activate(Pelm::Extension::GetRandom(draw));
}

bool TempOfferGroup::Confirm(const std::string& productId) {
    const auto it = std::find_if(totalConfigs_.begin(), totalConfigs_.end(),
                                 [&](const auto& c) { return c->OfferData.ProductId == productId; });
    if (it == totalConfigs_.end()) return false;
    if (offer_.Config() == it->get() && !offer_.IsPurchased()) {
        offer_.Purchase();  // counted through the offer's own Purchased
        return true;
    }
    // offer_ is left as it is on this path, so its Purchased stays silent and the group's event is
    // raised directly below.
    if (auto* accrual = RewardAccrual::Instance())
        accrual->Accrue((*it)->OfferData.Content);
    else
        Engine::Debug::LogWarning("A confirmed time-limited offer without a reward granter: nothing granted");
    purchased_.Raise();
    return true;
}

Game::Data::TempOfferGroupData TempOfferGroup::GetData() const {
    return {offer_.GetGroupTypeId(), offer_.GetData()};
}

}  // namespace Game::Purchasing
