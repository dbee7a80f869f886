#include "game/model/saving/SavingAfterPurchase.h"

#include "engine/scene/GameObject.h"
#include "game/model/saving/SavingGame.h"
#include "game/model/state/GameInfo.h"

namespace Game::Saving {

void SavingAfterPurchase::Awake() {
    if (_gameInfo) return;
    Engine::Transform* parent = transform()->parent();
    Engine::GameObject* root = parent ? parent->gameObject() : gameObject();
    _gameInfo = root->GetComponentInChildren<GameInfo>(true);
}

void SavingAfterPurchase::OnPurchased() {
    if (_savingGame) _savingGame->Save(true);
}

}  // namespace Game::Saving
