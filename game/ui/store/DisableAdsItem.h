// The ad removal's row on the special offers page: offered while not owned,
// hidden once it is (owning it buys nothing again and counts nothing).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/purchasing/PurchaseButton.h"

namespace Pelm::Ads::Disabling {
class DisabledAds;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class DisableAdsItem : public Engine::Behaviour {
public:
    Pelm::Event<>& Purchased() { return purchased_; }

    // False, with the row hidden, when the ad removal is owned already.
    bool Init(Pelm::Ads::Disabling::DisabledAds& disabledAds);

    // Scene setup.
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    void OnDisable() override { buttonPurchased_.Disconnect(); }

private:
    void OnPurchased();

    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    Pelm::Ads::Disabling::DisabledAds* _disabledAds = nullptr;
    Pelm::EventSource<> purchased_;
    Pelm::ScopedConnection buttonPurchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
