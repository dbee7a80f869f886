/*
 * Stores each new value or active flag before raising its event, so handlers already see the new
 * state.
 */
#include "framework/library/Booster.h"

namespace PelmLibrary {

Booster::Booster(double value, bool isActive) : isActive_(isActive), value_(value) {}

void Booster::SetValue(double value) {
    value_ = value;
    valueChanged_.Raise(value_);
}

void Booster::SetActive(bool isActive) {
    isActive_ = isActive;
    activeChanged_.Raise(isActive_);
}

}  // namespace PelmLibrary
