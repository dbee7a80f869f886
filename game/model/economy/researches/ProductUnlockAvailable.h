// Tells the screens when the next product can be opened: the lowest-Id product
// not yet open is researched and the player has the gold for it.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/IValue.h"

namespace Game {

class Product;
class ResearchCollection;

// A trailing underscore: a leading one before a capital letter is reserved in C++.
namespace GameInfo_::Research {

class ProductUnlockAvailable {
public:
    // Watches the gold of the player's currencies (throws std::logic_error when there are none).
    explicit ProductUnlockAvailable(ResearchCollection& researchCollection);
    ProductUnlockAvailable(ResearchCollection& researchCollection,
                           Pelm::Common::Values::IValue<double>& gold);
    ProductUnlockAvailable(const ProductUnlockAvailable&) = delete;
    ProductUnlockAvailable& operator=(const ProductUnlockAvailable&) = delete;

    // Raised only when IsPurchaseAvailable changes.
    Pelm::Event<bool>& PurchaseAvailableChanged() { return purchaseAvailableChanged_; }
    bool IsPurchaseAvailable() const { return isPurchaseAvailable_; }
    // The next product to open, or nullptr once every product is open.
    Product* TargetProduct() const { return _targetProduct; }

    // After a prestige reset: the target is looked for again from Id 1.
    void Rebuild();

private:
    void FindTarget(int fromId);
    void Evaluate();
    void SetAvailable(bool available);

    Pelm::EventSource<bool> purchaseAvailableChanged_;
    bool isPurchaseAvailable_ = false;
    ResearchCollection& _researchCollection;
    Pelm::Common::Values::IValue<double>& _goldCurrency;
    Product* _targetProduct = nullptr;
    Pelm::ScopedConnection goldConnection_;
    Pelm::ScopedConnection openedConnection_;
    Pelm::ScopedConnection researchedConnection_;
};

}  // namespace GameInfo_::Research
}  // namespace Game
