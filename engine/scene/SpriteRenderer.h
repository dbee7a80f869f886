// A sprite drawn in the world at its object's position, tinted by a colour,
// at its picture's size (100 pixels a world unit) times the object's scale.
// Renderers are drawn by sorting layer, then order, lower first.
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
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    // Higher orders are drawn over lower ones.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    std::string sprite_;
    Color color_;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
};

}  // namespace Engine
