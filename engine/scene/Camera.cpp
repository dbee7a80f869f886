/*
 * Keeps a shared list of enabled cameras, which OnEnable adds to and OnDisable removes from, and
 * picks the main camera out of it. The two point conversions undo each other, except at size zero,
 * because both take their scale from the screen's height alone, so a pixel covers the same
 * distance in x and y whatever the aspect.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"

namespace Engine {

namespace {

std::vector<Ref<Camera>>& Cameras() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}

}  // namespace

Camera* Camera::main() {
    auto& all = Cameras();
    std::erase_if(all, [](const Ref<Camera>& r) { return !r; });
    for (auto& c : all)
        if (c->isMain_) return c.get();
    return all.empty() ? nullptr : all.front().get();
}

void Camera::OnEnable() { Cameras().push_back(this); }

void Camera::OnDisable() {
    std::erase_if(Cameras(), [this](const Ref<Camera>& r) { return !r || r.get() == this; });
}

void Camera::SetOrthographicSize(float size) {
    if (!std::isnan(size)) size_ = size;
}

float Camera::aspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 c = transform()->position();
    // World units per pixel: with size 5 and a height of 1000 it is 0.01, so a point 100 pixels
    // right of the centre lies 1 unit right of the camera.
    const double unit = 2.0 * size_ / Screen::height();
    return {static_cast<float>(c.x + (screen.x - Screen::width() * 0.5) * unit),
            static_cast<float>(c.y + (screen.y - Screen::height() * 0.5) * unit), c.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 c = transform()->position();
    // A zero size would divide by zero below, so each point maps to the centre.
    if (size_ == 0) return {Screen::width() * 0.5f, Screen::height() * 0.5f, world.z - c.z};
    const double pixels = Screen::height() / (2.0 * size_);
    return {static_cast<float>(Screen::width() * 0.5 + (world.x - c.x) * pixels),
            static_cast<float>(Screen::height() * 0.5 + (world.y - c.y) * pixels), world.z - c.z};
}

}  // namespace Engine
