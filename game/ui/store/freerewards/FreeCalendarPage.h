// The free calendar's page of the store: one row per day of the cycle (its
// icon, number and count, marked once claimed in this cycle) and the item of
// the day to claim, whose claim can be doubled by a rewarded ad. The claim and
// the ad are offered only while the cooldown is idle; a claim the calendar
// refuses grants nothing.
#pragma once

#include <functional>
#include <vector>

#include "config/purchasing/FreeCalendarConfig.h"
#include "config/purchasing/SingleOfferData.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/ui/ads/AdsWatching.h"
#include "framework/ui/layout/LayoutItem.h"
#include "framework/ui/layout/VerticalLayoutGroupDisplay.h"
#include "framework/ui/purchased/FreePurchaseButton.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/TimerDisplay.h"

namespace Game {
class Inspiration;
}
namespace Game::Purchasing {
class FreeCalendar;
class RewardAccrual;
}  // namespace Game::Purchasing

namespace Game::Purchasing::UI {

class FreeCalendarItem : public Pelm::UI::LayoutItem {
public:
    void Init(const Data::FreeCalendarConfig& config);
    // Marked for the days already claimed in this cycle (Day < days + 1).
    void SetReceived(int days);

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetDay(Pelm::Localizations::FormattedLocalizedTmp* label) { _day = label; }
    void SetCount(Pelm::Localizations::FormattedLocalizedTmp* label) { _count = label; }
    void SetReceivedSwitch(Pelm::Switches::Common::Switch* value) { _receivedSwitch = value; }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _day;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _count;
    Engine::Ref<Pelm::Switches::Common::Switch> _receivedSwitch;
    int day_ = 0;
};

class FreeCalendarPage : public Engine::Behaviour,
                         public Pelm::Initialization::IThreadInitiation,
                         public Pelm::Initialization::IDestroyable {
public:
    using ItemTemplate = std::function<FreeCalendarItem*(Engine::GameObject* parent)>;

    void Init() override;
    void Destroy() override { changed_.Disconnect(); }

    std::vector<FreeCalendarItem*> Items() const;

    // Scene setup.
    void SetItemTemplate(ItemTemplate rowTemplate) { _rowTemplate = std::move(rowTemplate); }
    void SetParentItems(Engine::GameObject* parent) { _parentItems = parent; }
    void SetLayoutGroup(Pelm::UI::VerticalLayoutGroupDisplay* group) { _layoutGroup = group; }

private:
    void OnDayChanged(FreeCalendar& calendar);

    ItemTemplate _rowTemplate;
    Engine::Ref<Engine::GameObject> _parentItems;
    Engine::Ref<Pelm::UI::VerticalLayoutGroupDisplay> _layoutGroup;
    std::vector<Engine::Ref<FreeCalendarItem>> _items;
    Pelm::ScopedConnection changed_;
};

class FreeCalendarCurrentItem : public Engine::Behaviour,
                                public Pelm::Initialization::IThreadInitiation,
                                public Pelm::Initialization::IDestroyable {
public:
    void Init() override;
    void Destroy() override { changed_.Disconnect(); }

    // The reward the next claim grants (doubled by the ad).
    const Data::SingleOfferData& OfferData() const { return _offerData; }

    // Scene setup.
    void SetIcon(Engine::UI::Image* image) { _icon = image; }
    void SetDay(Pelm::Localizations::FormattedLocalizedTmp* label) { _day = label; }
    void SetRewardFormatted(Pelm::Localizations::FormattedLocalizedTmp* label) { _rewardFormatted = label; }
    void SetTimerDisplay(Pelm::Timer::Display::TimerDisplay* display) { _timerDisplay = display; }
    void SetReceiveButton(Pelm::Common::Purchased::FreePurchaseButton* button) { _receiveButton = button; }
    void SetAdsWatching(Pelm::Ads::UI::AdsWatching* ads) { _adsWatching = ads; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChanged(FreeCalendar& calendar);
    void Receive(int multiplier);

    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _day;
    Engine::Ref<Pelm::Localizations::FormattedLocalizedTmp> _rewardFormatted;
    Engine::Ref<Pelm::Timer::Display::TimerDisplay> _timerDisplay;
    Engine::Ref<Pelm::Common::Purchased::FreePurchaseButton> _receiveButton;
    Engine::Ref<Pelm::Ads::UI::AdsWatching> _adsWatching;
    Engine::Ref<RewardAccrual> _rewardAccrual;
    FreeCalendar* calendar_ = nullptr;
    Game::Inspiration* inspiration_ = nullptr;
    Data::SingleOfferData _offerData;
    Pelm::ScopedConnection changed_;
    Pelm::ScopedConnection purchased_;
    Pelm::ScopedConnection watched_;
};

}  // namespace Game::Purchasing::UI
