// A gem pack on sale: its icon, name, gems and price button. A completed
// payment buys the pack (the gem set grants the gems).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/purchasing/PurchaseButton.h"

namespace Game::Purchasing::Offers {
class SingleOffer;
}

namespace Game::Purchasing::UI::Windows::InGameStore::Gems {

// Does not own its pack: the item points at an offer held elsewhere, and that offer must outlive
// the item's use of it.
class GemOfferItem : public Engine::Behaviour {
public:
    void Init(Offers::SingleOffer& offer);
    Offers::SingleOffer* Offer() const { return _offer; }

    // Scene setup.
    void SetIconImage(Engine::UI::Image* image) { _icon = image; }
    void SetNameLabel(Pelm::Localizations::LocalizedTmp* label) { _name = label; }
    void SetRewardLabel(Pelm::Localizations::FormattedLocalizedTmp* label) { _rewardFormatted = label; }
    void SetPurchaseButton(Pelm::Purchasing::PurchaseButton* button) { _purchaseButton = button; }

    void OnEnable() override;
    // Ends the button subscription, so a payment reported while the item is disabled does not
    // reach it through this connection.
    void OnDisable() override { buttonPurchased_.Disconnect(); }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::LocalizedTmp> _name;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _rewardFormatted;
    Engine::Ref<Pelm::Purchasing::PurchaseButton> _purchaseButton;
    // Null in a new item, so Offer() can return null.
    Offers::SingleOffer* _offer = nullptr;
    // Declared last and therefore destroyed first, while the fields above still exist for a
    // handler that uses them.
    Pelm::ScopedConnection buttonPurchased_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore::Gems
