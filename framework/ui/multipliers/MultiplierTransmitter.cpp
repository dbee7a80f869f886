/*
 * Selects the stored index first, then copies the selector's later changes back into the value.
 */
#include "framework/ui/multipliers/MultiplierTransmitter.h"

namespace Pelm::UI::Multipliers {

MultiplierTransmitter::MultiplierTransmitter(IMultiplier& multiplier, PelmLibrary::ISettable<int>& value)
    : _multiplier(multiplier), _value(value) {
    _multiplier.SetIndex(_value.Value());
    // The event's argument is not the index, so the index is read from the selector.
    valueChanged_ = _multiplier.ValueChanged().Subscribe([this](int) { _value.Set(_multiplier.Index()); });
}

void MultiplierTransmitter::OnEnable() { _multiplier.SetIndex(_value.Value()); }

}  // namespace Pelm::UI::Multipliers
