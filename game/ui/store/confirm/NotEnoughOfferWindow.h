// The gem-shortfall offer: the gem pack that covers what a spend lacked, with
// its price button; buying it grants the gems and closes the window.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"
#include "framework/ui/windows/Window.h"

namespace Game::Purchasing::Offers {
class SingleOffer;
}

namespace Game::Purchasing::UI {

class NotEnoughOfferWindow : public Pelm::UI::Windows::Window {
public:
    using Window::Open;
    // Shows the pack and sells its product; then opens.
    void Open(Offers::SingleOffer& offer);
    Offers::SingleOffer* Offer() const { return _offer; }

    // Scene setup.
    void SetIconImage(Engine::UI::Image* image) { _icon = image; }
    void SetNameLabel(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetDescriptionLabel(Pelm::Localizations::FormattedLocalizedTmp* label) { _description = label; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    void OnDisable() override { purchased_.Disconnect(); }

private:
    void OnPurchased();

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _description;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    Offers::SingleOffer* _offer = nullptr;
    Pelm::ScopedConnection purchased_;
};

}  // namespace Game::Purchasing::UI
