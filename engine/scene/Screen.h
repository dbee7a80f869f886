// The screen in pixels and the part of it free of notches and rounded
// corners. Headless there is no display: the size is a setting (tests and
// the driver set it), 1920 x 1080 until then.
#pragma once

#include "engine/core/Math.h"

namespace Engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // The whole screen unless a safe area was set.
    static Rect safeArea();
    // Dots per inch of the display (160, a phone's baseline, until set).
    static float dpi() { return dpi_; }
    static void SetDpi(float dpi) { dpi_ = dpi > 0 ? dpi : 160; }

    // Sizes below one pixel are taken as one.
    static void SetResolution(int width, int height);
    // Kept within the screen.
    static void SetSafeArea(Rect area);
    static void ClearSafeArea() { hasSafeArea_ = false; }

    static void ResetForTests();

private:
    static inline int width_ = 1920;
    static inline int height_ = 1080;
    static inline bool hasSafeArea_ = false;
    static inline Rect safeArea_;
    static inline float dpi_ = 160;
};

}  // namespace Engine
