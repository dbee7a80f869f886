/*
 * Runs the boot chain: frame settings, loading the game, the GDPR hook, then the preload window.
 * GameInfo's Loaded event carries control from the load to the later steps. Without a GameInfo or
 * a save driver an error is logged and the load is never started.
 */
#include "game/model/boot/Preload.h"

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "framework/settings/GameSettings.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/state/GameInfo.h"
#include "game/model/state/SystemInfo.h"

namespace Preloading {

void Preload::Awake() {
    Engine::QualitySettings::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    LoadGameInfo();
}

void Preload::LoadGameInfo() {
    Game::GameInfo* gameInfo = Game::GameInfo::Instance();
    if (!gameInfo) {
        Engine::Debug::LogError("Preload: there is no GameInfo to load");
        return;
    }
    // Subscribed before LoadData, so a Loaded raised during that very call is still heard.
    loaded_ = gameInfo->Loaded().Subscribe([this] { OnGameInfoLoaded(); });
    if (Game::Core::Saving::SaveLoad* driver = Game::Core::Saving::SaveLoad::Instance())
        driver->LoadData();
    else
        Engine::Debug::LogError("Preload: there is no save driver to load the game");
}

void Preload::OnGameInfoLoaded() {
    // One shot: a later Loaded does not run the rest of the chain again.
    loaded_.Disconnect();
    CheckGdpr(Game::GameInfo::Instance());
}

void Preload::CheckGdpr(Game::GameInfo* gameInfo) {
    // Null when either GameInfo or its SystemInfo is absent; the handler is still initialised,
    // with that null.
    Pelm::Gdpr::GdprState* state =
        gameInfo && gameInfo->SystemInfo() ? &gameInfo->SystemInfo()->GdprState : nullptr;
    if (_gdprSelectionPreloadHandler) _gdprSelectionPreloadHandler->Init(state);
    // The hook never opens the consent window at boot, so nothing waits for an answer.
    LoadScene();
}

void Preload::LoadScene() {
    // Missing settings are passed over silently, while a missing window is logged because the boot
    // can't go on without it.
    if (Pelm::Settings::GameSettings* settings = Pelm::Settings::GameSettings::Instance())
        settings->SetIsMobile(true);
    if (_preloadWindow)
        _preloadWindow->Load();
    else
        Engine::Debug::LogError("Preload: no preload window is set");
}

void Preload::GdprSelectionPreloadHandlerOnSelected() {
    selected_.Disconnect();
    LoadScene();
}

}  // namespace Preloading
