/*
 * Waits for the first press of mouse button 0, then sets the flag that lets Music::Update begin
 * playing.
 */
#include "framework/audio/MusicLauncher.h"

#include "engine/input/Input.h"
#include "framework/audio/Audio.h"

namespace Pelm::Sound {

void MusicLauncher::Update() {
    if (hasMouseClicked || !Engine::Input::GetMouseButtonDown(0)) return;
    hasMouseClicked = true;
    if (Audio* audio = Audio::Instance(); audio && audio->Music()) audio->Music()->SetIsInitialized(true);
}

}  // namespace Pelm::Sound
