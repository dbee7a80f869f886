/*
 * Advances the frame clocks and restores their defaults for tests. The delta is limited before it
 * is scaled: with a maximum of 0.25 and a scale of 0.5, a 1-second frame adds 0.125 to game time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void Time::BeginFrame(double unscaledDelta, double realDelta) {
    unscaledDelta = std::max(0.0, unscaledDelta);
    ++frameCount_;
    unscaledDelta_ = std::min(unscaledDelta, static_cast<double>(maximumDelta_));
    delta_ = unscaledDelta_ * timeScale_;
    time_ += delta_;
    unscaledTime_ += unscaledDelta_;
    // Not limited by maximumDelta_, so real time keeps up through a stall.
    realtime_ += std::max(0.0, realDelta);
}

void Time::ResetForTests() {
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = realtime_ = fixedTime_ = 0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
    fixedDelta_ = 0.02f;
    maximumDelta_ = 1.0f / 3.0f;
}

}  // namespace Engine
