/*
 * Shows a progress fraction on a bar and as a percentage label, so 0.25 reads "25%"; either widget
 * may be left unset.
 */
#include "game/ui/boot/PreloadGameDisplay.h"

#include <string>

#include "engine/core/Numbers.h"

namespace Preload {

void PreloadGameDisplay::Awake() {
    if (_progressBar) _progressBar->ResetValue(0);
}

void PreloadGameDisplay::Render(float value) {
    if (_progressBar) _progressBar->SetValue(value);
    if (_textProgress)
        _textProgress->SetText(std::to_string(Engine::SaturatingCast<int>(static_cast<double>(value * 100))) +
                               "%");
}

}  // namespace Preload
