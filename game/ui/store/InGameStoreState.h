// The HUD's store button: on while real-money purchases are offered, shown
// once the tutorial is over (and then put first among its neighbours).
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/common/Event.h"
#include "framework/init/Initiation.h"
#include "framework/ui/switches/State.h"

namespace Game {
class GameInfo;
}

namespace Game::Purchasing::UI::Windows::InGameStore {

class InGameStoreState : public Pelm::Switches::Common::State, public Pelm::Initialization::IInitiation {
public:
    void SetInGameStoreButton(Engine::GameObject* button) { _inGameStoreButton = button; }
    void SetGameInfo(Game::GameInfo* gameInfo) { _gameInfo = gameInfo; }

    void Init() override;

private:
    void ShowButton();

    Engine::Ref<Engine::GameObject> _inGameStoreButton;
    Game::GameInfo* _gameInfo = nullptr;
    Pelm::ScopedConnection completed_;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore
