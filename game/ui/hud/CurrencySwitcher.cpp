/*
 * The artifacts window's Opening and Closing events both end in Swap, which gives the two bars
 * opposite orders; the subscriptions last from enable to disable.
 */
#include "game/ui/hud/CurrencySwitcher.h"

namespace Game::UI::Hud {

void CurrencySwitcher::Awake() {
    // SetActive acts at once, so the scene starts without the fade that Swap uses.
    if (auto* general = _generalCurrency.get()) general->SetActive(true);
    if (auto* rareOres = _rareOreCurrency.get()) rareOres->SetActive(false);
}

void CurrencySwitcher::OnEnable() {
    auto* window = _artifactsWindow.get();
    // With no window to follow, the state set in Awake stays.
    if (window == nullptr) return;
    opening_ = window->Opening().Subscribe([this](Pelm::UI::Windows::Window*) { Swap(true); });
    closing_ = window->Closing().Subscribe([this](Pelm::UI::Windows::Window*) { Swap(false); });
}

void CurrencySwitcher::OnDisable() {
    opening_.Disconnect();
    closing_.Disconnect();
}

void CurrencySwitcher::Swap(bool rareOres) {
    if (auto* general = _generalCurrency.get()) general->Switch(!rareOres);
    if (auto* ores = _rareOreCurrency.get()) ores->Switch(rareOres);
}

}  // namespace Game::UI::Hud
