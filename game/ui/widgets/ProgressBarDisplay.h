// A bar with its "current/target" text.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Game::UI {

// Keeps no numbers of its own: SetValues writes straight to the bar and the text, and skips
// whichever is not set.
class ProgressBarDisplay : public Engine::Behaviour {
public:
    // Nothing is followed here, so the owner calls again when either number changes.
    void SetValues(double current, double target);

    // Scene setup.
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetTextProgress(Engine::UI::Text* text) { _textProgress = text; }

private:
    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    Engine::Ref<Engine::UI::Text> _textProgress;
};

}  // namespace Game::UI
