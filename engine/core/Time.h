// Frame time as the frame loop sets it.
#pragma once

#include <cstdint>

namespace Engine {

class Time {
public:
    static float deltaTime() { return static_cast<float>(delta_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    static double deltaTimeDouble() { return delta_; }
    // Game time: scaled, advances only while the game runs.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return realtime_; }
    static std::int64_t frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return fixedDelta_; }
    static void SetFixedDeltaTime(float dt) { fixedDelta_ = dt > 0 ? dt : 0.02f; }
    static double fixedTime() { return fixedTime_; }
    // The largest game-time step one frame may take (a long stall is not replayed whole).
    static float maximumDeltaTime() { return maximumDelta_; }
    static void SetMaximumDeltaTime(float dt) { maximumDelta_ = dt > 0 ? dt : 1.0f / 3.0f; }

    // Frame loop only.
    static void BeginFrame(double unscaledDelta, double realDelta);
    static void SetFixedTime(double t) { fixedTime_ = t; }
    static void ResetForTests();

private:
    static inline double delta_ = 0;
    static inline double unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline double fixedTime_ = 0;
    static inline std::int64_t frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
    static inline float fixedDelta_ = 0.02f;
    static inline float maximumDelta_ = 1.0f / 3.0f;
};

}  // namespace Engine
