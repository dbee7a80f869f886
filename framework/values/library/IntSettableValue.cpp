/*
 * Starts the base at 0, then writes the initial value through SetValue.
 */
#include "framework/values/library/IntSettableValue.h"

namespace PelmLibrary {

IntSettableValue::IntSettableValue(int value) : IntValue(0) { SetValue(value); }

}  // namespace PelmLibrary
