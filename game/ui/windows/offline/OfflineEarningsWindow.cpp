/*
 * Holds an offered reward from Open until the window closes, then pays it out once. A watched ad
 * or a gem purchase does not pay by itself: it sets the multiplied amounts and closes the window,
 * and the closing handler pays whatever amounts are then set. Closing without either choice takes
 * the same path with a multiplier of 1. The isOwed_ flag links the steps, set by Open and cleared
 * just before paying.
 */
#include "game/ui/windows/offline/OfflineEarningsWindow.h"

#include "config/purchasing/RewardType.h"
#include "framework/time/TimeConvertor.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/OfflineEarnings.h"

namespace Game::UI::Windows {

namespace {
// An offer of 100 gold pays 200 after an ad and 300 after a gem purchase.
constexpr int kAdMultiplier = 2;
constexpr int kGemsMultiplier = 3;
}  // namespace

void OfflineEarningsWindow::Init() {
    _rewardAccrual = Purchasing::RewardAccrual::Instance();
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    // Without a GameInfo the earnings rules stay null, and Open then takes the maximum time as 0.
    if (!gameInfo) return;
    _offlineEarnings = gameInfo->OfflineEarnings();
    _gemsCurrency = &gameInfo->Currency()->Gems();
    if (auto* buy = _buyButton.get()) {
        buy->Init(*_gemsCurrency);
        buy->SetPrice(_price);
    }
}

void OfflineEarningsWindow::Open(double rewardMinutes, OfflineReward offlineReward) {
    offered_ = offlineReward;
    _offlineReward = offlineReward;
    // Set before the base Open, so the reward already counts as owed while the window is opening.
    isOwed_ = true;
    const double maximumSeconds = _offlineEarnings ? _offlineEarnings->Time() : 0;
    if (auto* text = _currentTime.get()) text->SetText(Pelm::Time::TimeConvertor::GetStringTime(rewardMinutes * 60));
    if (auto* label = _maximumTime.get()) label->SetValue(Pelm::Time::TimeConvertor::GetStringTime(maximumSeconds));
    // The maximum is in seconds and the reward in minutes: 60 minutes against 7200 seconds gives
    // 60 / 120, a half-full bar. A maximum of 0 would divide by zero, so the bar is shown full
    // instead.
    if (auto* bar = _progressBar.get())
        bar->SetValue(maximumSeconds > 0 ? static_cast<float>(rewardMinutes / (maximumSeconds / 60)) : 1.0f);
    RenderAmounts();
    Window::Open();
}

void OfflineEarningsWindow::AccrueReward(int multiplier) {
    Multiply(multiplier);
}

void OfflineEarningsWindow::Multiply(int multiplier) {
    _multiplier = multiplier;
    // Always starts from the offered amounts, so multipliers replace each other and do not
    // compound: 100 gold doubled and then tripled is 300, not 600.
    _offlineReward = {offered_.Gold * multiplier, offered_.ResearchPoints * multiplier};
    RenderAmounts();
}

void OfflineEarningsWindow::RenderAmounts() {
    using Game::ScientificNotationExtension;
    if (auto* label = _gold.get()) label->SetValue(ScientificNotationExtension::ToScnString(_offlineReward.Gold, 0));
    if (auto* label = _researchPoints.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_offlineReward.ResearchPoints, 0));
}

void OfflineEarningsWindow::OnEnable() {
    _multiplier = 1;
    SetControlsOn(true);
    if (auto* ads = _adsWatching.get()) watched_ = ads->Watched().Subscribe([this](bool) { OnWatched(); });
    if (auto* buy = _buyButton.get()) purchased_ = buy->Purchased().Subscribe([this] { OnPurchased(); });
    closing_ = Closing().Subscribe([this](Window*) { OnClosing(); });
}

void OfflineEarningsWindow::OnDisable() {
    watched_.Disconnect();
    purchased_.Disconnect();
    closing_.Disconnect();
}

// Opening counts as well as Open, so a choice made during the opening still applies. Any other
// state refuses it.
bool OfflineEarningsWindow::IsTakingChoices() const {
    return isOwed_ && (State() == StateWindow::Opening || State() == StateWindow::Open);
}

void OfflineEarningsWindow::SetControlsOn(bool isOn) {
    if (auto* ads = _adsWatching.get()) ads->SetIsOn(isOn);
    if (auto* buy = _buyButton.get()) buy->SetState(isOn);
}

void OfflineEarningsWindow::OnWatched() {
    // A video that pays out after the close began comes too late.
    if (!IsTakingChoices()) return;
    // Must come before Close, since the closing handler pays the amounts set here.
    Multiply(kAdMultiplier);
    Close();
}

void OfflineEarningsWindow::OnPurchased() {
    if (!IsTakingChoices()) return;
    Multiply(kGemsMultiplier);
    Close();
}

void OfflineEarningsWindow::OnClosing() {
    SetControlsOn(false);
    if (!isOwed_) return;
    // Cleared before anything is paid, so a further closing event finds nothing owed and returns
    // above.
    isOwed_ = false;
    if (Game::GameInfo* gameInfo = Game::GameInfo::Instance())
        gameInfo->Currency()->Gold().AddSilent(_offlineReward.Gold);
    if (auto* accrual = _rewardAccrual.get())
        accrual->Accrue(Game::RewardType::ResearchPoints, _offlineReward.ResearchPoints);
    // Raised last, so listeners hear of the pay-out after the gold and the research points have
    // been handed over.
    gotReward_.Raise(_multiplier);
}

}  // namespace Game::UI::Windows
