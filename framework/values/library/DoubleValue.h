// The library's observable double behaves exactly as the model's (every write
// raises), so it is the same class under the library's name.
#pragma once

#include "framework/values/DoubleValue.h"

namespace PelmLibrary {

using DoubleValue = Game::DoubleValue;

}  // namespace PelmLibrary
