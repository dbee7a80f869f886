// The scene parts of a timed-upgrade page, shared by its hosts (the warehouse
// window, the research window and, later, the rare-mine window): the level
// and multiplier texts, the improvements step selector, three requirement
// rows side by side, the time, the start button while idle and the two time
// cuts while the timer runs.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/localization/FormattedLocalizedTmp.h"
#include "framework/localization/LocalizedTmp.h"
#include "framework/ui/ads/AdsButtonsState.h"
#include "framework/ui/switches/ButtonSwitch.h"
#include "framework/ui/switches/State.h"
#include "framework/ui/timers/ReduceTimeButton.h"
#include "game/scenes/SceneKit.h"
#include "game/ui/widgets/InvestProductAvailableDisplay.h"
#include "game/ui/widgets/InvestmentProductItem.h"
#include "game/ui/widgets/MultipleInvestButton.h"
#include "game/ui/widgets/Multiplier.h"
#include "game/ui/widgets/ReduceTimerDisplay.h"
#include "game/ui/widgets/StandartMultiplier.h"

namespace Game::Scenes {

// The page is laid out on this size.
inline constexpr Engine::Vector2 kTimedUpgradePageSize{940, 560};

namespace TimedUpgradeParts {

inline constexpr Engine::Vector2 kRowSize{296, 290};

// One requirement row, built inactive (the page shows the rows it binds).
template <class Item>
Item* RequirementRow(Engine::GameObject* parent) {
    using Engine::GameObject;
    GameObject* object = Kit::Child("Requirement", parent, true);
    object->SetActive(false);
    Kit::Place(object, kRowSize, {0, 0});
    Kit::Panel(object, "UI/panel_dark", false);
    auto* item = object->AddComponent<Item>();

    // Still missing: the product, its stock, the invested count and the invest button.
    GameObject* open = Kit::Child("Missing", object, true);
    Kit::Stretch(open);
    GameObject* iconObject = Kit::Child("Icon", open, true);
    Kit::Place(iconObject, {96, 96}, {0, 80});
    auto* icon = iconObject->AddComponent<Engine::UI::Image>();
    icon->SetRaycastTarget(false);
    item->SetIcon(icon);
    GameObject* marker = Kit::Child("Marker", open, true);
    Kit::Place(marker, {40, 40}, {110, 110});
    Kit::Panel(marker, "UI/bar_fill", false);
    auto* available = open->AddComponent<Game::UI::Display::InvestProductAvailableDisplay>();
    available->SetMarker(marker);
    item->SetInvestProductAvailableDisplay(available);
    item->SetName(Kit::Label(open, "Name", "", {280, 40}, {0, 14}, 32));
    item->SetInStock(Kit::FormattedLabel(open, "InStock", "upgrade.in_stock", {280, 36}, {0, -26}, 28));
    item->SetInvested(Kit::FormattedLabel(open, "Invested", "upgrade.invested", {136, 36}, {-70, -62}, 28));
    item->SetRequiredInvested(Kit::FormattedLabel(open, "Required", "upgrade.required", {136, 36}, {70, -62}, 28));
    Engine::UI::Button* press = Kit::ButtonAt(open, "Invest", "UI/button", {270, 56}, {0, -112});
    auto* invest = press->gameObject()->AddComponent<Game::UI::MultipleInvestButton>();
    invest->SetButton(press);
    invest->SetMultiplierDisplay(
        Kit::FormattedLabel(press->gameObject(), "Count", "upgrade.invest", {250, 50}, {0, 0}, 28));
    auto* investable = press->gameObject()->AddComponent<Pelm::Switches::Common::Switch>();
    invest->SetSwitch(investable);
    Kit::PressableWhile(press, investable);
    item->SetInvestButton(invest);

    // Full: the product and a done mark.
    GameObject* full = Kit::Child("Full", object, true);
    Kit::Stretch(full);
    GameObject* doneIconObject = Kit::Child("Icon", full, true);
    Kit::Place(doneIconObject, {120, 120}, {0, 50});
    auto* doneIcon = doneIconObject->AddComponent<Engine::UI::Image>();
    doneIcon->SetRaycastTarget(false);
    item->SetProductInvestedIcon(doneIcon);
    Kit::Label(full, "Done", "upgrade.delivered", {280, 50}, {0, -70}, 32);

    auto* missing = object->AddComponent<Pelm::Switches::Common::Switch>();
    Kit::ShowWhile(object, missing, {{open}, {full, true}});
    item->SetInvestedSwitch(missing);
    return item;
}

}  // namespace TimedUpgradeParts

// Builds the page on `object` (sized kTimedUpgradePageSize by the caller); `multiplierKey` is the key
// of the multiplier's text. The improvements step selector comes back in `selector`.
template <class Page, class Item>
Page* BuildTimedUpgradePage(Engine::GameObject* object, const std::string& multiplierKey,
                            Pelm::UI::Multipliers::Multiplier*& selector) {
    using Engine::GameObject;
    using Pelm::Switches::Common::Switch;
    Kit::Panel(object, "UI/panel_dark", false);
    auto* page = object->AddComponent<Page>();
    page->SetLevel(Kit::FormattedLabel(object, "Level", "upgrade.level", {280, 56}, {-300, 225}));
    auto* multiplierText = Kit::FormattedLabel(object, "Multiplier", multiplierKey, {320, 56}, {0, 225});
    if constexpr (requires { page->SetMultiplierCapacity(multiplierText); })
        page->SetMultiplierCapacity(multiplierText);
    else
        page->SetMultiplierSpeed(multiplierText);
    selector = Kit::StepSelector(object, "InvestStep", {160, 80}, {370, 225});
    page->SetMultiplier(selector);

    // While a further level is configured: its requirements, time and start; otherwise the end note.
    GameObject* available = Kit::Child("Available", object, true);
    Kit::Stretch(available);
    GameObject* rows = Kit::Child("Requirements", available, true);
    Kit::Place(rows, {920, TimedUpgradeParts::kRowSize.y}, {0, 25});
    auto* layout = rows->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->SetSpacing(16);
    layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
    page->SetParentItems(rows);
    page->SetItemTemplate([](GameObject* parent) { return TimedUpgradeParts::RequirementRow<Item>(parent); });
    page->SetUpgradeTime(Kit::FormattedLabel(available, "Time", "upgrade.time", {600, 50}, {0, -155}, 36));

    GameObject* idle = Kit::Child("Idle", available, true);
    Kit::Stretch(idle);
    Engine::UI::Button* start = Kit::ButtonAt(idle, "Start", "UI/button", {380, 84}, {0, -222}, "upgrade.start");
    auto* startSwitch = start->gameObject()->AddComponent<Pelm::Switches::ButtonSwitch>();
    startSwitch->SetButton(start);
    Kit::PressableWhile(start, startSwitch);
    page->SetUpgradeButton(startSwitch);

    GameObject* running = Kit::Child("Running", available, true);
    Kit::Stretch(running);
    Engine::UI::Button* gems = Kit::ButtonAt(running, "GemCut", "UI/button_blue", {400, 84}, {-215, -222});
    auto* gemCut = gems->gameObject()->AddComponent<Pelm::Time::Timer::ReduceTimeButton>();
    GameObject* gemTime = Kit::Child("Time", gems->gameObject(), true);
    Kit::Place(gemTime, {220, 70}, {-80, 0});
    gemCut->SetTimeLabel(Kit::TextOn(gemTime, 30));
    GameObject* gemIcon = Kit::Child("Gem", gems->gameObject(), true);
    Kit::Place(gemIcon, {50, 50}, {70, 0});
    auto* gemImage = gemIcon->AddComponent<Engine::UI::Image>();
    gemImage->SetSprite("Icons/Currencies/gem");
    gemImage->SetRaycastTarget(false);
    GameObject* gemPrice = Kit::Child("Price", gems->gameObject(), true);
    Kit::Place(gemPrice, {100, 70}, {145, 0});
    gemCut->SetPriceLabel(Kit::TextOn(gemPrice, 32));
    // The cut's own flag: on while a running timer can be cut.
    Kit::PressableWhile(gems, gemCut);
    page->SetReduceTimeButton(gemCut);

    Engine::UI::Button* ad = Kit::ButtonAt(running, "AdCut", "UI/button_blue", {400, 84}, {215, -222});
    auto* ads = ad->gameObject()->AddComponent<Pelm::Ads::UI::AdsButtonsState>();
    ads->SetWatchButton(ad);
    GameObject* watchFace = Kit::Child("Watch", ad->gameObject(), true);
    Kit::Stretch(watchFace);
    Kit::Label(watchFace, "Label", "upgrade.ad.watch", {200, 70}, {-90, 0}, 30);
    GameObject* couponFace = Kit::Child("Coupon", ad->gameObject(), true);
    Kit::Stretch(couponFace);
    Kit::Label(couponFace, "Label", "upgrade.ad.coupon", {200, 70}, {-90, 0}, 30);
    GameObject* freeFace = Kit::Child("Free", ad->gameObject(), true);
    Kit::Stretch(freeFace);
    Kit::Label(freeFace, "Label", "upgrade.ad.free", {200, 70}, {-90, 0}, 30);
    ads->SetAdsPanel(watchFace);
    ads->SetCouponsPanel(couponFace);
    ads->SetFreeAdsPanel(freeFace);
    GameObject* adTime = Kit::Child("Time", ad->gameObject(), true);
    Kit::Place(adTime, {180, 70}, {100, 0});
    auto* reduceTimer = ad->gameObject()->AddComponent<Game::UI::ReduceTimerDisplay>();
    reduceTimer->SetTimerOne(Kit::TextOn(adTime, 30));
    page->SetReduceTimerDisplay(reduceTimer);
    page->SetReduceTimerAdsWatching(ads);

    auto* idleSwitch = object->AddComponent<Switch>();
    // The cuts are pressable only while the timer runs: an ad watched while idle would cut nothing.
    Kit::PressableWhileAll(ad, {{idleSwitch, true}});
    Kit::ShowWhile(object, idleSwitch, {{idle}, {running, true}});
    page->SetUpgradeProgressSwitch(idleSwitch);

    auto* end = Kit::Label(object, "Completed", "upgrade.completed", {800, 60}, {0, 25}, 40);
    auto* availableSwitch = object->AddComponent<Switch>();
    Kit::ShowWhile(object, availableSwitch, {{available}, {end->gameObject(), true}});
    page->SetAvailableSwitch(availableSwitch);
    return page;
}

}  // namespace Game::Scenes
