/*
 * Keeps the ids of pending purchases in a set: Purchase adds one, and its first result removes it
 * and raises the matching event.
 */
#include "framework/services/purchasing/PelmIAPListener.h"

namespace Pelm::Purchasing {

void PelmIAPListener::OnAwake() { SetInitialized(InitializationStatus::Failed); }

void PelmIAPListener::SetInitialized(InitializationStatus status) {
    isInitialized_ = true;
    status_ = status;
    OnInitialized();
}

const PelmProduct* PelmIAPListener::GetProduct(const std::string&) const { return nullptr; }

bool PelmIAPListener::Purchase(const std::string& productId) {
    // Inserted before Purchasing is raised, so a handler asking for the same product again is
    // refused.
    if (!pending_.insert(productId).second) return false;
    purchasing_.Raise(productId);
    BeginPurchase(productId);
    return true;
}

// Purchase still returns true, although PurchaseFailed has been raised by then.
void PelmIAPListener::BeginPurchase(const std::string& productId) { OnPurchaseFailed(productId); }

void PelmIAPListener::OnPurchased(const std::string& productId) {
    // The id is copied: a handler may drop the string it was handed.
    const std::string id = productId;
    if (pending_.erase(id) == 0) return;
    purchased_.Raise(id);
}

void PelmIAPListener::OnPurchaseFailed(const std::string& productId) {
    const std::string id = productId;
    // Erased before the raise, so a handler may retry the same product.
    if (pending_.erase(id) == 0) return;
    purchaseFailed_.Raise(id);
}

}  // namespace Pelm::Purchasing
