/*
 * Open loads one pack into the widgets and the price button, and keeps it so that OnPurchased can
 * grant the same pack.
 */
#include "game/ui/store/confirm/NotEnoughOfferWindow.h"

#include "game/purchasing/offers/SingleOffer.h"

namespace Game::Purchasing::UI {

void NotEnoughOfferWindow::Open(Offers::SingleOffer& offer) {
    _offer = &offer;
    const Data::SingleOfferConfig& config = offer.Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* label = _name.get()) label->SetValue(config.Name);
    if (auto* label = _description.get()) {
        label->SetKey(config.Description, false);
        label->SetValue(config.Count);
    }
    if (auto* button = _purchaseButton.get()) button->SetProductId(config.ProductId);
    // Comes last, so the window appears with its texts and product already set.
    Window::Open();
}

void NotEnoughOfferWindow::OnEnable() {
    if (auto* button = _purchaseButton.get())
        purchased_ = button->Purchased().Subscribe([this] { OnPurchased(); });
}

void NotEnoughOfferWindow::OnPurchased() {
    // The inherited Open can show the window without a pack; a payment then only closes it.
    if (_offer) _offer->Purchase();
    Close();
}

}  // namespace Game::Purchasing::UI
