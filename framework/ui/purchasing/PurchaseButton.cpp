/*
 * Shows a product's price once the store service is initialized, and carries one purchase at a
 * time from click to result. A non-empty _requestedId marks the wait; StopWaiting ends it on
 * success, failure or refusal.
 */
#include "framework/ui/purchasing/PurchaseButton.h"

#include "engine/ui/Button.h"
#include "framework/services/purchasing/PelmIAPListener.h"

namespace Pelm::Purchasing {

void PurchaseButton::SetProductId(const std::string& productId) {
    _productId = productId;
    PelmIAPListener* service = PelmIAPListener::Instance();
    if (service && service->IsInitialized()) {
        UpdatePrice();
        return;
    }
    ShowPrice(NoPrice);
    if (!service) return;
    serviceInitialized_ = service->Initialized().Subscribe([this] {
        // Listens once. UpdatePrice reads _productId at that moment, so an id set during the wait
        // is the one priced.
        serviceInitialized_.Disconnect();
        UpdatePrice();
    });
}

void PurchaseButton::UpdatePrice() {
    PelmIAPListener* service = PelmIAPListener::Instance();
    if (!service || !service->IsInitialized()) return;
    const PelmProduct* product = service->GetProduct(_productId);
    ShowPrice(product && !product->PriceValue.empty() ? product->PriceValue : NoPrice);
}

void PurchaseButton::ShowPrice(const std::string& price) {
    if (_priceDisplay) _priceDisplay->SetValue(price);
}

void PurchaseButton::Start() {
    if (auto* button = GetComponent<Engine::UI::Button>()) click_ = button->onClick().Subscribe([this] { Buy(); });
}

void PurchaseButton::Buy() {
    // An empty id has to be refused, since an empty _requestedId means that nothing is awaited.
    if (_productId.empty() || IsWaiting()) return;
    PelmIAPListener* service = PelmIAPListener::Instance();
    if (!service) return;
    // Subscribed before asking: the service may answer within the call.
    _requestedId = _productId;
    servicePurchased_ = service->Purchased().Subscribe([this](const std::string& id) {
        // Matched against the id asked for, as _productId may change meanwhile: after asking for
        // "a" and switching to "b", the result for "a" still counts.
        if (id != _requestedId) return;
        // The wait ends before the event goes out, so Purchased() handlers already see IsWaiting()
        // as false.
        StopWaiting();
        purchased_.Raise();
    });
    serviceFailed_ = service->PurchaseFailed().Subscribe([this](const std::string& id) {
        if (id == _requestedId) StopWaiting();
    });
    if (!service->Purchase(_requestedId)) StopWaiting();
}

void PurchaseButton::StopWaiting() {
    _requestedId.clear();
    servicePurchased_.Disconnect();
    serviceFailed_.Disconnect();
}

}  // namespace Pelm::Purchasing
