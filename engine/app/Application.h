// The frame loop and the application-wide settings and signals.
#pragma once

#include <cstdint>

namespace Engine {

class Application {
public:
    // One frame: time, the main-thread queue, scene loads, starts, fixed steps,
    // updates, routines, late updates, end-of-frame routines, destroys, then
    // the analytics events the frame sent are written.
    static void Frame(double deltaSeconds, double realSeconds);
    static void Frame(double deltaSeconds) { Frame(deltaSeconds, deltaSeconds); }

    static bool isPlaying() { return playing_; }
    static void SetPlaying(bool playing) { playing_ = playing; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool isFocused() { return !paused_; }
    static bool isPaused() { return paused_; }

    // Sends OnApplicationPause to every enabled behaviour (on a change only);
    // a pause then writes the analytics events sent so far.
    static void Pause(bool paused);
    // Asks the driver to stop after this frame.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    // Sends OnApplicationQuit to every enabled behaviour, then writes the analytics
    // events sent so far; the driver calls it once before it stops.
    static void NotifyQuit();

    static void ResetForTests();

private:
    static inline bool playing_ = true;
    static inline bool paused_ = false;
    static inline bool quitRequested_ = false;
    static inline bool quitNotified_ = false;
    static inline int targetFrameRate_ = -1;
};

class QualitySettings {
public:
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int n) { vSyncCount_ = n; }

private:
    static inline int vSyncCount_ = 1;
};

}  // namespace Engine
