#include "framework/common/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Pelm::InvariantNumber {

namespace {

template <class Float>
std::string GeneralText(Float value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = scientific.find('e');
    // to_chars writes no terminating zero: read the exponent within the text only.
    const char* exponentText = scientific.data() + e + 1;
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    std::string_view mantissa = scientific.substr(0, e);
    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits.push_back(c);

    // Built by appending: g++ 12 misreads literal + temporary string at -O3.
    std::string text = negative ? "-" : "";
    if (exponent < -4 || exponent >= precision) {
        text.push_back(digits.front());
        if (digits.size() > 1) text.append(".").append(digits, 1);
        text.append(exponent < 0 ? "E-" : "E+");
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) text.push_back('0');
        text.append(std::to_string(magnitude));
    } else if (exponent < 0) {
        text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
    } else if (static_cast<int>(digits.size()) <= exponent + 1) {
        text.append(digits).append(static_cast<std::size_t>(exponent + 1) - digits.size(), '0');
    } else {
        const auto whole = static_cast<std::size_t>(exponent + 1);
        text.append(digits, 0, whole).append(".").append(digits, whole);
    }
    return text;
}

}  // namespace

std::string General(double value, int precision) {
    return GeneralText(value, precision);
}
std::string General(float value, int precision) {
    return GeneralText(value, precision);
}

}  // namespace Pelm::InvariantNumber
