// An orthographic 2D camera looking along +z at the world. Its view spans
// twice the orthographic size in height and the screen's aspect in width,
// centred on the camera's position.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera : public Behaviour {
public:
    // The enabled camera marked as main, else the first enabled camera; null without one.
    static Camera* main();

    bool isMain() const { return isMain_; }
    void SetMain(bool value) { isMain_ = value; }

    // Half the view's height in world units (NaN is ignored).
    float orthographicSize() const { return size_; }
    void SetOrthographicSize(float size);
    // Width over height of the screen.
    static float aspect();

    // Screen pixels (z: distance in front of the camera) to world, and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float size_ = 5;
    bool isMain_ = false;
};

}  // namespace Engine
