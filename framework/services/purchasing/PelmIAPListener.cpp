#include "framework/services/purchasing/PelmIAPListener.h"

namespace Pelm::Purchasing {

void PelmIAPListener::OnAwake() {
    isInitialized_ = true;
    status_ = InitializationStatus::Failed;
    OnInitialized();
}

const PelmProduct* PelmIAPListener::GetProduct(const std::string&) const { return nullptr; }

void PelmIAPListener::Purchase(const std::string&) {
    OnPurchasing();
    OnPurchaseFailed();
}

}  // namespace Pelm::Purchasing
