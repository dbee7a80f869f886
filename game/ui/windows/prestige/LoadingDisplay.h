// The loading window's bar and its whole-percent label.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Game::UI {

class LoadingDisplay : public Engine::Behaviour {
public:
    // The bar at `value` (0..1), the label at the whole percent, cut towards zero.
    void Render(float value);

    // Scene setup.
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetTextProgress(Engine::UI::Text* text) { _textProgress = text; }

private:
    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    Engine::Ref<Engine::UI::Text> _textProgress;
};

}  // namespace Game::UI
