/*
 * Grants the daily chest's gems and timed bonus once the window's ad has been watched. Init stores
 * the chest, the bonuses and the gem currency and fills the labels, and OnEnable subscribes to the
 * ad. OnWatched then grants both rewards, marks the chest as taken and closes the window. Until
 * Init has found the purchases, chest_ is null and a watched ad grants nothing.
 */
#include "game/ui/store/freerewards/FreeOfferWindow.h"

#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/FreeBonuses.h"
#include "game/purchasing/FreeDailyChest.h"
#include "game/purchasing/Purchases.h"

namespace Game::Purchasing::UI {

namespace {
// The double income shown as "100 % more for 15 minutes".
constexpr const char* kBonusPercent = "100";
// 900 / 60 = 15. The division is whole, so a _bonusesTime of 930 would still be shown as 15.
constexpr int kBonusMinutes = FreeOfferWindow::_bonusesTime / 60;
}  // namespace

void FreeOfferWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo || !gameInfo->Purchases()) return;
    chest_ = &gameInfo->Purchases()->FreeDailyChest();
    freeBonuses_ = &gameInfo->Purchases()->FreeBonuses();
    gems_ = &gameInfo->Currency()->Gems();
    if (auto* label = _gems.get()) label->SetValue(_gemsCount);
    for (auto* label : {_gold.get(), _research.get()})
        if (label) label->SetValue(kBonusPercent, std::to_string(kBonusMinutes));
}

void FreeOfferWindow::OnEnable() {
    if (auto* ads = _adsWatching.get()) watched_ = ads->Watched().Subscribe([this](bool) { OnWatched(); });
}

void FreeOfferWindow::OnWatched() {
    // One chest per opening: a late second reward while the window closes takes nothing more.
    if (!chest_ || State() == StateWindow::Closing || State() == StateWindow::Close) return;
    freeBonuses_->Activate(_bonusesTime);
    gems_->Add(_gemsCount);
    chest_->Recive();
    Close();
}

}  // namespace Game::Purchasing::UI
