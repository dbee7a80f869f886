/*
 * Hands GameSettings an empty record, whose IsInitialized is false, so Init takes the defaults and
 * raises Loaded.
 */
#include "framework/settings/DefaultGameSettings.h"

#include "engine/core/Debug.h"
#include "framework/settings/GameSettings.h"

namespace Pelm::Settings {

void DefaultGameSettings::Awake() {
    GameSettings* settings = GameSettings::Instance();
    if (settings == nullptr) {
        Engine::Debug::LogError("DefaultGameSettings: there is no GameSettings in the scene");
        return;
    }
    settings->Init(GameSettingsData{});
}

}  // namespace Pelm::Settings
