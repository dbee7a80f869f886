// Random identities in the 36-character hyphenated form (version 4, lower case).
#pragma once

#include <string>

namespace Game::Core {

std::string NewGuidText();

}  // namespace Game::Core
