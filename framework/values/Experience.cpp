#include "framework/values/Experience.h"

#include "engine/core/Numbers.h"

namespace Game {

Experience::Experience(Level& level, double current, IIncrement<double>& target)
    : target_(target), current_(current), level_(level) {
    levelConnection_ = level_.ValueChanged().Subscribe([this](int) { Add(0); });
    targetConnection_ = target_.ValueChanged().Subscribe([this](double t) { changed_.Raise(current_.Value(), t); });
    currentConnection_ = current_.ValueChanged().Subscribe([this](double c) { changed_.Raise(c, target_.Value()); });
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
    if (current_.Value() >= target_.Value()) {
        current_.TrySpend(target_.Value());
        level_.SetValue(Engine::SaturatingAdd(level_.Value(), 1));
    }
}

}  // namespace Game
