/*
 * Appends strings and floating-point numbers to a TextOut, the two kinds of value whose text needs
 * care. A string is scanned once: stretches that need no escape are copied whole, with the escapes
 * put in between. At the first byte that is not valid UTF-8, the half-written string is cut off
 * and the document's writer produces all of it instead.
 */
#include "engine/data/RecordWriter.h"

#include <charconv>
#include <cstring>

namespace Engine::detail {

namespace {

// The length of the well-formed UTF-8 sequence at p, or 0 when there is none
// (overlong forms, surrogates and code points past U+10FFFF are not well formed).
std::size_t Utf8Length(const unsigned char* p, const unsigned char* end) {
    const unsigned c = p[0];
    const auto in = [&](std::size_t k, unsigned lo, unsigned hi) {
        return p + k < end && p[k] >= lo && p[k] <= hi;
    };
    if (c >= 0xC2 && c <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
    // The second byte's narrower range rules out the bad forms: E0 80 80 would be overlong, ED A0
    // 80 is the surrogate U+D800, and F4 90 80 80 would be U+110000.
    if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

}  // namespace

void AppendString(TextOut& out, std::string_view text) {
    const std::size_t start = out.Size();
    out.Put('"');
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = p + text.size();
    // The bytes from run up to p are accepted but not yet copied; flush must come before an escape
    // is written, or the two would change places.
    const auto* run = p;
    const auto flush = [&] {
        out.Put(std::string_view(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run)));
    };
    while (p < end) {
        const unsigned c = *p;
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            ++p;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(p, end);
            if (length == 0) {
                // Rare: let the document's writer replace the bad bytes, as it always has.
                out.Truncate(start);
                // The cut also removed the opening quote, since the dumped text brings its own
                // pair.
                out.Put(DumpCompact(Json(std::string(text))));
                return;
            }
            p += length;
            continue;
        }
        flush();
        switch (c) {
            case '"':
                out.Put("\\\"");
                break;
            case '\\':
                out.Put("\\\\");
                break;
            case '\b':
                out.Put("\\b");
                break;
            case '\t':
                out.Put("\\t");
                break;
            case '\n':
                out.Put("\\n");
                break;
            case '\f':
                out.Put("\\f");
                break;
            case '\r':
                out.Put("\\r");
                break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.Put(std::string_view(escaped, sizeof escaped));
            }
        }
        run = ++p;
    }
    flush();
    out.Put('"');
}

void AppendDouble(TextOut& out, double value) {
    // The document's own shortest form (1e+20, 30.0, 0.1), so both writers agree.
    char* const at = out.Room(64);
    // This to_chars takes finite values only; AppendValue has already replaced infinities and NaN
    // by 0.
    out.Commit(nlohmann::detail::to_chars(at, at + 64, value));
}

}  // namespace Engine::detail
