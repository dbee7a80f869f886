// The music and sound switches of the settings screen.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "framework/ui/switches/ButtonSwitch.h"

namespace Pelm::Sound {

class Audio;

// Either switch may be left unset, and its half is then skipped.
class AudioSettingsDisplay : public Engine::Behaviour {
public:
    // Scene setup.
    void SetMusicSwitch(Pelm::Switches::ClickerSwitch* value) { _musicSwitch = value; }
    void SetSoundSwitch(Pelm::Switches::ClickerSwitch* value) { _soundSwitch = value; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Pelm::Switches::ClickerSwitch> _musicSwitch;
    Engine::Ref<Pelm::Switches::ClickerSwitch> _soundSwitch;
    // Looked up once, in Awake.
    Engine::Ref<Audio> _audio;
    // Held from OnEnable to OnDisable. The callbacks capture this, so they must not outlive the
    // component.
    Pelm::ScopedConnection musicChanged_;
    Pelm::ScopedConnection soundChanged_;
};

}  // namespace Pelm::Sound
