/*
 * Shows the current expedition and passes sending and the ad cut on to it. Init has to run first,
 * as it sets _expedition, which the drawing methods use unchecked. Two groups of subscriptions
 * result: Changed and the send click last from Init to Destroy, while the timer, fulled and ad
 * events are held only between OnEnable and OnDisable. Refresh redraws everything for new content;
 * the smaller Show methods each redraw one part when its event arrives.
 */
#include "game/ui/windows/expedition/ExpeditionWindow.h"

#include "framework/time/TimeConvertor.h"
#include "game/model/economy/expeditions/ExpeditionCollection.h"
#include "game/model/economy/island/Island.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/Multipliers.h"
#include "game/model/state/UISettings.h"

namespace Game::UI::Windows {

namespace {

void Save() {
    if (auto* saving = Game::Core::Saving::SavingGame::Instance()) saving->Save(false);
}

}  // namespace

void ExpeditionWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->Island() == nullptr) return;
    // Each transmitter joins a selector to its own saved step, one for the requirement rows and
    // one for the manager page. Without settings neither is created, which is why later uses test
    // the pointers.
    if (Game::UISettings* settings = gameInfo->UISettings()) {
        Game::Multipliers& steps = settings->Multipliers();
        if (auto* multiplier = _multiplier.get())
            _multiplierTransmitter = std::make_unique<Pelm::UI::Multipliers::MultiplierTransmitter>(
                *multiplier, steps.Expeditions());
        if (auto* multiplier = _managerMultiplier.get())
            _managerMultiplierTransmitter = std::make_unique<Pelm::UI::Multipliers::MultiplierTransmitter>(
                *multiplier, steps.ExpeditionManager());
    }

    Game::ExpeditionCollection& expeditions = gameInfo->Island()->Expeditions();
    _expedition = &expeditions.Current();
    Pelm::Time::Timer::TimeTimer& timer = _expedition->ExecutionTimer();
    if (auto* display = _reduceTimerDisplay.get()) display->Init(timer);
    // The rows get the step selector before Refresh gives them a product and activates them.
    if (auto* multiplier = _multiplier.get())
        for (const auto& item : _items)
            if (auto* row = item.get()) row->Init(*multiplier);
    if (auto* button = _sendButton.get())
        if (auto* press = button->Button()) sendClick_ = press->onClick().Subscribe([this] { Send(); });
    if (auto* button = _reduceTimeButton.get()) button->Init(timer, gameInfo->Currency()->Gems());
    // Not tied to the window being shown: a change that comes while it is hidden still rebinds the
    // rows. The direct Refresh after it draws the content that is already there.
    changed_ = _expedition->Changed().Subscribe([this](Game::Expedition&) { Refresh(); });
    Refresh();
    if (auto* page = _managerPage.get()) page->Init(expeditions.Managers().ActiveManager());
}

void ExpeditionWindow::Destroy() {
    changed_.Disconnect();
    sendClick_.Disconnect();
    if (_multiplierTransmitter) _multiplierTransmitter->Unsubscribe();
    if (_managerMultiplierTransmitter) _managerMultiplierTransmitter->Unsubscribe();
}

void ExpeditionWindow::Send() {
    // A refused send is silent. Nothing is redrawn here; the display follows the events of the
    // expedition and its timer.
    if (_expedition != nullptr) (void)_expedition->TrySpend();
    Save();
}

