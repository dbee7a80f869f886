// The click of the user-interface buttons: a press that lands on a button
// plays the click sound (while sound is on).
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"
#include "framework/audio/Audio.h"

namespace Game {

class TapOnButton : public Engine::Behaviour {
public:
    const std::shared_ptr<const Engine::AudioClip>& Clip() const { return _clip; }

    // Scene setup.
    void SetClip(std::shared_ptr<const Engine::AudioClip> clip) { _clip = std::move(clip); }

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Ref<Engine::UI::EventSystem> eventSystem_;
    std::shared_ptr<const Engine::AudioClip> _clip;
    Engine::Ref<Pelm::Sound::Audio> _audio;
};

}  // namespace Game
