/*
 * Handles the rating button, its reward, and two helpers around it. A press in the window marks
 * the game as rated, raises Rated, opens the page, pays the reward if it was still due and closes.
 * The observer turns the same Rated event into a mark on the system info, and the link component
 * opens its own address without any reward.
 */
#include "game/ui/windows/rating/RateGameWindow.h"

#include "engine/platform/Browser.h"
#include "framework/localization/TextFormat.h"
#include "framework/time/TimeConvertor.h"
#include "game/model/economy/inspirations/FlagInspiration.h"
#include "game/model/economy/inspirations/Inspiration.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/SystemInfo.h"

namespace Game::UI::Windows::Rating {

// --- RateGameWindow ---

void RateGameWindow::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) return;
    _gemsCurrency = &gameInfo->Currency()->Gems();
    // May be null; the label below and the reward both check it.
    _flagInspiration = gameInfo->Inspiration()->GetItem(RewardInspirationId);
    _systemInfo = gameInfo->SystemInfo();
    if (auto* button = _rateGameButton.get()) click_ = button->onClick().Subscribe([this] { RateGame(); });
    // The label and the reward read the same _countGems, so the amount shown is the amount paid.
    if (auto* label = _gems.get()) label->SetValue(_countGems);
    if (auto* label = _inspiration.get(); label && _flagInspiration) {
        const auto& config = _flagInspiration->Config();
        label->SetValue(Pelm::Localizations::NumberText(config.Value),
                        Pelm::Time::TimeConvertor::ToString(config.Duration, Pelm::Time::TimeFormat::OnlyMinutes));
    }
}

void RateGameWindow::RateGame() {
    // Read before Rated: its observer marks the game as rated.
    const bool rewarded = _systemInfo && !_systemInfo->IsGameRated;
    if (_systemInfo) _systemInfo->OnGameRated();
    rated_.Raise();
    Engine::Browser::OpenURL(_url);
    // Uses the state from before this press: the first press pays, and a later one finds the flag
    // already set and only opens the page.
    if (rewarded) {
        if (_gemsCurrency) _gemsCurrency->Add(_countGems);
        if (_flagInspiration) _flagInspiration->InStock().Add(RewardInspirationCount);
    }
    Close();
}

// --- RateGameObserver ---

void RateGameObserver::Init() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    _systemInfo = gameInfo ? gameInfo->SystemInfo() : nullptr;
}

void RateGameObserver::Destroy() { rated_.Disconnect(); }

void RateGameObserver::OnEnable() {
    auto* window = _rateGameWindow.get();
    if (!window) return;
    rated_ = window->Rated().Subscribe([this] {
        // Looked up when the event fires, so enabling the observer before its Init is harmless.
        if (_systemInfo) _systemInfo->OnGameRated();
    });
}

// --- GameRatingUrl ---

void GameRatingUrl::Awake() {
    if (auto* button = _button.get()) click_ = button->onClick().Subscribe([this] {
        Engine::Browser::OpenURL(_url);
        passed_.Raise();
    });
}

}  // namespace Game::UI::Windows::Rating
