/*
 * Fades the canvas group to 1 on opening and to 0 on closing, and lifts the block panel and runs
 * the callback from a completion step. That step is handed to After together with the fade and a
 * flag telling whether a group, and so a fade, exists.
 */
#include "framework/ui/windows/EmergenceWindowAnimation.h"

#include <utility>

#include "engine/tween/Shortcuts.h"
#include "framework/ui/windows/WindowAnimationSteps.h"

namespace Pelm::UI::Windows {

using namespace Steps;
using Engine::Tweening::DOFade;

namespace {
constexpr double kFadeTime = 0.275;
}  // namespace

void EmergenceWindowAnimation::Open(Callback callback) {
    SetBlock(_blockPanel, true);
    auto* group = _canvasGroup.get();
    // Cleared before activation so that the object does not appear at its previous opacity.
    if (group) group->SetAlpha(0);
    gameObject()->SetActive(true);
    auto done = Guarded(this, [this, callback = std::move(callback)] {
        SetBlock(_blockPanel, false);
        Call(callback);
    });
    Engine::Tweening::Tween fade;
    if (group) fade = DOFade(*group, 1, kFadeTime);
    After(fade, group != nullptr, std::move(done));
}

void EmergenceWindowAnimation::Close(Callback callback) {
    SetBlock(_blockPanel, true);
    auto* group = _canvasGroup.get();
    auto done = Guarded(this, [this, callback = std::move(callback)] {
        SetBlock(_blockPanel, false);
        // Hidden only on completion, so the fade stays visible, and before the callback, which
        // therefore finds the object inactive.
        gameObject()->SetActive(false);
        Call(callback);
    });
    Engine::Tweening::Tween fade;
    if (group) fade = DOFade(*group, 0, kFadeTime);
    After(fade, group != nullptr, std::move(done));
}

}  // namespace Pelm::UI::Windows
