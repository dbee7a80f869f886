#include "engine/data/RecordReader.h"

#include <charconv>
#include <cstring>
#include <system_error>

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
    if (c == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
    if (c == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c >= 0xF1 && c <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    if (c == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
    return 0;
}

void AppendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

TextCursor::Number TextCursor::ReadNumber() {
    SkipSpace();
    const char* const start = p_;
    const char* q = p_;
    if (q < end_ && *q == '-') ++q;
    if (q >= end_) Abandon();
    if (*q == '0') {
        ++q;
    } else if (*q >= '1' && *q <= '9') {
        while (q < end_ && IsDigit(*q)) ++q;
    } else {
        Abandon();
    }
    bool isFloat = false;
    if (q < end_ && *q == '.') {
        ++q;
        if (q >= end_ || !IsDigit(*q)) Abandon();
        while (q < end_ && IsDigit(*q)) ++q;
        isFloat = true;
    }
    if (q < end_ && (*q == 'e' || *q == 'E')) {
        ++q;
        if (q < end_ && (*q == '+' || *q == '-')) ++q;
        if (q >= end_ || !IsDigit(*q)) Abandon();
        while (q < end_ && IsDigit(*q)) ++q;
        isFloat = true;
    }
    Number n;
    if (!isFloat) {
        // Up to 18 digits always fit: no need for the general conversion.
        const bool negative = *start == '-';
        const char* const digits = start + (negative ? 1 : 0);
        if (q - digits <= 18) {
            std::uint64_t v = 0;
            for (const char* d = digits; d < q; ++d) v = v * 10 + static_cast<unsigned>(*d - '0');
            if (negative) {
                n.kind = Number::Kind::Signed;
                n.i = -static_cast<std::int64_t>(v);
            } else {
                n.kind = Number::Kind::Unsigned;
                n.u = v;
            }
            p_ = q;
            return n;
        }
        if (negative) {
            const auto result = std::from_chars(start, q, n.i);
            if (result.ec == std::errc{} && result.ptr == q) {
                n.kind = Number::Kind::Signed;
                p_ = q;
                return n;
            }
        } else {
            const auto result = std::from_chars(start, q, n.u);
            if (result.ec == std::errc{} && result.ptr == q) {
                n.kind = Number::Kind::Unsigned;
                p_ = q;
                return n;
            }
        }
    }
    // Past double's range the document refuses the text (and below it, reads 0): both are left to it.
    const auto result = std::from_chars(start, q, n.d);
    if (result.ec != std::errc{} || result.ptr != q || !std::isfinite(n.d)) Abandon();
    n.kind = Number::Kind::Float;
    p_ = q;
    return n;
}

void TextCursor::ScanString(std::string* out) {
    ++p_;  // the opening quote
    const char* run = p_;
    const auto hex4 = [this] {
        if (end_ - p_ < 4) Abandon();
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *p_++;
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= static_cast<unsigned>(c - 'A' + 10);
            else
                Abandon();
        }
        return value;
    };
    for (;;) {
        if (p_ >= end_) Abandon();
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            if (out) out->append(run, p_);
            ++p_;
            return;
        }
        if (c < 0x20) Abandon();
        if (c < 0x80 && c != '\\') {
            ++p_;
            continue;
        }
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(reinterpret_cast<const unsigned char*>(p_),
                                                  reinterpret_cast<const unsigned char*>(end_));
            if (length == 0) Abandon();
            p_ += length;
            continue;
        }
        if (out) out->append(run, p_);
        ++p_;
        if (p_ >= end_) Abandon();
        const char escape = *p_++;
        char plain = 0;
        switch (escape) {
            case '"':
            case '\\':
            case '/':
                plain = escape;
                break;
            case 'b':
                plain = '\b';
                break;
            case 'f':
                plain = '\f';
                break;
            case 'n':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case 't':
                plain = '\t';
                break;
            case 'u': {
                unsigned codePoint = hex4();
                if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                    if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') Abandon();
                    p_ += 2;
                    const unsigned low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Abandon();
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                } else if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) {
                    Abandon();
                }
                if (out) AppendUtf8(*out, codePoint);
                break;
            }
            default:
                Abandon();
        }
        if (plain != 0 && out) *out += plain;
        run = p_;
    }
}

void TextCursor::ReadString(std::string& out) {
    if (Peek() != '"') Abandon();
    ScanString(&out);
}

std::string_view TextCursor::ReadKey() {
    if (Peek() != '"') Abandon();
    // Keys are mostly plain ASCII: then the view is into the text itself.
    const char* const start = p_ + 1;
    for (const char* q = start; q < end_; ++q) {
        const auto c = static_cast<unsigned char>(*q);
        if (c == '"') {
            p_ = q + 1;
            return {start, static_cast<std::size_t>(q - start)};
        }
        if (c < 0x20 || c >= 0x80 || c == '\\') break;
    }
    key_.clear();
    ScanString(&key_);
    return key_;
}

void TextCursor::SkipScalar() {
    switch (Peek()) {
        case '"':
            ScanString(nullptr);
            break;
        case 't':
            ExpectLiteral("true");
            break;
        case 'f':
            ExpectLiteral("false");
            break;
        case 'n':
            ExpectLiteral("null");
            break;
        default:
            static_cast<void>(ReadNumber());
    }
}

void TextCursor::SkipValue() {
    // The closing brackets still to come; a loop rather than recursion, so
    // no nesting depth can exhaust the stack. Near the limit the document
    // route decides (it counts the levels around this value too).
    std::string open;
    for (;;) {
        const char c = Peek();
        bool ended = true;  // whether a whole value was just passed over
        if (c == '{' || c == '[') {
            if (open.size() + 64 >= kMaxJsonNesting) Abandon();
            ++p_;
            const char close = c == '{' ? '}' : ']';
            if (!TryConsume(close)) {
                open += close;
                ended = false;
                if (close == '}') {
                    if (Peek() != '"') Abandon();
                    ScanString(nullptr);
                    Expect(':');
                }
            }
        } else {
            SkipScalar();
        }
        while (ended) {
            if (open.empty()) return;
            const char close = open.back();
            if (!Next(close)) {
                open.pop_back();
                continue;
            }
            if (close == '}') {
                if (Peek() != '"') Abandon();
                ScanString(nullptr);
                Expect(':');
            }
            ended = false;
        }
    }
}

}  // namespace Engine::detail
