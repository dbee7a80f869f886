// Texts put together the way the translations are written: composite formats
// with {0}, {1}, ... placeholders, and numbers written in the invariant culture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Pelm::Localizations {

// Replaces {index} and {index,alignment} (a format part after ':' is ignored,
// the arguments being texts already); "{{" and "}}" stand for braces. A broken
// format, or an index without an argument, throws std::invalid_argument.
std::string FormatText(std::string_view format, const std::vector<std::string>& args);

// A number as it is shown unformatted: whole numbers plainly, fractions in the
// shortest text that reads back as the same value, in exponent form when very
// large or very small.
std::string NumberText(std::int64_t value);
std::string NumberText(float value);
std::string NumberText(double value);

}  // namespace Pelm::Localizations
