// The player's settings as the save record holds them. The language key is
// spelt "Langauge" in every save file ever written, so it stays that way.
#pragma once

#include "engine/data/Record.h"

namespace Pelm::Settings {

struct GameSettingsData {
    bool IsInitialized = false;  // false in an empty record: its values are ignored for the defaults
    int FPS = 0;
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    bool IsAutoLanguage = false;
    int Langauge = 0;  // a system-language code
};
ISLE_RECORD(GameSettingsData, IsInitialized, FPS, IsMusicOn, IsSoundOn, IsAutoLanguage, Langauge);

}  // namespace Pelm::Settings
