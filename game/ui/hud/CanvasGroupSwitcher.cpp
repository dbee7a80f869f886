/*
 * Both ways of switching first work out the effective state, then drive the group's object and
 * alpha together.
 */
#include "game/ui/hud/CanvasGroupSwitcher.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Game::UI::Hud {

void CanvasGroupSwitcher::SetActive(bool isActive) {
    Engine::UI::CanvasGroup* group = _canvasGroup.get();
    if (group == nullptr) return;
    // Inequality flips the request when reversed: true with _isReverse true gives false.
    const bool effective = isActive != _isReverse;
    group->gameObject()->SetActive(effective);
    group->SetAlpha(effective ? 1.0f : 0.0f);
}

void CanvasGroupSwitcher::Switch(bool isActive) {
    Engine::UI::CanvasGroup* group = _canvasGroup.get();
    if (group == nullptr) return;
    const bool effective = isActive != _isReverse;
    // An unfinished fade-out would otherwise still hide the object at its end, even after a newer
    // request to show it.
    Engine::Tweening::TweenManager::Kill(group);
    group->gameObject()->SetActive(true);
    Engine::Tweening::DOFade(*group, effective ? 1.0f : 0.0f, FadeDuration).OnComplete([group, effective] {
        if (!effective) group->gameObject()->SetActive(false);
    });
}

}  // namespace Game::UI::Hud
