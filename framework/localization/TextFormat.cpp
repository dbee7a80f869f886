/*
 * Fills composite formats in one pass from left to right: plain characters and doubled braces are
 * copied, and a placeholder is parsed as an index, an optional width and an optional part after a
 * colon, then replaced by its padded argument. Bad syntax throws, so the caller gets a complete
 * text or none. Number texts come from the standard library or InvariantNumber.
 */
#include "framework/localization/TextFormat.h"

#include "framework/common/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace Pelm::Localizations {

namespace {

[[noreturn]] void BadFormat() { throw std::invalid_argument("Input string was not in a correct format."); }

// Reads the digits at pos; false when there are none.
bool ReadNumber(std::string_view text, std::size_t& pos, long long& out) {
    const std::size_t begin = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    if (pos == begin) return false;
    const auto result = std::from_chars(text.data() + begin, text.data() + pos, out);
    // A run of digits too large for long long also gives false, which FormatText turns into the
    // bad-format error.
    return result.ec == std::errc{};
}

void SkipSpaces(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
}


}  // namespace

std::string FormatText(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '}') {
            if (pos + 1 < format.size() && format[pos + 1] == '}') {
                out.push_back('}');
                pos += 2;
                continue;
            }
            BadFormat();
        }
        if (c != '{') {
            out.push_back(c);
            ++pos;
            continue;
        }
        // Doubled braces are consumed in pairs, so "{{0}}" comes out as "{0}" and no argument is
        // used.
        if (pos + 1 < format.size() && format[pos + 1] == '{') {
            out.push_back('{');
            pos += 2;
            continue;
        }
        ++pos;
        long long index = 0;
        if (!ReadNumber(format, pos, index)) BadFormat();
        SkipSpaces(format, pos);
        long long width = 0;
        bool left = false;
        if (pos < format.size() && format[pos] == ',') {
            ++pos;
            SkipSpaces(format, pos);
            if (pos < format.size() && format[pos] == '-') {
                left = true;
                ++pos;
            }
            // Wider than this is refused rather than allocated.
            if (!ReadNumber(format, pos, width) || width >= 1'000'000) BadFormat();
            SkipSpaces(format, pos);
        }
        // Skips up to the closing brace, so "{0:N2}" gives the same result as "{0}"; an opening
        // brace inside this part is refused.
        if (pos < format.size() && format[pos] == ':') {
            while (pos < format.size() && format[pos] != '}') {
                if (format[pos] == '{') BadFormat();
                ++pos;
            }
        }
        if (pos >= format.size() || format[pos] != '}') BadFormat();
        ++pos;
        if (index < 0 || static_cast<unsigned long long>(index) >= args.size())
            throw std::invalid_argument("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        const std::string& arg = args[static_cast<std::size_t>(index)];
        // The width is a minimum, counted in bytes. With "abc", "{0,5}" puts two spaces before it
        // and "{0,-5}" two after it, while "{0,2}" adds nothing and cuts nothing. The comparison
        // comes before the subtraction, which would otherwise wrap around for a long argument.
        const std::size_t padding =
            static_cast<unsigned long long>(width) > arg.size() ? static_cast<std::size_t>(width) - arg.size() : 0;
        if (!left) out.append(padding, ' ');
        out += arg;
        if (left) out.append(padding, ' ');
    }
    return out;
}

std::string NumberText(std::int64_t value) { return std::to_string(value); }

std::string NumberText(float value) { return InvariantNumber::General(value, 7); }

std::string NumberText(double value) { return InvariantNumber::General(value, 15); }

}  // namespace Pelm::Localizations
