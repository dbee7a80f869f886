/*
 * Fills the rare mine window from two sources with different lifetimes. Init binds what lasts for
 * the scene: ore rows, drop-chance bonus, warehouse upgrade and multiplier; Open passes in the
 * chosen mine each time. Most displays share one pattern: binding stores a pointer to the state,
 * OnEnable draws and subscribes, OnDisable disconnects, and binding a display already shown cycles
 * the two. The displays hold plain pointers to the states, so these must outlive them.
 */
#include "game/ui/rareores/RareMineWindow.h"

#include <algorithm>
#include <string>

#include "framework/common/ConversionExtension.h"
#include "framework/time/ProgressTimer.h"
#include "framework/time/TimeConvertor.h"
#include "framework/values/ScientificNotationExtension.h"
#include "game/model/economy/island/Island.h"
#include "game/model/progression/rareores/RareMineState.h"
#include "game/model/progression/rareores/RareOreMiningState.h"
#include "game/model/progression/rareores/RareOreState.h"
#include "game/model/progression/rareores/RareOreStateCollection.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/UISettings.h"

namespace Game::UI::RareOres {

using Game::ScientificNotationExtension;

// --- RareMineProductionDisplay ---

void RareMineProductionDisplay::SetMine(RareMineState& mine) {
    // The cycle takes the subscriptions off the previous mine before the pointer changes, then
    // puts them on the new one.
    const bool shown = isActiveAndEnabled();
    if (shown) OnDisable();
    _rareMineState = &mine;
    // Looked up at the first bind and kept for later mines. While it is null the upgrade button is
    // not initialised and Upgrade does nothing.
    if (_gold == nullptr)
        if (Game::GameInfo* gameInfo = Game::GameInfo::Instance()) _gold = &gameInfo->Currency()->Gold();
    if (auto* timer = _timerDisplay.get()) {
        timer->SetProgressTimer(mine.ProductionTimer());
        // Shown already: cycle it so it follows the new countdown.
        if (timer->isActiveAndEnabled()) {
            timer->OnDisable();
            timer->OnEnable();
        }
    }
    if (auto* button = _upgradeButton.get(); button && _gold) button->Init(mine.UpgradePrice(), *_gold);
    if (shown) OnEnable();
}

void RareMineProductionDisplay::Upgrade() {
    if (_rareMineState && _gold) _rareMineState->TryUpgrade(*_gold);
}

void RareMineProductionDisplay::OnEnable() {
    if (_rareMineState == nullptr) return;  // not bound yet
    // Both values are drawn before subscribing, since changes made while the display was disabled
    // raised nothing here.
    RenderLevel();
    RenderProductionTime();
    levelChanged_ = _rareMineState->Level().ValueChanged().Subscribe([this](int) { RenderLevel(); });
    timeChanged_ =
        _rareMineState->ProductionTimeInSeconds().ValueChanged().Subscribe([this](double) { RenderProductionTime(); });
    if (auto* button = _upgradeButton.get(); button && button->Button())
        click_ = button->Button()->onClick().Subscribe([this] { Upgrade(); });
}

void RareMineProductionDisplay::OnDisable() {
    levelChanged_.Disconnect();
    timeChanged_.Disconnect();
    click_.Disconnect();
}

// Label and switch are drawn together because the same level change can also reach the maximum.
void RareMineProductionDisplay::RenderLevel() {
    if (auto* label = _levelDisplay.get()) label->SetValue(_rareMineState->Level().Value());
    if (auto* s = _maxLevelSwitch.get()) s->SetState(_rareMineState->Level().IsMax());
}

void RareMineProductionDisplay::RenderProductionTime() {
    if (auto* label = _productionTimeDisplay.get())
        label->SetValue(ScientificNotationExtension::ToScnString(_rareMineState->ProductionTimeInSeconds().Value(), 0));
}

// --- RareMineUpSpeedProduction ---

void RareMineUpSpeedProduction::SpeedUp() {
    // The mine is read at the press, so SetMine can swap the pointer without renewing the click
    // subscription.
    if (_mineState) _mineState->SpeedUp();
}

void RareMineUpSpeedProduction::OnEnable() {
    if (auto* button = _upSpeedButton.get()) click_ = button->onClick().Subscribe([this] { SpeedUp(); });
}

// --- RareOreItem ---

void RareOreItem::Init(RareOreState& ore) {
    const bool shown = isActiveAndEnabled();
    if (shown) OnDisable();
    _rareOreState = &ore;
    // Icon and name are set once per bind; only the chance and the stock follow events.
    if (auto* icon = _icon.get()) icon->SetSprite(ore.Config().Icon);
    if (auto* name = _nameDisplay.get()) name->SetValue(ore.Config().Name);
    if (shown) OnEnable();
}

void RareOreItem::OnEnable() {
    if (_rareOreState == nullptr) return;  // not bound yet
    RenderChance();
    RenderStock();
    chanceChanged_ = _rareOreState->DroppingChance().ValueChanged().Subscribe([this](double) { RenderChance(); });
    // The event's two numbers are ignored; RenderStock reads count and capacity afresh as a pair.
    stockChanged_ = _rareOreState->Storage().Changed().Subscribe([this](int, int) { RenderStock(); });
}

void RareOreItem::OnDisable() {
    chanceChanged_.Disconnect();
    stockChanged_.Disconnect();
}

// A chance of 0.25 shows as 25, while 1.3 would give 130 and is cut to 100. Only the label is
// limited; the state keeps its value.
void RareOreItem::RenderChance() {
    if (auto* label = _droppingChanceDisplay.get()) {
        // A chance past 1 always drops: it shows as a whole hundred.
        const double percent = std::min(Pelm::ConversionExtension::ToPercent(_rareOreState->DroppingChance().Value()), 100.0);
        label->SetValue(ScientificNotationExtension::ToScnString(percent, 2));
    }
}

void RareOreItem::RenderStock() {
    if (auto* label = _inStockDisplay.get()) {
        const auto [count, capacity] = _rareOreState->Storage().GetValues();
        label->SetValue(ScientificNotationExtension::ToScnString(count) + "/" +
                        ScientificNotationExtension::ToScnString(capacity));
    }
}

// --- RareOresDisplay ---

void RareOresDisplay::Init(RareOreStateCollection& ores) {
    // Existing rows make a later call do nothing, even with another collection. Without a template
    // no rows are built, and a call after setting one still can.
    if (!_items.empty() || !_itemTemplate) return;
    for (RareOreState& ore : ores) {
        RareOreItem* item = _itemTemplate(_parentItems.get());
        if (item == nullptr) continue;
        item->Init(ore);
        // The row is bound while still inactive, so Init skips its enable cycle and the OnEnable
        // that follows activation already finds the ore.
        item->gameObject()->SetActive(true);
        _items.emplace_back(item);
    }
}

std::vector<RareOreItem*> RareOresDisplay::Items() const {
    std::vector<RareOreItem*> items;
    // References that no longer yield a row are left out, so the result can be shorter than
    // _items.
    for (const auto& item : _items)
        if (RareOreItem* row = item.get()) items.push_back(row);
    return items;
}

// --- RareOreTempBonusDisplay ---

void RareOreTempBonusDisplay::Init(RareOreStateCollection& ores) {
    const bool shown = isActiveAndEnabled();
    if (shown) OnDisable();
    _rareOres = &ores;
    // The timer display and this class follow the same timer, so the two show the same countdown.
    if (auto* display = _timerDisplay.get()) display->Init(ores.TemporaryBonus().Timer());
    if (shown) OnEnable();
}

void RareOreTempBonusDisplay::OnEnable() {
    if (_rareOres == nullptr) return;  // not bound yet
    auto& timer = _rareOres->TemporaryBonus().Timer();
    Render();
    started_ = timer.Started().Subscribe([this] { Render(); });
    stopped_ = timer.Stopped().Subscribe([this] { Render(); });
    tick_ = timer.Tick().Subscribe([this](double) { Render(); });
    if (auto* ads = _adsWatching.get())
        // A coupon or the ad-free purchase gives the same half hour as a watched video.
        watched_ = ads->Watched().Subscribe([this](bool) {
            // The bonus is applied before drawing, so the switch and the time left reflect it
            // without waiting for a tick.
            _rareOres->OnAdWatched();
            Render();
        });
}

void RareOreTempBonusDisplay::OnDisable() {
    watched_.Disconnect();
    started_.Disconnect();
    stopped_.Disconnect();
    tick_.Disconnect();
}

void RareOreTempBonusDisplay::Render() {
    auto& timer = _rareOres->TemporaryBonus().Timer();
    if (auto* s = _activeSwitch.get()) s->SetState(timer.IsActive());
    // With the timer inactive the label keeps its last text; only the switch tells that the bonus
    // is over.
    if (auto* label = _timeLeft.get(); label && timer.IsActive())
        label->SetValue(Pelm::Time::TimeConvertor::ToString(timer.LeftTime(), Pelm::Time::TimeFormat::TwoValuesWithText));
}

// --- RareMineProductionTab ---

void RareMineProductionTab::Init(RareOreStateCollection& ores) {
    if (auto* display = _rareOresDisplay.get()) display->Init(ores);
    if (auto* bonus = _rareOreTempBonusDisplay.get()) bonus->Init(ores);
}

void RareMineProductionTab::SetMine(RareMineState& mine) {
    // The production display and the speed-up hold separate pointers to the mine. Both have to
    // change here together, or the speed-up would act on the mine shown before.
    if (auto* display = _productionDisplay.get()) display->SetMine(mine);
    if (auto* speedUp = _speedUpProduction.get()) speedUp->SetMine(mine);
}

// --- RareMineWindow ---

void RareMineWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    Game::Island& island = *gameInfo->Island();
    auto& mining = island.RareOreMining();
    if (auto* tab = _productionTab.get()) tab->Init(mining.RareOres());
    if (auto* display = _warehouseUpgradeDisplay.get())
        display->Init(mining.WarehouseUpgrade(), gameInfo->Currency()->Gems());
    // Without a multiplier in the scene the transmitter stays null, which is why Destroy and
    // OnEnable test it.
    if (auto* m = _multiplier.get())
        _investMultiplierTransmitter = std::make_unique<Pelm::UI::Multipliers::MultiplierTransmitter>(
            *m, gameInfo->UISettings()->Multipliers().Improvements());
}

void RareMineWindow::Destroy() {
    if (_investMultiplierTransmitter) _investMultiplierTransmitter->Unsubscribe();
}

void RareMineWindow::Open(RareMineState& mine) {
    // The mine is bound before the window opens, so the page does not first appear with the
    // previous one.
    if (auto* tab = _productionTab.get()) tab->SetMine(mine);
    // The qualifier is needed: Open with a mine hides the base class's Open in this class.
    Window::Open();
}

void RareMineWindow::OnEnable() {
    // The warehouse and research windows share the improvements step and may have moved it.
    if (_investMultiplierTransmitter) _investMultiplierTransmitter->OnEnable();
}

}  // namespace Game::UI::RareOres
