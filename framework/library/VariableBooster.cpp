/*
 * Copies the source booster's value when bound and again on each change event, while the active
 * flag is set once in the constructor.
 */
#include "framework/library/VariableBooster.h"

namespace PelmLibrary {

VariableBooster::VariableBooster(IBooster& booster) : Booster(1, false) {
    booster_ = &booster;
    connection_ = booster.ValueChanged().Subscribe([this](double v) { SetValue(v); });
    SetActive(true);
    SetValue(booster.Value());
}

void VariableBooster::SetBooster(IBooster& booster) {
    // Drop the old subscription first, so the previous booster can no longer write here.
    connection_.Disconnect();
    booster_ = &booster;
    connection_ = booster.ValueChanged().Subscribe([this](double v) { SetValue(v); });
    SetValue(booster.Value());
}

}  // namespace PelmLibrary