void ExpeditionWindow::Refresh() {
    Game::Expedition& expedition = *_expedition;
    const bool available = expedition.IsAvailable();
    if (auto* state = _availableSwitch.get()) state->SetState(available);
    // On only for an available expedition that takes no time: a Time of 0 turns it on, 60 leaves
    // it off. The null test has to stand before the read of Time.
    if (auto* state = _timeZeroSwitch.get())
        state->SetState(available && expedition.Config() != nullptr && expedition.Config()->Time == 0);

    // Rebind by hiding, binding and showing, so each row follows its new requirement only.
    const Game::Investable::InvestmentProductGroup& requirements = expedition.InvestmentProducts();
    // Row i shows requirement i. With 5 rows and 3 requirements, rows 0 to 2 are bound again and
    // shown, and rows 3 and 4 stay hidden.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        Game::UI::ExpeditionProductItem* row = _items[i].get();
        if (row == nullptr) continue;
        row->gameObject()->SetActive(false);
        if (i >= requirements.size()) continue;
        row->SetProduct(requirements[i]);
        row->gameObject()->SetActive(true);
    }
    ShowRunning();
    ShowSendState();
    ShowTime();
}

void ExpeditionWindow::ShowRunning() {
    const bool running = _expedition->ExecutionTimer().IsActive();
    // The switch is on while the timer is idle, the reverse of the ad button below it.
    if (auto* state = _expeditionProgressSwitch.get()) state->SetState(!running);
    if (auto* button = _adsButton.get()) button->SetInteractable(running);
}

void ExpeditionWindow::ShowSendState() {
    if (auto* button = _sendButton.get()) button->SetState(_expedition->InvestmentProducts().IsFull());
}

// Writes the full duration of the expedition. ShowLeftTime uses the same label, so while the timer
// runs each tick replaces this text with the time left.
void ExpeditionWindow::ShowTime() {
    if (!_expedition->IsAvailable() || _expedition->Config() == nullptr) return;  // the last text stays
    if (auto* label = _time.get())
        label->SetValue(Pelm::Time::TimeConvertor::ToString(static_cast<double>(_expedition->Config()->Time),
                                                            Pelm::Time::TimeFormat::TwoValuesWithText));
}

void ExpeditionWindow::ShowLeftTime(double seconds) {
    if (auto* label = _time.get())
        label->SetValue(
            Pelm::Time::TimeConvertor::ToString(seconds, Pelm::Time::TimeFormat::TwoValuesWithText));
}

void ExpeditionWindow::CutByAd(bool) {
    // Whatever the flag says: a coupon or bought-off ads pay the same as a watched ad.
    Pelm::Time::Timer::TimeTimer& timer = _expedition->ExecutionTimer();
    // Takes off all that is left: with 90 seconds to go, the timer is reduced by 90. _expedition
    // is set by then, because the ad event is subscribed only after the null check in OnEnable.
    timer.Reduce(timer.LeftTime());
}

void ExpeditionWindow::OnEnable() {
    if (_expedition == nullptr) return;  // not started yet
    if (_multiplierTransmitter) _multiplierTransmitter->OnEnable();
    if (_managerMultiplierTransmitter) _managerMultiplierTransmitter->OnEnable();
    // The timer may have started or ended and the requirements may have been filled while these
    // events were disconnected, so the state is read afresh before subscribing.
    ShowRunning();
    ShowSendState();
    ShowTime();
    Pelm::Time::Timer::TimeTimer& timer = _expedition->ExecutionTimer();
    started_ = timer.Started().Subscribe([this] { ShowRunning(); });
    // The ad cut stays locked from the moment the timer ends until the next expedition is shown.
    stopped_ = timer.Stopped().Subscribe([this] {
        if (auto* button = _adsButton.get()) button->SetInteractable(false);
    });
    tick_ = timer.Tick().Subscribe([this](double left) { ShowLeftTime(left); });
    fulled_ = _expedition->InvestmentProducts().Fulled().Subscribe([this] { ShowSendState(); });
    if (auto* ads = _adsWatching.get())
        watched_ = ads->Watched().Subscribe([this](bool watched) { CutByAd(watched); });
}

// Only the subscriptions made in OnEnable are dropped. changed_ and sendClick_ stay until Destroy,
// since OnEnable would not renew them.
void ExpeditionWindow::OnDisable() {
    started_.Disconnect();
    stopped_.Disconnect();
    tick_.Disconnect();
    fulled_.Disconnect();
    watched_.Disconnect();
}

}  // namespace Game::UI::Windows
