/*
 * Converts time units and parses numbers and number pairs from text, independent of the locale.
 * The number parsers trim the ends, drop one leading plus because std::from_chars does not accept
 * it, and require the whole remainder to be consumed. Malformed text throws std::invalid_argument,
 * and a number outside the target range throws std::out_of_range. Both vector parsers go through
 * ParsePair, so even the float vector takes whole numbers only.
 */
#include "framework/common/ConversionExtension.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Pelm::ConversionExtension {

namespace {

// The result is a view into the caller's text, empty if that is all blanks.
std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

int ParseInt(std::string_view part) {
    std::string_view digits = Trim(part);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Tested first, since the check below would report an overflow as malformed text.
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("Number out of the int range: '" + std::string(part) + "'");
    // The end test rejects "12x" and "1.5", where parsing stops early.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        throw std::invalid_argument("Not a whole number: '" + std::string(part) + "'");
    return value;
}

Engine::Vector2Int ParsePair(std::string_view text) {
    const auto separator = text.find(';');
    if (separator == std::string_view::npos)
        throw std::invalid_argument("Expected two numbers separated by ';': '" + std::string(text) + "'");
    const std::string_view first = text.substr(0, separator);
    // For "3;" this is an empty view, which ParseInt rejects.
    std::string_view rest = text.substr(separator + 1);
    // Only the first two parts count; anything after a further ';' is ignored.
    rest = rest.substr(0, rest.find(';'));
    return Engine::Vector2Int{ParseInt(first), ParseInt(rest)};
}

}  // namespace

// The double divisor keeps the fraction: 90 seconds give 1.5.
double FromSecondsToMinutes(int seconds) { return seconds / 60.0; }

double FromSecondsToHours(int seconds) { return seconds / 3600.0; }

// Widened before multiplying, because 40000000 minutes are 2400000000 seconds, too many for a
// 32-bit int.
double FromMinutesToSeconds(int minutes) { return static_cast<double>(static_cast<std::int64_t>(minutes) * 60); }

double FromHoursToSeconds(int hours) { return static_cast<double>(static_cast<std::int64_t>(hours) * 3600); }

Engine::Vector2 ToVector2(std::string_view text) {
    const Engine::Vector2Int pair = ParsePair(text);
    // Floats hold every whole number only up to 16777216; larger ones may be rounded.
    return Engine::Vector2{static_cast<float>(pair.x), static_cast<float>(pair.y)};
}

Engine::Vector2Int ToVector2Int(std::string_view text) { return ParsePair(text); }

double ToDouble(std::string_view text) {
    std::string_view trimmed = Trim(text);
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    // Group separators may stand anywhere in the whole-number part.
    std::string cleaned;
    cleaned.reserve(trimmed.size());
    bool inWholePart = true;
    for (char c : trimmed) {
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        // "1,234.5" becomes "1234.5", while "1.5,0" keeps its comma and is rejected below.
        if (c == ',' && inWholePart) continue;
        cleaned.push_back(c);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    // Malformed text is ruled out first, so the range error is left for complete numbers such as
    // "1e999".
    if (cleaned.empty() || end != cleaned.data() + cleaned.size() ||
        (error != std::errc{} && error != std::errc::result_out_of_range))
        throw std::invalid_argument("Not a number: '" + std::string(text) + "'");
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("Number out of the double range: '" + std::string(text) + "'");
    return value;
}

double ToPercent(double value) { return value * 100; }

}  // namespace Pelm::ConversionExtension
