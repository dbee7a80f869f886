// Keeps a step selector and a stored step index in step: it selects the
// stored index, then stores every index the player picks. A plain object
// owned by a window, which calls OnEnable when it is shown and Unsubscribe
// when it is torn down.
#pragma once

#include "framework/common/Event.h"
#include "framework/ui/multipliers/IMultiplier.h"
#include "framework/values/ISettable.h"

namespace Pelm::UI::Multipliers {

class MultiplierTransmitter {
public:
    MultiplierTransmitter(IMultiplier& multiplier, PelmLibrary::ISettable<int>& value);
    MultiplierTransmitter(const MultiplierTransmitter&) = delete;
    MultiplierTransmitter& operator=(const MultiplierTransmitter&) = delete;

    // Selects the stored index again (another window may have changed it).
    void OnEnable();
    void Unsubscribe() { valueChanged_.Disconnect(); }

private:
    IMultiplier& _multiplier;
    PelmLibrary::ISettable<int>& _value;
    Pelm::ScopedConnection valueChanged_;
};

}  // namespace Pelm::UI::Multipliers
