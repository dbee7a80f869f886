/*
 * Shows the free calendar as a list of day rows and as the current day's reward with its claim.
 * Both components subscribe to the calendar's Changed event in Init and then call their handler
 * once themselves, so they start from the present state. A claim runs from the button or the ad
 * into Receive, which asks the calendar first, then accrues the reward and reports the claim to
 * the calendar.
 */
#include "game/ui/store/freerewards/FreeCalendarPage.h"

#include <string>

#include "framework/localization/TextFormat.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/economy/rewards/RewardAccrual.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/FreeCalendar.h"
#include "game/purchasing/Purchases.h"
#include "game/ui/store/freerewards/TimerBinding.h"

namespace Game::Purchasing::UI {

namespace {

// Null when the game info or its purchases are absent; both components then leave Init without
// subscribing.
FreeCalendar* TheCalendar() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    return gameInfo && gameInfo->Purchases() ? &gameInfo->Purchases()->FreeCalendar() : nullptr;
}

}  // namespace

// --- FreeCalendarItem ---

void FreeCalendarItem::Init(const Data::FreeCalendarConfig& config) {
    day_ = config.Day;
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* label = _day.get()) label->SetValue(std::to_string(config.Day));
    // Only the first reward's count is shown, and a day without rewards leaves the label
    // untouched.
    if (auto* label = _count.get(); label && !config.Rewards.empty())
        label->SetValue(Pelm::Localizations::NumberText(config.Rewards.front().Count));
}

void FreeCalendarItem::SetReceived(int days) {
    // With days = 3, day 3 is marked (3 < 4) and day 4 is not (4 < 4 fails).
    if (auto* received = _receivedSwitch.get()) received->SetState(day_ < days + 1);
}

// --- FreeCalendarPage ---

void FreeCalendarPage::Init() {
    FreeCalendar* calendar = TheCalendar();
    // Filled _items mean the rows were built before, so a repeated call neither duplicates them
    // nor subscribes again.
    if (!calendar || !_rowTemplate || !_items.empty()) return;
    for (const auto& config : *calendar) {
        FreeCalendarItem* item = _rowTemplate(_parentItems.get());
        if (!item) continue;
        item->gameObject()->SetActive(true);
        item->Init(*config);
        _items.emplace_back(item);
        if (auto* group = _layoutGroup.get()) group->Add(item);
    }
    changed_ = calendar->Changed().Subscribe([this](FreeCalendar& c) { OnDayChanged(c); });
    OnDayChanged(*calendar);
}

void FreeCalendarPage::OnDayChanged(FreeCalendar& calendar) {
    for (const auto& ref : _items)
        if (FreeCalendarItem* item = ref.get()) item->SetReceived(calendar.DaysReceived());
}

// Rows whose Ref yields null are left out, so an index here need not match the one in _items.
std::vector<FreeCalendarItem*> FreeCalendarPage::Items() const {
    std::vector<FreeCalendarItem*> items;
    for (const auto& ref : _items)
        if (FreeCalendarItem* item = ref.get()) items.push_back(item);
    return items;
}

// --- FreeCalendarCurrentItem ---

void FreeCalendarCurrentItem::Init() {
    _rewardAccrual = RewardAccrual::Instance();
    calendar_ = TheCalendar();
    if (!calendar_) return;
    // Instance needs no second null check: TheCalendar returns a calendar only when the game info
    // exists.
    inspiration_ = Game::GameInfo::Instance()->Inspiration();
    changed_ = calendar_->Changed().Subscribe([this](FreeCalendar& c) { OnChanged(c); });
    BindTimer(_timerDisplay.get(), calendar_->Timer());
    OnChanged(*calendar_);
    // An object enabled before Init had no calendar_ yet, so its OnEnable subscribed to nothing
    // and has to be repeated here.
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void FreeCalendarCurrentItem::OnChanged(FreeCalendar& calendar) {
    const Data::FreeCalendarConfig& current = calendar.Current();
    if (auto* icon = _icon.get()) icon->SetSprite(current.Icon);
    if (current.Rewards.empty()) return;
    _offerData = current.Rewards.front();
    if (auto* label = _day.get()) label->SetValue(std::to_string(current.Day));
    auto* label = _rewardFormatted.get();
    if (!label) return;
    label->SetKey(_offerData.Description, false);
    // A zero ParamValue, an absent collection and a failed lookup all give null here, and the
    // reward is then shown as a plain count.
    Game::FlagInspiration* inspiration =
        _offerData.ParamValue != 0 && inspiration_ ? inspiration_->GetItem(_offerData.ParamValue) : nullptr;
    if (inspiration) {
        // What the inspiration raises, as its own description says it (a percent) and for how long.
        const auto& config = inspiration->Config();
        // A bonus value of 0.25 is shown as 25. The text behind the key gets two values in this
        // branch, percent and minutes, but only one in the other.
        label->SetValue(Pelm::Localizations::NumberText(inspiration->Bonus().Value() * 100),
                        Pelm::Time::TimeConvertor::ToString(config.Duration, Pelm::Time::TimeFormat::OnlyMinutes));
    } else {
        label->SetValue(Pelm::Localizations::NumberText(_offerData.Count));
    }
}

void FreeCalendarCurrentItem::OnEnable() {
    // Init may call this on top of the engine's own call; starting from no connections keeps one
    // event from being handled twice.
    OnDisable();
    if (!calendar_) return;
    if (auto* button = _receiveButton.get()) purchased_ = button->Purchased().Subscribe([this] { Receive(1); });
    // The multiplier is the only difference between the two ways to claim: a Count of 50 gives 50
    // by the button and 100 by the ad.
    if (auto* ads = _adsWatching.get()) watched_ = ads->Watched().Subscribe([this](bool) { Receive(2); });
}

// changed_ stays connected, so the item keeps following the calendar while disabled; Destroy drops
// it.
void FreeCalendarCurrentItem::OnDisable() {
    purchased_.Disconnect();
    watched_.Disconnect();
}

// calendar_ is used unchecked because OnEnable subscribes the callers of this method only once it
// is set.
void FreeCalendarCurrentItem::Receive(int multiplier) {
    // Nothing is granted for a claim the cooldown refuses.
    if (!calendar_->CanReceive()) return;
    Data::SingleOfferData reward = _offerData;
    reward.Count *= multiplier;
    _offerData = reward;
    if (auto* accrual = _rewardAccrual.get()) accrual->Accrue(reward);
    calendar_->OnBonusRecived();
}

}  // namespace Game::Purchasing::UI
