/*
 * Runs one offer through its states: Set loads a record and may start the watch, then either the
 * tick handler or Purchase takes it off sale. Both endings drop the tick subscription and update
 * the state before raising events, so handlers read the final values.
 */
#include "game/purchasing/TempOffer.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/time/Clock.h"
#include "framework/time/TimerTicker.h"
#include "game/model/economy/rewards/RewardAccrual.h"

namespace Game::Purchasing {

void TempOffer::Set(std::shared_ptr<const Data::OfferConfig> config, const Game::Data::TempOfferData& data) {
    // A watch left from the previous offer would otherwise go on after this one is set, even if
    // this one is already bought.
    tick_.Disconnect();
    config_ = std::move(config);
    activationDate_ = Engine::DateTime::FromFileTime(data.ActivationDate).Date();
    isPurchased_ = data.IsPurchased;
    purchasedDate_ = Engine::DateTime::FromFileTime(data.PurchasedData).Date();
    // Whole days count: 60 hours from midnight of 1 May reach noon of 3 May, cut back to that
    // day's midnight.
    endTime_ = activationDate_.AddHours(config_->ActivityTime).Date();
    isActive_ = !isPurchased_ && Engine::Clock::Now() < endTime_;
    if (isActive_) WatchEnd();
    changed_.Raise();
}

void TempOffer::WatchEnd() {
    auto* ticker = PelmLibrary::Tools::TimerTicker::Instance();
    if (!ticker) return;
    tick_ = ticker->TimeTick().Subscribe([this](float) {
        if (Engine::Clock::Now() < endTime_) return;
        isActive_ = false;
        tick_.Disconnect();
        changed_.Raise();
    });
}

void TempOffer::Purchase() {
    if (!config_) return;
    if (auto* accrual = RewardAccrual::Instance())
        accrual->Accrue(config_->OfferData.Content);
    else
        Engine::Debug::LogWarning("The time-limited offer is bought without a reward granter: nothing granted");
    tick_.Disconnect();
    isPurchased_ = true;
    purchasedDate_ = Engine::Clock::Today();
    isActive_ = false;
    changed_.Raise();
    purchased_.Raise();
}

Game::Data::TempOfferData TempOffer::GetData() const {
    return {config_ ? config_->Id : 0, activationDate_.ToFileTime(), isPurchased_, purchasedDate_.ToFileTime()};
}

}  // namespace Game::Purchasing
