// Points that turn into level-ups. One large addition climbs as many levels
// as it pays for (each level-up moves the target; the level's change re-enters
// Add(0), which the running climb absorbs); at the maximum level the amount is
// capped at the target.
#pragma once

#include "framework/common/Event.h"
#include "framework/values/ISettable.h"
#include "framework/values/Level.h"
#include "framework/values/currencies/DoubleCurrency.h"
#include "framework/values/increments/IIncrement.h"

namespace Game {

class Experience {
public:
    // The owner builds the target on the same level before the experience,
    // so the target has moved by the time a level change reaches us.
    Experience(Level& level, double current, IIncrement<double>& target);
    Experience(const Experience&) = delete;
    Experience& operator=(const Experience&) = delete;

    // Carries current, target.
    Pelm::Event<double, double>& Changed() { return changed_; }
    IIncrement<double>& Target() { return target_; }
    PelmLibrary::ISettable<double>& Current() { return current_; }
    const PelmLibrary::ISettable<double>& Current() const { return current_; }

    // Below the maximum a negative count throws like DoubleCurrency::Add.
    void Add(double count);

private:
    Pelm::EventSource<double, double> changed_;
    IIncrement<double>& target_;
    DoubleCurrency current_;
    Level& level_;
    Pelm::ScopedConnection levelConnection_;
    Pelm::ScopedConnection targetConnection_;
    Pelm::ScopedConnection currentConnection_;
    bool climbing_ = false;
};

}  // namespace Game
