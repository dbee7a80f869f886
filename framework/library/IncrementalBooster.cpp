/*
 * Copies the increment's value into the booster at construction and again on each change it
 * raises.
 */
#include "framework/library/IncrementalBooster.h"

namespace PelmLibrary {

IncrementalBooster::IncrementalBooster(Game::IIncrement<double>& increment) : Booster(1, false), increment_(increment) {
    connection_ = increment_.ValueChanged().Subscribe([this](double v) { SetValue(v); });
    SetValue(increment_.Value());
}

}  // namespace PelmLibrary
