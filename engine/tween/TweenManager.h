// Owns every tween and advances them once a frame on game time.
//
// A tween advances from the first frame that begins after it was made, so one
// made in the middle of a frame (by a click, say) starts with the next frame
// whatever the order of the components. A hidden object kept across scene
// loads drives the manager from the frame loop; destroying it (as a test's
// engine reset does) drops every tween without calling back.
#pragma once

#include <cstddef>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Engine::Tweening {

class TweenManager {
public:
    // Kills the tweens whose target is `target` (not those inside sequences);
    // with complete they jump to their ends first. Returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    // Tweens alive and not inside a sequence.
    static std::size_t ActiveCount();

    // Calls back after `delay` seconds of game time.
    static Tween DelayedCall(double delay, std::function<void()> callback);

    // The frame loop's step (game time).
    static void Update(double deltaTime);
    // Drops every tween without calling back.
    static void Clear();
};

}  // namespace Engine::Tweening
