/*
 * Runs an alpha tween from enable to disable; with -1 loops it has no end of its own, so OnDisable
 * has to kill it.
 */
#include "game/ui/hud/AppearanceTapProduct.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Game::UI::Hud {

void AppearanceTapProduct::OnEnable() {
    Engine::UI::CanvasGroup* group = _canvasGroup.get();
    if (group == nullptr) return;
    group->SetAlpha(0);
    // Yoyo plays every second loop backwards.
    Engine::Tweening::DOFade(*group, 1, FadeDuration).SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
}

void AppearanceTapProduct::OnDisable() {
    if (Engine::UI::CanvasGroup* group = _canvasGroup.get()) Engine::Tweening::TweenManager::Kill(group);
}

}  // namespace Game::UI::Hud
