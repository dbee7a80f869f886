/*
 * Caps writes at the maximum, and raises the event after storing.
 */
#include "framework/values/Level.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace Game {

Level::Level(int value, int maxValue) : maxValue_(maxValue) { SetValue(value); }

void Level::SetValue(int value) {
    value_ = std::min(value, maxValue_.Value());
    valueChanged_.Raise(value_);
}

void Level::Upgrade(int value) { SetValue(Engine::SaturatingAdd(value_, value)); }

void Level::Worsen(int value) {
    // Level 2 lowered by 5 gives -3, stored as 0; the maximum is not consulted here.
    value_ = std::max(Engine::SaturatingSub(value_, value), 0);
    valueChanged_.Raise(value_);
}

}  // namespace Game
