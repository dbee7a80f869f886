// The factory's active merchant and the period between its sales, in game
// time. The period runs while the region is open, a merchant is set and its
// volume is not 0; Ready is raised at the end of each period.
#pragma once

#include "framework/common/Event.h"
#include "framework/time/ProgressTimer.h"
#include "game/model/saving/FactoryStaffData.h"

namespace Game {

class FactoryMerchant;

class ActiveFactoryMerchant {
public:
    ActiveFactoryMerchant();
    ActiveFactoryMerchant(const ActiveFactoryMerchant&) = delete;
    ActiveFactoryMerchant& operator=(const ActiveFactoryMerchant&) = delete;

    Pelm::Event<FactoryMerchant*>& Changed() { return changed_; }
    Pelm::Event<FactoryMerchant*>& Ready() { return ready_; }
    bool IsActive() const { return isActive_; }
    // The plain property write: the regions follow it with TryStartTimer.
    void SetIsActive(bool isActive) { isActive_ = isActive; }
    FactoryMerchant* Merchant() const { return merchant_; }
    Pelm::Time::Timer::ProgressTimer& ExecutionTimer() { return executionTimer_; }

    // A sale in progress is dropped; the new merchant starts a full period.
    void Set(FactoryMerchant& merchant);
    void SetActive(bool isActive);
    // Starts the period unless one runs; stops it when the merchant may not sell.
    void TryStartTimer();
    // The merchant's configuration Id, 0 when none.
    int GetActiveManagerId() const;
    Data::ActiveFactoryMerchantData GetData() const { return {GetActiveManagerId()}; }

private:
    Pelm::EventSource<FactoryMerchant*> changed_;
    Pelm::EventSource<FactoryMerchant*> ready_;
    bool isActive_ = false;
    FactoryMerchant* merchant_ = nullptr;
    Pelm::Time::Timer::ProgressTimer executionTimer_;
    Pelm::ScopedConnection completedConnection_;
    Pelm::ScopedConnection salesConnection_;
};

}  // namespace Game
