// Requests a save with cloud sync after every purchase of the store: it listens
// to the model's purchases once the model is loaded.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"

namespace Game {
class GameInfo;
}
namespace Game::Core::Saving {
class SavingGame;
}

namespace Game::Saving {

class SavingAfterPurchase : public Engine::Behaviour {
public:
    // Scene wiring.
    void SetGameInfo(GameInfo* gameInfo);
    void SetSavingGame(Core::Saving::SavingGame* savingGame);
    GameInfo* GetGameInfo() const { return _gameInfo.get(); }

    // An unset GameInfo is looked up on the parent object or below it.
    void Awake() override;
    // What a completed purchase does.
    void OnPurchased();

private:
    void Subscribe();

    Engine::Ref<GameInfo> _gameInfo;
    Engine::Ref<Core::Saving::SavingGame> _savingGame;
    Pelm::ScopedConnection loaded_;
    Pelm::ScopedConnection purchased_;
};

}  // namespace Game::Saving
