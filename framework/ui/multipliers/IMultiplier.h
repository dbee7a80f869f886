// A multiplier step selector of the economy screens: Value is the selected
// multiplier and ValueChanged follows it. SetIndex selects a step (an index
// at or past the last step selects the last); an equal index does nothing.
#pragma once

#include "framework/values/IValue.h"

namespace Pelm::UI::Multipliers {

class IMultiplier : public virtual Pelm::Common::Values::IValue<int> {
public:
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};

}  // namespace Pelm::UI::Multipliers
