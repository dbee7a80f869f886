// Requests a save on every change of gems, gold, masters or influence, from
// the moment the model is loaded.
#pragma once

#include <vector>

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

class SavingAfterChangeCurrency : public Engine::Behaviour {
public:
    // Scene wiring.
    void SetGameInfo(GameInfo* gameInfo);
    void SetSavingGame(Core::Saving::SavingGame* savingGame);

    void Awake() override;

private:
    void Subscribe();

    Engine::Ref<GameInfo> _gameInfo;
    Engine::Ref<Core::Saving::SavingGame> _savingGame;
    Pelm::ScopedConnection loaded_;
    // Held for the saver's life, so nothing calls into it once it is gone.
    std::vector<Pelm::ScopedConnection> currencies_;
};

}  // namespace Game::Saving
