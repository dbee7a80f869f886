/*
 * Keeps the product of base and group up to date by storing it afresh on each change event from
 * either side.
 */
#include "framework/library/BoosterUpgradeableValue.h"

namespace PelmLibrary {

BoosterUpgradeableValue::BoosterUpgradeableValue(Pelm::Common::Values::IValue<double>& baseValue,
                                                 IBoosterGroup& boosterGroup)
    : baseValue_(baseValue), boosterGroup_(boosterGroup) {
    // Each handler takes the changed factor from the event and reads the other one live.
    groupConnection_ = boosterGroup_.ValueChanged().Subscribe([this](double v) { Store(baseValue_.Value() * v); });
    baseConnection_ = baseValue_.ValueChanged().Subscribe([this](double v) { Store(boosterGroup_.Value() * v); });
    Store(baseValue_.Value() * boosterGroup_.Value());
}

// Group first, then base, as the subscriptions were made.
BoosterUpgradeableValue::~BoosterUpgradeableValue() {
    groupConnection_.Disconnect();
    baseConnection_.Disconnect();
}

void BoosterUpgradeableValue::Store(double value) {
    // Set before the raise, so value_ already holds the new product while listeners run.
    value_ = value;
    valueChanged_.Raise(value_);
}

}  // namespace PelmLibrary
