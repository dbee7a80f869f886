/*
 * Open fixes the reward and marks it as owed before the window appears, and OnWatched pays exactly
 * that stored amount, so the label and the payment agree.
 */
#include "game/ui/store/adoffers/GoldOfferWindow.h"

#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::Purchasing {

void GoldOfferWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo && gameInfo->Currency()) gold_ = &gameInfo->Currency()->Gold();
    if (RewardAccrual* accrual = RewardAccrual::Instance()) _profitCalculator = accrual->GoldProfitCalculator();
}

void GoldOfferWindow::Open() {
    // Without a calculator the reward is 0.
    _reward = _profitCalculator ? _profitCalculator->Calculate(_multiplier) : 0;
    isOwed_ = true;
    if (auto* label = _tmpReward.get()) label->SetValue(Game::ScientificNotationExtension::ToScnString(_reward, 0));
    Window::Open();
}

void GoldOfferWindow::OnEnable() {
    if (auto* ads = _adsWatching.get()) watched_ = ads->Watched().Subscribe([this](bool) { OnWatched(); });
}

void GoldOfferWindow::OnWatched() {
    // With no gold to pay into, the reward stays owed and the window stays open.
    if (!isOwed_ || !gold_) return;
    // Cleared before paying and closing, so a second ad event meanwhile pays nothing.
    isOwed_ = false;
    gold_->AddSilent(_reward);
    Close();
}

}  // namespace Game::Purchasing
