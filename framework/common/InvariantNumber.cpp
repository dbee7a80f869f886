#include "framework/common/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <cstring>

namespace Pelm::InvariantNumber {

namespace {

template <class Float>
std::string GeneralText(Float value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // The shortest text in fixed notation is already the general one while
    // the whole part has no more digits than the precision (to_chars picks
    // fixed only where the exponent is -4 or more) and every whole number
    // near the value is exact (above that, fixed writes the exact digits
    // where the general form writes zeros).
    if (std::fabs(value) < static_cast<Float>(std::uint64_t{1} << std::numeric_limits<Float>::digits)) {
        const char* const start = buffer;
        const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        const char* point = end;
        bool exponent = false;
        for (const char* p = start; p < end; ++p) {
            if (*p == '.') point = p;
            if (*p == 'e') exponent = true;
        }
        if (!exponent && point - start - (*start == '-' ? 1 : 0) <= precision) return std::string(start, end);
    }
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;
    // The significant digits without the point, then the exponent.
    char digits[32];
    int count = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    ++p;  // the 'e'
    if (p < end && *p == '+') ++p;
    int exponent = 0;
    std::from_chars(p, end, exponent);

    // Written on the stack, then made a string once. The longest is a whole
    // number of 309 digits; a larger precision only moves the exponent form further out.
    char text[400];
    char* o = text;
    if (negative) *o++ = '-';
    const auto put = [&o](const char* from, int n) {
        std::memcpy(o, from, static_cast<std::size_t>(n));
        o += n;
    };
    if (exponent < -4 || exponent >= precision) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            put(digits + 1, count - 1);
        }
        *o++ = 'E';
        *o++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) *o++ = '0';
        o = std::to_chars(o, text + sizeof text, magnitude).ptr;
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *o++ = '0';
        put(digits, count);
    } else if (count <= exponent + 1) {
        put(digits, count);
        for (int i = count; i < exponent + 1; ++i) *o++ = '0';
    } else {
        put(digits, exponent + 1);
        *o++ = '.';
        put(digits + exponent + 1, count - exponent - 1);
    }
    return std::string(text, o);
}

}  // namespace

std::string General(double value, int precision) {
    return GeneralText(value, precision);
}
std::string General(float value, int precision) {
    return GeneralText(value, precision);
}

}  // namespace Pelm::InvariantNumber
