/*
 * Awake measures the panel once, and Open and Close then tween its anchored x between rest and
 * off-screen while the group fades over the same time. The completion step follows the move, not
 * the fade, and releases the block panel before the callback.
 */
#include "framework/ui/windows/RightMoveWindowAnimation.h"

#include <utility>

#include "engine/tween/Shortcuts.h"
#include "framework/ui/windows/WindowAnimationSteps.h"

namespace Pelm::UI::Windows {

using namespace Steps;
using Engine::Tweening::DOAnchorPosX;
using Engine::Tweening::DOFade;

void RightMoveWindowAnimation::Awake() {
    if (auto* panel = _mainPanel.get()) {
        // A panel 800 wide rests at x 0 and hides at x 800; the width is not measured again, so a
        // later resize does not change the distance.
        _positionMoving = {0, panel->rect().width};
        _baseY = panel->anchoredPosition().y;
    }
}

void RightMoveWindowAnimation::Open(Callback callback) {
    SetBlock(_blockPanel, true);
    gameObject()->SetActive(true);
    auto* panel = _mainPanel.get();
    // Placed off-screen first, so each opening slides the full distance wherever the panel was
    // left.
    if (panel) panel->SetAnchoredPosition({_positionMoving.y, _baseY});
    if (auto* group = _canvasGroup.get()) {
        group->SetAlpha(0);
        DOFade(*group, 1, _animationTime);
    }
    auto done = Guarded(this, [this, callback = std::move(callback)] {
        SetBlock(_blockPanel, false);
        Call(callback);
    });
    Engine::Tweening::Tween move;
    if (panel) move = DOAnchorPosX(*panel, _positionMoving.x, _animationTime);
    After(move, panel != nullptr, std::move(done));
}

void RightMoveWindowAnimation::Close(Callback callback) {
    SetBlock(_blockPanel, true);
    if (auto* group = _canvasGroup.get()) DOFade(*group, 0, _animationTime);
    auto* panel = _mainPanel.get();
    auto done = Guarded(this, [this, callback = std::move(callback)] {
        SetBlock(_blockPanel, false);
        // Deactivated only on completion, as hiding it earlier would cut the slide short.
        gameObject()->SetActive(false);
        Call(callback);
    });
    Engine::Tweening::Tween move;
    if (panel) move = DOAnchorPosX(*panel, _positionMoving.y, _animationTime);
    After(move, panel != nullptr, std::move(done));
}

}  // namespace Pelm::UI::Windows
