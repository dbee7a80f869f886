/*
 * Finds the model if none was wired, waits for it to load, then turns each purchase event into a
 * save request that asks for cloud sync. Without a model it logs an error and never subscribes.
 */
#include "game/model/saving/SavingAfterPurchase.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameInfo.h"
#include "game/purchasing/Purchases.h"

namespace Game::Saving {

void SavingAfterPurchase::SetGameInfo(GameInfo* gameInfo) { _gameInfo = gameInfo; }

void SavingAfterPurchase::SetSavingGame(Core::Saving::SavingGame* savingGame) { _savingGame = savingGame; }

void SavingAfterPurchase::Awake() {
    if (!_gameInfo) {
        // The search starts at the parent, so a GameInfo on a sibling object is found too; an
        // object without a parent searches from itself.
        Engine::Transform* parent = transform()->parent();
        Engine::GameObject* root = parent ? parent->gameObject() : gameObject();
        _gameInfo = root->GetComponentInChildren<GameInfo>(true);
    }
    if (!_gameInfo) {
        Engine::Debug::LogError("SavingAfterPurchase: no GameInfo was found");
        return;
    }
    _gameInfo->WhenLoaded(loaded_, [this] { Subscribe(); });
}

void SavingAfterPurchase::Subscribe() {
    if (Purchasing::Purchases* purchases = _gameInfo ? _gameInfo->Purchases() : nullptr)
        purchased_ = purchases->Purchased().Subscribe([this] { OnPurchased(); });
}

void SavingAfterPurchase::OnPurchased() {
    if (_savingGame) _savingGame->Save(true);
}

}  // namespace Game::Saving
