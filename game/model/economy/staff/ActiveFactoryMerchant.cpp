/*
 * Runs the execution timer while the factory is active and its merchant has sales, and raises
 * ready_ with the current merchant when it completes. Changes of merchant, sales or activity all
 * go through TryStartTimer.
 */
#include "game/model/economy/staff/ActiveFactoryMerchant.h"

#include "game/model/economy/staff/FactoryMerchant.h"

namespace Game {

ActiveFactoryMerchant::ActiveFactoryMerchant() {
    completedConnection_ = executionTimer_.Completed().Subscribe([this] { ready_.Raise(merchant_); });
}

void ActiveFactoryMerchant::Set(FactoryMerchant& merchant) {
    salesConnection_.Disconnect();
    merchant_ = &merchant;
    // TryStartTimer leaves a running timer alone, so without this stop the new merchant would
    // inherit the previous one's countdown.
    executionTimer_.Stop();
    salesConnection_ =
        merchant.Sales().Changed().Subscribe([this](std::int64_t, std::int64_t) { TryStartTimer(); });
    TryStartTimer();
    changed_.Raise(merchant_);
}

void ActiveFactoryMerchant::SetActive(bool isActive) {
    isActive_ = isActive;
    TryStartTimer();
}

void ActiveFactoryMerchant::TryStartTimer() {
    if (isActive_ && merchant_ && merchant_->Sales().Current().Value() != 0) {
        if (!executionTimer_.IsActive()) executionTimer_.Start(merchant_->Config().ExecutionTime, 0);
    } else {
        executionTimer_.Stop();
    }
}

int ActiveFactoryMerchant::GetActiveManagerId() const {
    return merchant_ ? merchant_->Id() : 0;
}

}  // namespace Game
