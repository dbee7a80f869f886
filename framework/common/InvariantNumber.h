// Numbers as the invariant culture's general format writes them: the shortest
// text that reads back as the same value, in exponent form below 1e-4 and from
// 10^precision on ("1E+15", "1.5E-05"); negative zero keeps its sign.
#pragma once

#include <string>

namespace Pelm::InvariantNumber {

std::string General(double value, int precision = 15);
std::string General(float value, int precision = 7);

}  // namespace Pelm::InvariantNumber
