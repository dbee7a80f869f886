// The in-app purchase service. This build has no store connection: it reports
// itself initialised with a failed status, knows no products, and every
// purchase fails within the call.
#pragma once

#include <cstdint>
#include <string>

#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/services/purchasing/PelmProduct.h"

namespace Pelm::Purchasing {

class PelmIAPListener : public Pelm::Common::SingletonBehaviour<PelmIAPListener> {
public:
    enum class InitializationStatus : std::int32_t { Null = 0, Processing = 1, Successed = 2, Failed = 3 };

    Pelm::Event<>& Initialized() { return initialized_; }
    Pelm::Event<>& Purchasing() { return purchasing_; }
    Pelm::Event<>& Purchased() { return purchased_; }
    Pelm::Event<>& PurchaseFailed() { return purchaseFailed_; }

    bool IsInitialized() const { return isInitialized_; }
    InitializationStatus Status() const { return status_; }

    // None for every id here.
    virtual const PelmProduct* GetProduct(const std::string& productId) const;
    // Purchasing, then PurchaseFailed; Purchased never comes.
    virtual void Purchase(const std::string& productId);

    // Where a store connection would report; nothing calls them here.
    void OnInitialized() { initialized_.Raise(); }
    void OnPurchasing() { purchasing_.Raise(); }
    void OnPurchased() { purchased_.Raise(); }
    void OnPurchaseFailed() { purchaseFailed_.Raise(); }

protected:
    void OnAwake() override;

private:
    Pelm::EventSource<> initialized_;
    Pelm::EventSource<> purchasing_;
    Pelm::EventSource<> purchased_;
    Pelm::EventSource<> purchaseFailed_;
    bool isInitialized_ = false;
    InitializationStatus status_ = InitializationStatus::Null;
};

}  // namespace Pelm::Purchasing
