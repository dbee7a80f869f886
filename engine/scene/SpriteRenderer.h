// A sprite drawn in the world at its object's position, tinted by a colour,
// at its picture's size (100 pixels a world unit) times the object's scale.
// Renderers are drawn by sorting layer, then order, lower first.
//
// Its material carries named float properties. The drawing backend reads one:
// "_Arc2", an angle in degrees, draws only that much of the picture as a
// clockwise sector from twelve o'clock (a ring sprite becomes a progress arc).
#pragma once

#include <functional>
#include <map>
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

    // The material's float properties: 0 for one never set.
    float GetFloat(const std::string& name) const {
        const auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasFloat(const std::string& name) const { return floats_.count(name) != 0; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::string sprite_;
    Color color_;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
};

}  // namespace Engine
