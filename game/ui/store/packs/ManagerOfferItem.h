// A pack of masters on sale: its name, the number of masters and the price
// button. A completed payment buys the pack.
#pragma once

#include "config/purchasing/PromoOfferConfig.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"

namespace Game::Purchasing::Offers::Regular {
class RegularOffer;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class ManagerOfferItem : public Engine::Behaviour {
public:
    // After the pack was bought, with a copy of its contents.
    Pelm::Event<const Data::MultiOfferData&>& Purchased() { return purchased_; }

    // Shows the pack (the masters of its first line) and sells its product.
    void Init(Offers::Regular::RegularOffer& offer);
    Offers::Regular::RegularOffer* Offer() const { return _regularOffer; }

    // Scene setup.
    void SetNameLabel(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetCountDisplay(Pelm::Localizations::FormattedLocalizedTmp* label) { _countDisplay = label; }
    void SetCountDescription(Pelm::Localizations::FormattedLocalizedTmp* label) { _countDescription = label; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    void OnDisable() override { buttonPurchased_.Disconnect(); }

private:
    void OnPurchased();

    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _countDisplay;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _countDescription;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    Pelm::EventSource<const Data::MultiOfferData&> purchased_;
    Offers::Regular::RegularOffer* _regularOffer = nullptr;
    Data::MultiOfferData _offer;
    Pelm::ScopedConnection buttonPurchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
