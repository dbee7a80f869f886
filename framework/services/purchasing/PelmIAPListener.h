// The in-app purchase service. This build has no store connection: it reports
// itself initialised with a failed status, knows no products, and every
// purchase fails within the call.
//
// Both results name the product they are for, so a price button takes only
// the results of its own product. One purchase per product at a time: asking
// again while that product is still pending is refused at once, and the
// pending purchase keeps its own result.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/services/purchasing/PelmProduct.h"

namespace Pelm::Purchasing {

class PelmIAPListener : public Pelm::Common::SingletonBehaviour<PelmIAPListener> {
public:
    enum class InitializationStatus : std::int32_t { Null = 0, Processing = 1, Successed = 2, Failed = 3 };

    Pelm::Event<>& Initialized() { return initialized_; }
    Pelm::Event<const std::string&>& Purchasing() { return purchasing_; }
    Pelm::Event<const std::string&>& Purchased() { return purchased_; }
    Pelm::Event<const std::string&>& PurchaseFailed() { return purchaseFailed_; }

    bool IsInitialized() const { return isInitialized_; }
    InitializationStatus Status() const { return status_; }

    // None for every id here.
    virtual const PelmProduct* GetProduct(const std::string& productId) const;
    // False, with nothing raised, when that product is still pending; otherwise
    // Purchasing(id), then later exactly one of Purchased(id) or PurchaseFailed(id).
    bool Purchase(const std::string& productId);
    bool IsPending(const std::string& productId) const { return pending_.contains(productId); }

    // Where a store connection reports. A result for a product that is not
    // pending is dropped.
    void OnInitialized() { initialized_.Raise(); }
    void OnPurchased(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId);

protected:
    void OnAwake() override;
    // Hands the pending purchase to the store; here it fails within the call.
    virtual void BeginPurchase(const std::string& productId);
    void SetInitialized(InitializationStatus status);

private:
    Pelm::EventSource<> initialized_;
    Pelm::EventSource<const std::string&> purchasing_;
    Pelm::EventSource<const std::string&> purchased_;
    Pelm::EventSource<const std::string&> purchaseFailed_;
    std::set<std::string> pending_;
    bool isInitialized_ = false;
    InitializationStatus status_ = InitializationStatus::Null;
};

}  // namespace Pelm::Purchasing
