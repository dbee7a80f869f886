/*
 * Two sources, the influence balance and the mining income, lead to the same Render, which reads
 * both values afresh and ignores the one the event carries.
 */
#include "game/ui/hud/InfluenceDisplay.h"

#include "framework/values/ScientificNotationExtension.h"
#include "framework/values/currencies/ICurrency.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/ui/hud/InfluenceMining.h"

namespace Game::UI::Hud {

void InfluenceDisplay::Init() {
    GameInfo* gameInfo = GameInfo::Instance();
    GameCurrency* currency = gameInfo ? gameInfo->Currency() : nullptr;
    if (currency == nullptr) return;
    _influence = &currency->Influence();
    balance_ = _influence->ValueChanged().Subscribe([this](double) { Render(); });
    // If the mining is initialised after this display, the income drawn first is 0; its own Init
    // raises a change, which brings the real figure in.
    if (auto* mining = _influenceMining.get())
        income_ = mining->ValueChanged().Subscribe([this](double) { Render(); });
    Render();
}

void InfluenceDisplay::OnDestroy() {
    balance_.Disconnect();
    income_.Disconnect();
}

void InfluenceDisplay::Render() {
    auto* display = _display.get();
    if (display == nullptr || _influence == nullptr) return;
    const InfluenceMining* mining = _influenceMining.get();
    // Without a mining component the income is written as 0, and the balance still shows.
    display->SetValue(ScientificNotationExtension::ToScnString(_influence->Value(), 2),
                      ScientificNotationExtension::ToScnString(mining ? mining->Value() : 0.0, 2));
}

}  // namespace Game::UI::Hud
