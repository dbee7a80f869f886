/*
 * Turns added points into levels, driven by Add and by the level's own change event. A level-up
 * raises that event, which calls Add(0) again, so leftover points are tested against the target
 * once more.
 */
#include "framework/values/LevelExperience.h"

#include "engine/core/Numbers.h"

namespace Game {

LevelExperience::LevelExperience(Level& level, std::int64_t current, int baseValue, int increase)
    : target_(level, baseValue, increase), current_(current), level_(level) {
    levelConnection_ = level_.ValueChanged().Subscribe([this](int) { Add(0); });
    targetConnection_ =
        target_.ValueChanged().Subscribe([this](std::int64_t t) { changed_.Raise(current_.Value(), t); });
    currentConnection_ =
        current_.ValueChanged().Subscribe([this](std::int64_t c) { changed_.Raise(c, target_.Value()); });
    Add(0);
}

void LevelExperience::Add(std::int64_t count) {
    if (level_.IsMax()) {
        // Already full at the maximum level: nothing is stored and no event is raised.
        if (target_.Value() == current_.Value()) return;
        current_.Add(count);
        if (current_.Value() >= target_.Value()) current_.Set(target_.Value());
        return;
    }
    current_.Add(count);
    if (current_.Value() >= target_.Value()) {
        if (!current_.TrySpend(target_.Value())) return;  // covered above: cannot be refused
        // The spend comes first, so the nested Add(0) sees only the remainder.
        level_.SetValue(Engine::SaturatingAdd(level_.Value(), 1));
    }
}

}  // namespace Game
