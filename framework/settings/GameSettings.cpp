/*
 * Fills the settings from a record or the defaults, then marks them loaded and tells the
 * listeners.
 */
#include "framework/settings/GameSettings.h"

#include "engine/core/Resets.h"

namespace Pelm::Settings {

void GameSettings::ResetForTests() {
    SingletonBehaviour<GameSettings>::ResetForTests();
    loaded_ = Pelm::EventSource<GameSettings*>{};
    isLoaded_ = false;
}

void GameSettings::Init(const GameSettingsData& data) {
    if (data.IsInitialized)
        SetData(data);
    else
        SetDefaultData();
    // Set after the values and before the raise, so a handler finds both ready.
    isLoaded_ = true;
    loaded_.Raise(this);
}

GameSettingsData GameSettings::GetData() const {
    // The leading true marks the record as initialised, so a later Init copies it back.
    return {true, fps_, isMusicOn_, isSoundOn_, isAutoLanguage_, language_};
}

void GameSettings::SetDefaultData() {
    fps_ = DefaultFPS;
    isMusicOn_ = true;
    isSoundOn_ = true;
    isAutoLanguage_ = true;
    language_ = DefaultLanguage;
}

// Values are not range-checked: an empty record passed here directly gives 0 for the frame rate.
void GameSettings::SetData(const GameSettingsData& data) {
    fps_ = data.FPS;
    isMusicOn_ = data.IsMusicOn;
    isSoundOn_ = data.IsSoundOn;
    isAutoLanguage_ = data.IsAutoLanguage;
    language_ = data.Langauge;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &GameSettings::ResetForTests);
}  // namespace

}  // namespace Pelm::Settings
