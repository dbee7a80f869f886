/*
 * Shows one loading fraction both as a bar value and as a whole percentage: 0.5 is written as 50%.
 */
#include "game/ui/windows/prestige/LoadingDisplay.h"

#include <string>

#include "engine/core/Numbers.h"

namespace Game::UI {

void LoadingDisplay::Render(float value) {
    if (auto* bar = _progressBar.get()) bar->SetValue(value);
    if (auto* text = _textProgress.get())
        text->SetText(std::to_string(Engine::SaturatingCast<int>(static_cast<double>(value * 100))) + "%");
}

}  // namespace Game::UI
