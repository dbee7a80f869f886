/*
 * Places the rectangle at once on start and slides it on later changes, both towards the same two
 * x positions.
 */
#include "framework/ui/switches/animations/RectPosXMoveToggle.h"

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "framework/common/TransformExtension.h"

namespace Pelm::Switches::Animations {

void RectPosXMoveToggle::Set(bool isOn) {
    if (Engine::RectTransform* t = _target.get()) Pelm::Extension::SetLocalX(*t, isOn ? _inPosition : _offPosition);
}

// LastValue() already has the reversal applied, so it picks the position directly.
void RectPosXMoveToggle::OnStart() { Set(LastValue()); }

void RectPosXMoveToggle::Change(bool isOn) {
    Engine::RectTransform* t = _target.get();
    if (!t) return;
    // Stops the running slide first; otherwise two slides would pull x towards different ends.
    Engine::Tweening::TweenManager::Kill(t);
    Engine::Tweening::DOLocalMoveX(*t, isOn ? _inPosition : _offPosition, _timeAction);
}

}  // namespace Pelm::Switches::Animations
