// Remembered choices of the screens.
#pragma once

#include "game/model/saving/UISettingsData.h"
#include "game/model/state/Multipliers.h"

namespace Game {

class UISettings {
public:
    explicit UISettings(const Data::UISettingsData& data) : multipliers_(data.Multipliers) {}

    // A mutable reference to the live member, so what a screen changes through it is what the next
    // GetData returns.
    Game::Multipliers& Multipliers() { return multipliers_; }

    Data::UISettingsData GetData() const { return Data::UISettingsData{multipliers_.GetData()}; }

private:
    // Owned here, so references from Multipliers() end with this object.
    Game::Multipliers multipliers_;
};

}  // namespace Game
