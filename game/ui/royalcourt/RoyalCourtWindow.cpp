/*
 * Builds one row for each position of the royal court and keeps it in step with that position's
 * master. The window's Init creates the rows from the island's court and binds each one before
 * switching it on. A bound row draws itself in Fill whenever it is enabled and again on each
 * ActiveChanged while it stays enabled. A reported purchase goes from the hire button to
 * HireOrdinaryMaster; that handler does not redraw, so the new look depends on the master state
 * raising ActiveChanged.
 */
#include "game/ui/royalcourt/RoyalCourtWindow.h"

#include "framework/time/TimeConvertor.h"
#include "framework/time/TimeFormat.h"
#include "game/model/economy/island/Island.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::UI::Windows::RoyalCourt {

using Game::Core::World::RoyalCourt::Data::RoyalCourtMasterConfig;
using Pelm::Time::TimeConvertor;
using Pelm::Time::TimeFormat;

// --- RoyalCourtPositionItem ---

void RoyalCourtPositionItem::Init(RoyalCourtPositionState& position,
                                  const Game::Core::Bonuses::Data::BonusesConfig& bonusesConfig,
                                  Game::ICurrency<double>& influence) {
    _state = &position;
    _bonusesConfig = &bonusesConfig;
    if (auto* label = _nameDisplay.get()) label->SetValue(position.Config().Name);
    if (auto* display = _timerDisplay.get()) display->Init(position.MasterState().Timer());
    if (auto* button = _hireButton.get()) {
        button->Init(influence);
        button->SetPrice(position.Config().HirePrice);
    }
    // Must exist before OnEnable below, because Fill calls BonusesText, which dereferences it
    // unchecked.
    _localizedValue = std::make_unique<Pelm::Localizations::FormattedLocalizedValue>();
    // A row that was already active had its OnEnable return early for want of a state, so it is
    // run again here; an inactive row waits for its activation.
    if (gameObject()->activeInHierarchy()) OnEnable();
}

void RoyalCourtPositionItem::OnEnable() {
    if (!_state) return;  // not bound yet
    // Changes are not followed while the row is disabled, so it is redrawn before listening again.
    Fill();
    activeChanged_ = _state->MasterState().ActiveChanged().Subscribe([this](bool) { Fill(); });
    // The button has spent the price when it reports the purchase.
    if (auto* button = _hireButton.get())
        purchased_ = button->Purchased().Subscribe([this] { _state->HireOrdinaryMaster(); });
}

void RoyalCourtPositionItem::OnDisable() {
    activeChanged_.Disconnect();
    purchased_.Disconnect();
}

void RoyalCourtPositionItem::Fill() {
    const auto& master = _state->MasterState();
    const RoyalCourtMasterConfig* serving = master.Config();
    // With nobody serving, the row shows the ordinary master, the one the hire button would bring.
    const RoyalCourtMasterConfig& shown = serving ? *serving : _state->Config().OrdinaryMaster;
    if (auto* text = _bonusesDisplay.get()) text->SetText(BonusesText(shown));
    if (auto* s = _hiredSwitch.get()) s->SetState(master.IsActive());
    if (auto* s = _infinitySwitch.get()) s->SetState(master.IsInfinityHiring());
    // The icon changes only for a serving master and the hire time only for a vacant position; the
    // other widget keeps what it had.
    if (serving) {
        if (auto* icon = _icon.get()) icon->SetSprite(serving->Icon);
    } else if (auto* label = _timeTimerDisplay.get()) {
        label->SetValue(TimeConvertor::ToString(_state->Config().OrdinaryMaster.HireTime, TimeFormat::TwoValuesWithText));
    }
}

std::string RoyalCourtPositionItem::BonusesText(const RoyalCourtMasterConfig& master) {
    std::string text;
    for (const auto& bonus : master.Bonuses) {
        _localizedValue->SetKey(_bonusesConfig->Get(bonus.Type).Description);
        // The offline earnings time is formatted as a duration; other values are fractions, so
        // 0.25 is shown as 25.
        if (bonus.Type == Game::BonusType::OfflineEarningsTime)
            _localizedValue->SetValue(TimeConvertor::ToString(bonus.Value, TimeFormat::TwoValuesWithText));
        else
            _localizedValue->SetValue(bonus.Value * 100);
        // The break goes before every line but the first, so two bonuses give one break and an
        // empty list gives an empty text.
        if (!text.empty()) text += "\n";
        text += _localizedValue->Value();
    }
    return text;
}

// --- RoyalCourtWindow ---

void RoyalCourtWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    // Existing rows make a repeated call do nothing, while a call that came before the island was
    // there can be repeated later.
    if (!gameInfo || !gameInfo->Island() || !items_.empty() || !_itemTemplate) return;
    RoyalCourtState& court = gameInfo->Island()->RoyalCourt();
    for (RoyalCourtPositionState& position : court) {
        RoyalCourtPositionItem* item = _itemTemplate(_parentItems.get());
        if (!item) continue;
        // Bound while still inactive, so that the first OnEnable already finds its state.
        item->Init(position, court.BonusesConfig(), gameInfo->Currency()->Influence());
        item->gameObject()->SetActive(true);
        items_.emplace_back(item);
    }
}

std::vector<RoyalCourtPositionItem*> RoyalCourtWindow::Items() const {
    std::vector<RoyalCourtPositionItem*> items;
    for (const auto& ref : items_)
        if (RoyalCourtPositionItem* item = ref.get()) items.push_back(item);
    return items;
}

}  // namespace Game::UI::Windows::RoyalCourt
