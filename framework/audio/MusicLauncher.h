// Phones refuse sound before the player has touched the screen, so the music
// starts with the first press.
#pragma once

#include "engine/scene/Component.h"

namespace Pelm::Sound {

class MusicLauncher : public Engine::Behaviour {
public:
    bool HasMouseClicked() const { return hasMouseClicked; }
    void Update() override;

private:
    bool hasMouseClicked = false;
};

}  // namespace Pelm::Sound
