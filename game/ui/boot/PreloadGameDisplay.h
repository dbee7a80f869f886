// A bar and a percentage label for the loading progress; nothing in the boot
// calls it, the preload window's bar shows the progress.
#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "framework/ui/progress/ProgressBar.h"

namespace Preload {

class PreloadGameDisplay : public Engine::Behaviour {
public:
    void Render(float value);

    // Scene setup.
    void SetProgressBar(Pelm::UI::ProgressBar* bar) { _progressBar = bar; }
    void SetTextProgress(Engine::UI::Text* text) { _textProgress = text; }

    void Awake() override;

private:
    Engine::Ref<Pelm::UI::ProgressBar> _progressBar;
    Engine::Ref<Engine::UI::Text> _textProgress;
};

}  // namespace Preload
