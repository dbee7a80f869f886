/*
 * Open and Close each run a fade beside a two-step scale of the panel, with the block panel on
 * until the scale ends. The scale, not the fade, decides when the animation is complete and the
 * callback runs. The two scale steps add up to the fade time, 0.2 + 0.075 = 0.275 s, so both
 * finish together.
 */
#include "framework/ui/windows/CenteredWindowAnimation.h"

#include <utility>

#include "engine/tween/Shortcuts.h"
#include "framework/ui/windows/WindowAnimationSteps.h"

namespace Pelm::UI::Windows {

using namespace Steps;
using Engine::Tweening::DOFade;
using Engine::Tweening::DOScale;

namespace {
constexpr double kFadeTime = 0.275;
constexpr double kPopTime = 0.2;
constexpr double kSettleTime = 0.075;
constexpr float kPoppedScale = 1.05f;
constexpr float kSmallScale = 0.5f;
}  // namespace

// Chains two tweens by starting the second from the first one's completion; without a panel, done
// runs immediately.
void CenteredWindowAnimation::ScaleInTwoSteps(float first, double firstTime, float second, double secondTime,
                                              std::function<void()> done) {
    auto* panel = _mainPanel.get();
    if (!panel) {
        done();
        return;
    }
    DOScale(*panel, first, firstTime).OnComplete(Guarded(this, [this, second, secondTime, done = std::move(done)] {
        // Looked up again because the panel may have gone while the first step ran.
        auto* p = _mainPanel.get();
        if (!p) return;
        DOScale(*p, second, secondTime).OnComplete(done);
    }));
}

void CenteredWindowAnimation::Open(Callback callback) {
    SetBlock(_blockPanel, true);
    if (auto* panel = _mainPanel.get()) panel->SetLocalScale({kSmallScale, kSmallScale, 0});
    auto* group = _canvasGroup.get();
    // Scale and alpha are reset before activation, so the window does not show at its old size or
    // opacity.
    if (group) group->SetAlpha(0);
    gameObject()->SetActive(true);
    if (group) DOFade(*group, 1, kFadeTime);
    ScaleInTwoSteps(kPoppedScale, kPopTime, 1.0f, kSettleTime, Guarded(this, [this, callback = std::move(callback)] {
                        SetBlock(_blockPanel, false);
                        Call(callback);
                    }));
}

void CenteredWindowAnimation::Close(Callback callback) {
    SetBlock(_blockPanel, true);
    if (auto* group = _canvasGroup.get()) DOFade(*group, 0, kFadeTime);
    // The times swap places with the scales: a short swell to 1.05 in 0.075 s, then a shrink to
    // 0.5 in 0.2 s.
    ScaleInTwoSteps(kPoppedScale, kSettleTime, kSmallScale, kPopTime, Guarded(this, [this, callback = std::move(callback)] {
                        SetBlock(_blockPanel, false);
                        gameObject()->SetActive(false);
                        Call(callback);
                    }));
}

}  // namespace Pelm::UI::Windows
