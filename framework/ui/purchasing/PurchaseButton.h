// A price button for a store product: shows the store's price ("-----" when
// there is none) and buys the product when its button is pressed. It waits
// for the result of the product it asked for and takes no other; presses
// while it waits, or that the service refuses, change nothing.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/common/IPurchase.h"
#include "framework/localization/FormattedLocalizedTmp.h"

namespace Pelm::Purchasing {

class PurchaseButton : public Engine::Behaviour, public PelmLibrary::Common::IPurchase {
public:
    static inline const std::string NoPrice = "-----";

    Pelm::Event<>& Purchased() override { return purchased_; }

    void SetProductId(const std::string& productId);
    const std::string& ProductId() const { return _productId; }

    // Scene setup.
    void SetPriceDisplay(Pelm::Localizations::FormattedLocalizedTmp* display) { _priceDisplay = display; }

    void Start() override;
    // Whether the button asked for a purchase whose result has not come yet.
    bool IsWaiting() const { return !_requestedId.empty(); }

private:
    void UpdatePrice();
    void ShowPrice(const std::string& price);
    void Buy();
    void StopWaiting();

    std::string _productId;
    std::string _requestedId;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _priceDisplay;
    Pelm::EventSource<> purchased_;
    Pelm::ScopedConnection serviceInitialized_;
    Pelm::ScopedConnection servicePurchased_;
    Pelm::ScopedConnection serviceFailed_;
    Pelm::ScopedConnection click_;
};

}  // namespace Pelm::Purchasing
