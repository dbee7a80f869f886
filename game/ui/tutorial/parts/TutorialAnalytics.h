// Sends "tutorial_" and its scene event when its tutorial sequence completes.
// A sequence passed because the game already meets it does not complete, and
// the root never does.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/common/Event.h"
#include "game/ui/tutorial/parts/PartTutorial.h"

namespace Game::Analytics {

class TutorialAnalytics : public Engine::Behaviour {
public:
    static inline const std::string EventPrefix = "tutorial_";

    // Scene setup.
    void SetTutorial(Game::Tutorial::Parts::SequenceTutorial* tutorial) { _tutorial = tutorial; }
    void SetEvent(std::string event) { _event = std::move(event); }

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Game::Tutorial::Parts::SequenceTutorial> _tutorial;
    std::string _event;
    Pelm::ScopedConnection completed_;
};

}  // namespace Game::Analytics
