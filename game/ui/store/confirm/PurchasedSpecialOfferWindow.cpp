/*
 * Fills the labels from a special offer, then opens the window. An offer without content leaves
 * the icon, name and description as they were, while the multiplier is still refreshed from the
 * bonus value read at this call.
 */
#include "game/ui/store/confirm/PurchasedSpecialOfferWindow.h"

#include "framework/localization/TextFormat.h"
#include "game/purchasing/SpecialOffer.h"

namespace Game::Purchasing::UI {

void PurchasedSpecialOfferWindow::Open(SpecialOffer& offer) {
    const auto& content = offer.Config().OfferData.Content;
    if (!content.empty()) {
        const Data::SingleOfferData& first = content.front();
        if (auto* icon = _icon.get()) icon->SetSprite(first.Icon);
        if (auto* label = _name.get()) label->SetValue(first.Name);
        if (auto* label = _description.get()) label->SetValue(first.Description);
    }
    if (auto* label = _multiplier.get()) label->SetValue(Pelm::Localizations::NumberText(offer.Bonus().Value()));
    Window::Open();
}

}  // namespace Game::Purchasing::UI
