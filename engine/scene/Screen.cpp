/*
 * Holds the screen's size and an optional safe area in static state. A new size trims the safe
 * area again, so it does not reach past the edges.
 */
#include "engine/scene/Screen.h"

#include "engine/core/Resets.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Rect Screen::safeArea() {
    if (!hasSafeArea_) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    return safeArea_;
}

void Screen::SetResolution(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    // Starts from the stored, already trimmed area: shrinking cuts it, and growing back does not
    // widen it.
    if (hasSafeArea_) SetSafeArea(safeArea_);
}

void Screen::SetSafeArea(Rect area) {
    // std::clamp would let NaN through, so it becomes 0 first.
    auto num = [](float v) { return std::isnan(v) ? 0.0f : v; };
    area = {num(area.x), num(area.y), num(area.width), num(area.height)};
    const float w = static_cast<float>(width_);
    const float h = static_cast<float>(height_);
    const float x0 = std::clamp(area.x, 0.0f, w);
    const float y0 = std::clamp(area.y, 0.0f, h);
    // On a width of 1000, x -50 and width 200 give edges 0 and 150. The lower bound x0 turns a
    // negative width into 0.
    const float x1 = std::clamp(area.x + area.width, x0, w);
    const float y1 = std::clamp(area.y + area.height, y0, h);
    safeArea_ = {x0, y0, x1 - x0, y1 - y0};
    hasSafeArea_ = true;
}

void Screen::ResetForTests() {
    width_ = 1920;
    height_ = 1080;
    hasSafeArea_ = false;
    safeArea_ = {};
    dpi_ = 160;
}

namespace {
// Tests start from the state a new process has.
[[maybe_unused]] const bool resetRegistered =
    Engine::Resets::Register(Engine::Resets::Stage::Services, &Screen::ResetForTests);
}  // namespace

}  // namespace Engine
