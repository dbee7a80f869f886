/*
 * Builds the window's rows and ties each one to an inspiration, the running set and the gem
 * currency. A press on use spends one from stock and activates the flag, while a purchase
 * activates it without touching the stock. Neither path redraws the row directly: the looks follow
 * the events of the stock, the flag and the running set. Those subscriptions last only while the
 * row is enabled, and enabling redraws first to catch up.
 */
#include "game/ui/windows/inspirations/InspirationWindow.h"

#include "framework/localization/TextFormat.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows::Inspirations {

// --- InspirationItem ---

void InspirationItem::Init(FlagInspiration& flag, Game::ActiveInspiration& active, Game::ICurrency<int>& gems) {
    _inspiration = &flag;
    _activeInspiration = &active;
    const auto& config = flag.Config();
    if (auto* icon = _icon.get()) icon->SetSprite(config.Icon);
    if (auto* label = _name.get()) label->SetValue(config.Name);
    if (auto* label = _description.get()) {
        label->SetKey(config.Description, false);
        // The value is scaled by 100 for the text, so a Value of 2 is written as 200.
        label->SetValue(Pelm::Localizations::NumberText(config.Value * 100),
                        Pelm::Time::TimeConvertor::ToString(config.Duration, Pelm::Time::TimeFormat::OnlyMinutes));
    }
    if (auto* display = _timerDisplay.get()) display->Init(flag.Timer());
    if (auto* button = _buyButton.get()) button->Init(gems).SetPrice(config.Price);
    if (auto* button = _useButton.get(); button && button->Button())
        useClick_ = button->Button()->onClick().Subscribe([this] { Use(); });
    // The row's earlier OnEnable returned early if it ran before binding, so a visible row is
    // enabled again here.
    if (gameObject()->activeInHierarchy()) OnEnable();
}

// Reads both pointers without a check, so the row must be bound first. Use tests for that, and
// StateChanged is reached only through OnEnable, which returns while unbound.
bool InspirationItem::CanStart() const { return !_inspiration->IsActive() && !_activeInspiration->IsFulled(); }

void InspirationItem::Use() {
    if (!_inspiration || !CanStart()) return;
    // Spending comes after the CanStart test, so a press that cannot start anything costs no
    // stock.
    if (_inspiration->InStock().TrySpend(1)) _inspiration->Activate();
}

// While the flag runs, both buttons are off and the using look is on. When another flag fills the
// last slot, the buttons go off too, but the using look stays off.
void InspirationItem::StateChanged() {
    const bool inactive = !_inspiration->IsActive();
    const bool startable = CanStart();
    if (auto* button = _buyButton.get()) button->SetState(startable);
    if (auto* button = _useButton.get()) button->SetState(startable);
    if (auto* s = _usingSwitch.get()) s->SetState(!inactive);
    // While it runs the stock look keeps its last state.
    if (auto* s = _inStockAvailableSwitch.get(); s && inactive) s->SetState(_inspiration->InStock().Value() != 0);
}

void InspirationItem::RenderStock() {
    if (auto* label = _inStock.get()) label->SetValue(_inspiration->InStock().Value());
}

void InspirationItem::OnEnable() {
    if (!_inspiration) return;  // not bound yet
    RenderStock();
    StateChanged();
    // A stock that changes while the row is shown (a reward) also changes its look.
    stockChanged_ = _inspiration->InStock().ValueChanged().Subscribe([this](int) {
        RenderStock();
        StateChanged();
    });
    activated_ = _inspiration->Activated().Subscribe([this](FlagInspiration&) { StateChanged(); });
    deactivated_ = _inspiration->Deactivated().Subscribe([this](FlagInspiration&) { StateChanged(); });
    fullChanged_ = _activeInspiration->FullChanged().Subscribe([this](bool) { StateChanged(); });
    if (auto* button = _buyButton.get())
        purchased_ = button->Purchased().Subscribe([this] { _inspiration->Activate(); });
}

// The use button's connection is not dropped here: Init makes it, and OnEnable would not restore
// it.
void InspirationItem::OnDisable() {
    stockChanged_.Disconnect();
    activated_.Disconnect();
    deactivated_.Disconnect();
    fullChanged_.Disconnect();
    purchased_.Disconnect();
}

// --- InspirationPage ---

void InspirationPage::Init(Game::Inspiration& inspiration, Game::ICurrency<int>& gems) {
    // Rows are built once; a later call, or one without a row template, does nothing.
    if (!_items.empty() || !_rowTemplate) return;
    for (FlagInspiration& flag : inspiration) {
        InspirationItem* item = _rowTemplate(_rowParent.get());
        if (!item) continue;
        // Activated before Init, so that under a visible parent Init sees an active row and
        // subscribes it straight away. Under a hidden parent this waits for OnEnable.
        item->gameObject()->SetActive(true);
        item->Init(flag, inspiration.ActiveInspiration(), gems);
        _items.emplace_back(item);
        if (auto* group = _layoutGroup.get()) group->Add(item);
    }
}

std::vector<InspirationItem*> InspirationPage::Items() const {
    std::vector<InspirationItem*> items;
    for (const auto& ref : _items)
        if (InspirationItem* item = ref.get()) items.push_back(item);
    return items;
}

// --- InspirationWindow ---

void InspirationWindow::Init() {
    // Without a GameInfo both pages stay unbound and show no inspirations.
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    Game::Inspiration& inspiration = *gameInfo->Inspiration();
    if (auto* page = _activeInspirationPage.get()) page->Init(inspiration);
    if (auto* page = _inspirationPage.get()) page->Init(inspiration, gameInfo->Currency()->Gems());
}

}  // namespace Game::UI::Windows::Inspirations
