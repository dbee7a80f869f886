#include "framework/values/Experience.h"

#include "engine/core/Numbers.h"

namespace Game {

Experience::Experience(Level& level, double current, IIncrement<double>& target)
    : target_(target), current_(current), level_(level) {
    levelConnection_ = level_.ValueChanged().Subscribe([this](int) { Add(0); });
    targetConnection_ =
        target_.ValueChanged().Subscribe([this](double t) { changed_.Raise(current_.Value(), t); });
    currentConnection_ =
        current_.ValueChanged().Subscribe([this](double c) { changed_.Raise(c, target_.Value()); });
    // A saved amount at or above the target levels up at once.
    Add(0);
}

void Experience::Add(double count) {
    if (level_.IsMax()) {
        if (target_.Value() == current_.Value()) return;
        current_.Add(count);
        if (current_.Value() > target_.Value()) current_.Set(target_.Value());
        return;
    }
    current_.Add(count);
    // A level-up re-enters through the level's change (Add(0)); the loop of the
    // outer call does the climbing, so a large amount (a late game, or a damaged
    // save) climbs in a loop rather than one nested call per level.
    if (climbing_) return;
    climbing_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{climbing_};
    while (!level_.IsMax() && current_.Value() >= target_.Value()) {
        const double before = current_.Value();
        if (!current_.TrySpend(target_.Value())) break;  // covered by the loop's test: cannot be refused
        level_.SetValue(Engine::SaturatingAdd(level_.Value(), 1));
        // An amount so large that the target no longer changes it would climb to the maximum level one step
        // at a time.
        if (current_.Value() == before && target_.Value() > 0) break;
    }
    if (level_.IsMax() && current_.Value() > target_.Value()) current_.Set(target_.Value());
}

}  // namespace Game
