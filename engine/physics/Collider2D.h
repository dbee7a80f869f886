// Flat shapes that 2D point queries find: a box and a circle, placed at
// their object's position plus an offset and scaled with the object.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class Collider2D : public Behaviour {
public:
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 o) { offset_ = o; }

    // The point (world units) is inside or on the edge.
    virtual bool OverlapPoint(Vector2 point) const = 0;

protected:
    // The shape's centre in the world and the object's scale.
    Vector2 WorldCentre() const;
    Vector2 WorldScale() const;

private:
    Vector2 offset_;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    bool OverlapPoint(Vector2 point) const override;

private:
    Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    // The radius grows with the larger of the two scales.
    bool OverlapPoint(Vector2 point) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace Engine
