// A special offer's row: icon, name, what its first reward does, its multiplier
// now and after the next purchase, and the price button. A completed payment
// buys the offer and hides the row.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"

namespace Game::Purchasing {
class SpecialOffer;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class SpecialOfferItem : public Engine::Behaviour {
public:
    Pelm::Event<SpecialOfferItem*>& Purchased() { return purchased_; }
    SpecialOffer* Offer() const { return _offer; }

    void Init(SpecialOffer& offer);
    // Stops following the offer's level.
    void Release() { upgraded_.Disconnect(); }

    // Scene setup.
    void SetIcon(Engine::UI::Image* icon) { _icon = icon; }
    void SetName(Pelm::Localizations::LocalizedTmp* name) { _name = name; }
    void SetDescription(Pelm::Localizations::LocalizedTmp* description) { _description = description; }
    void SetMultiplier(Pelm::Localizations::FormattedLocalizedTmp* multiplier) { _multiplier = multiplier; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    void OnDisable() override { buttonPurchased_.Disconnect(); }

private:
    void ShowMultiplier();
    void OnPurchased();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _description;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _multiplier;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    Pelm::EventSource<SpecialOfferItem*> purchased_;
    SpecialOffer* _offer = nullptr;
    Pelm::ScopedConnection upgraded_;
    Pelm::ScopedConnection buttonPurchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
