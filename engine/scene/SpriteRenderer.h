// A sprite drawn in the world at its object's position, tinted by a colour.
#pragma once

#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

class SpriteRenderer : public Behaviour {
public:
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Higher orders are drawn over lower ones.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::string sprite_;
    Color color_;
    int sortingOrder_ = 0;
};

}  // namespace Engine
