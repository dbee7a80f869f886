/*
 * Starts the scene's initialiser at once when the model is loaded; otherwise it waits for Loaded
 * and asks the save driver to load.
 */
#include "game/model/state/GameInfoInitializer.h"

#include "engine/core/Debug.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/state/GameInfo.h"

namespace Game::Core {

void GameInfoInitializer::Start() {
    GameInfo* gameInfo = GameInfo::Instance();
    if (!gameInfo) {
        Engine::Debug::LogError("GameInfoInitializer: there is no GameInfo");
        return;
    }
    if (gameInfo->IsLoaded()) {
        RunInitializer();
        return;
    }
    // Subscribes before LoadData, so a load that completes inside that call is still noticed. It
    // disconnects on the first Loaded because each prestige raises the event again and would
    // initialise the scene twice.
    loaded_ = gameInfo->Loaded().Subscribe([this] {
        loaded_.Disconnect();
        RunInitializer();
    });
    if (Saving::SaveLoad* driver = Saving::SaveLoad::Instance())
        driver->LoadData();
    else
        Engine::Debug::LogError("GameInfoInitializer: there is no save driver to load the game");
}

void GameInfoInitializer::RunInitializer() {
    if (_initializer)
        _initializer->Init();
    else
        Engine::Debug::LogError("GameInfoInitializer: no Initializer is set");
}

}  // namespace Game::Core
