/*
 * Mirrors the bound requirement's full-investment availability on the marker, following it only
 * between enabling and disabling.
 */
#include "game/ui/widgets/InvestProductAvailableDisplay.h"

namespace Game::UI::Display {

void InvestProductAvailableDisplay::Build(Game::Investable::InvestmentProduct& investmentProduct) {
    _investmentProduct = &investmentProduct;
    if (!isActiveAndEnabled()) return;
    Follow();
}

void InvestProductAvailableDisplay::OnEnable() {
    if (_investmentProduct) Follow();
}

void InvestProductAvailableDisplay::Follow() {
    // The subscription reports only later changes, so the present state is shown first.
    Show(_investmentProduct->IsInvestFullAvailable());
    availabilityChanged_ =
        _investmentProduct->InvestFullAvailabilityChanged().Subscribe([this](bool available) { Show(available); });
}

void InvestProductAvailableDisplay::Show(bool shown) {
    if (auto* marker = _marker.get()) marker->SetActive(shown);
}

}  // namespace Game::UI::Display
