// A value kept between a minimum and a maximum. Every setter method clamps and
// raises Changed, moved or not; the maximum wins when the bounds cross. The
// Store... setters only store (the plain property writes), without clamp or event.
#pragma once

#include "engine/core/Numbers.h"
#include "framework/common/Event.h"

namespace Game {

template <class T>
class BasicVariableVolume {
public:
    BasicVariableVolume(T value, T minimum, T maximum) : value_(value), maximum_(maximum), minimum_(minimum) {
        Clamp();
    }
    BasicVariableVolume(const BasicVariableVolume&) = delete;
    BasicVariableVolume& operator=(const BasicVariableVolume&) = delete;

    // Carries value, minimum, maximum.
    Pelm::Event<T, T, T>& Changed() { return changed_; }
    T Value() const { return value_; }
    T Maximum() const { return maximum_; }
    T Minimum() const { return minimum_; }
    void StoreValue(T value) { value_ = value; }
    void StoreMaximum(T maximum) { maximum_ = maximum; }
    void StoreMinimum(T minimum) { minimum_ = minimum; }

    void SetValue(T value) {
        value_ = value;
        Clamp();
    }
    void SetMaximum(T maximum) {
        maximum_ = maximum;
        Clamp();
    }
    void SetMinimum(T minimum) {
        minimum_ = minimum;
        Clamp();
    }
    void Add(T amount) {
        value_ = Engine::SaturatingAdd(value_, amount);
        Clamp();
    }
    void Sub(T amount) {
        value_ = Engine::SaturatingSub(value_, amount);
        Clamp();
    }
    void Clamp() {
        if (maximum_ < value_)
            value_ = maximum_;
        else if (value_ < minimum_)
            value_ = minimum_;
        changed_.Raise(value_, minimum_, maximum_);
    }

private:
    Pelm::EventSource<T, T, T> changed_;
    T value_;
    T maximum_;
    T minimum_;
};

}  // namespace Game
