/*
 * Turns each change of the four currencies into a save request without cloud sync. The model must
 * be set before Awake, which subscribes through WhenLoaded; the saver is looked at on each change,
 * so it may be set later.
 */
#include "game/model/saving/SavingAfterChangeCurrency.h"

#include "engine/core/Debug.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameCurrency.h"
#include "game/model/state/GameInfo.h"

namespace Game::Saving {

void SavingAfterChangeCurrency::SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }

void SavingAfterChangeCurrency::SetSavingGame(Core::Saving::SavingGame* savingGame) { _savingGame = savingGame; }

void SavingAfterChangeCurrency::Awake() {
    if (!_gameInfo) {
        Engine::Debug::LogError("SavingAfterChangeCurrency: no GameInfo is set");
        return;
    }
    _gameInfo->WhenLoaded(loaded_, [this] { Subscribe(); });
}

void SavingAfterChangeCurrency::Subscribe() {
    GameCurrency* currency = GameCurrency::Instance();
    if (!currency) return;
    // Save only raises a flag, so several changes in one frame lead to one write. The new value is
    // ignored because the saver gathers the whole state itself.
    const auto request = [this] {
        if (_savingGame) _savingGame->Save(false);
    };
    currencies_.emplace_back(currency->Gems().ValueChanged().Subscribe([request](int) { request(); }));
    currencies_.emplace_back(currency->Gold().ValueChanged().Subscribe([request](double) { request(); }));
    currencies_.emplace_back(currency->Masters().ValueChanged().Subscribe([request](int) { request(); }));
    currencies_.emplace_back(
        currency->Influence().ValueChanged().Subscribe([request](double) { request(); }));
}

}  // namespace Game::Saving
