// Reading a record straight from its text, without building the document:
// about 6x faster than reading through the document (bench/saving.cpp), which
// matters for the save read at every start.
#pragma once

#include <bitset>

#include "engine/data/Record.h"

namespace Engine {

namespace detail {

// Reads a record as the document route would, without building the document.
// It handles what this code writes and whatever else reads plainly; at
// anything that needs care (a syntax error, a value of the wrong kind, a
// repeated key, a number out of double's range) it gives up with
// TextReadAbandoned, and the caller reads the text again through the
// document, which gives the exact result or error.
struct TextReadAbandoned {};

class TextCursor {
public:
    explicit TextCursor(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    [[noreturn]] static void Abandon() { throw TextReadAbandoned{}; }

    void SkipByteOrderMark() {
        if (end_ - p_ >= 3 && p_[0] == '\xEF' && p_[1] == '\xBB' && p_[2] == '\xBF') p_ += 3;
    }
    void SkipSpace() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // The next character after white space, or 0 at the end.
    char Peek() {
        SkipSpace();
        return p_ < end_ ? *p_ : '\0';
    }
    bool TryConsume(char c) {
        if (Peek() != c) return false;
        ++p_;
        return true;
    }
    void Expect(char c) {
        if (!TryConsume(c)) Abandon();
    }
    bool TryNull() {
        if (Peek() != 'n') return false;
        ExpectLiteral("null");
        return true;
    }
    bool ReadBool() {
        const char c = Peek();
        if (c == 't') {
            ExpectLiteral("true");
            return true;
        }
        if (c == 'f') {
            ExpectLiteral("false");
            return false;
        }
        Abandon();
    }

    // A number as the document keeps it: a negative integer that fits a
    // signed 64-bit one, a non-negative integer that fits an unsigned one,
    // otherwise a double.
    struct Number {
        enum class Kind : unsigned char { Signed, Unsigned, Float } kind = Kind::Signed;
        std::int64_t i = 0;
        std::uint64_t u = 0;
        double d = 0;
    };
    Number ReadNumber();

    void ReadString(std::string& out);
    // A key; the view is good until the next read.
    std::string_view ReadKey();

    // After a member or an element: true at ',' (another follows), false at the closing bracket.
    bool Next(char close) {
        const char c = Peek();
        if (c == ',') {
            ++p_;
            return true;
        }
        if (c != close) Abandon();
        ++p_;
        return false;
    }

    // Checks and passes over any value, however deeply nested.
    void SkipValue();
    // Only white space may follow the value.
    void Finish() {
        SkipSpace();
        if (p_ != end_) Abandon();
    }

private:
    void ExpectLiteral(std::string_view word) {
        if (static_cast<std::size_t>(end_ - p_) < word.size() || std::string_view(p_, word.size()) != word)
            Abandon();
        p_ += word.size();
    }
    // Passes over a string (at its opening quote), appending its text when out is set.
    void ScanString(std::string* out);
    void SkipScalar();

    const char* p_;
    const char* end_;
    std::string key_;
};

template <class T>
void ReadTextValue(TextCursor& in, T& value);

// The record's field names in declaration order, collected once per type.
template <Record T>
const std::vector<std::string_view>& FieldNames(T& record) {
    static const std::vector<std::string_view> names = [&record] {
        std::vector<std::string_view> collected;
        IsleVisitFields(record, [&](const char* name, auto&) { collected.emplace_back(name); });
        return collected;
    }();
    return names;
}

template <Record T>
void ReadTextRecord(TextCursor& in, T& record) {
    const std::vector<std::string_view>& names = FieldNames(record);
    in.Expect('{');
    if (in.TryConsume('}')) return;
    // Which fields were met: a bit each for the first 256, then a list.
    std::bitset<256> seenFirst;
    std::vector<bool> seenRest;
    const auto seenBefore = [&](std::size_t index) {
        if (index < seenFirst.size()) {
            const bool was = seenFirst[index];
            seenFirst[index] = true;
            return was;
        }
        if (seenRest.empty()) seenRest.resize(names.size());
        const bool was = seenRest[index];
        seenRest[index] = true;
        return was;
    };
    std::size_t next = 0;  // what this code wrote comes in declaration order
    do {
        const std::string_view key = in.ReadKey();
        std::size_t index = next < names.size() && names[next] == key ? next : names.size();
        for (std::size_t i = 0; index == names.size() && i < names.size(); ++i)
            if (names[i] == key) index = i;
        in.Expect(':');
        if (index == names.size()) {
            in.SkipValue();  // a key the record does not declare
            continue;
        }
        if (seenBefore(index)) TextCursor::Abandon();  // the document keeps the last of repeated keys
        next = index + 1;
        if (in.TryNull()) continue;
        std::size_t at = 0;
        IsleVisitFields(record, [&](const char*, auto& field) {
            if (at++ == index) ReadTextValue(in, field);
        });
    } while (in.Next('}'));
}

template <class T>
void ReadTextValue(TextCursor& in, T& value) {
    using NumberKind = TextCursor::Number::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        value = in.ReadBool();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadTextValue(in, raw);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        const TextCursor::Number n = in.ReadNumber();
        switch (n.kind) {
            case NumberKind::Signed:
                value = ClampInteger<T>(n.i);
                break;
            case NumberKind::Unsigned:
                value = ClampInteger<T>(n.u);
                break;
            case NumberKind::Float:
                value = SaturatingCast<T>(n.d);
                break;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        const TextCursor::Number n = in.ReadNumber();
        double d = 0;
        switch (n.kind) {
            case NumberKind::Signed:
                d = static_cast<double>(n.i);
                break;
            case NumberKind::Unsigned:
                d = static_cast<double>(n.u);
                break;
            case NumberKind::Float:
                d = n.d;
                break;
        }
        if constexpr (std::is_same_v<T, float>) {
            constexpr double kMax = std::numeric_limits<float>::max();
            value = d > kMax    ? std::numeric_limits<float>::max()
                    : d < -kMax ? std::numeric_limits<float>::lowest()
                                : static_cast<float>(d);
        } else {
            value = static_cast<T>(d);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        value.clear();
        in.ReadString(value);
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        in.Expect('[');
        value.clear();
        if (in.TryConsume(']')) return;
        do {
            Item item{};
            if (!in.TryNull()) ReadTextValue(in, item);
            value.push_back(std::move(item));
        } while (in.Next(']'));
    } else if constexpr (IsOptional<T>::value) {
        if (in.TryNull()) {
            value.reset();
        } else {
            value.emplace();
            ReadTextValue(in, *value);
        }
    } else if constexpr (IsStringMap<T>::value) {
        in.Expect('{');
        value.clear();
        if (in.TryConsume('}')) return;
        do {
            auto [slot, added] = value.try_emplace(std::string(in.ReadKey()));
            if (!added) TextCursor::Abandon();
            in.Expect(':');
            if (!in.TryNull()) ReadTextValue(in, slot->second);
        } while (in.Next('}'));
    } else if constexpr (Record<T>) {
        ReadTextRecord(in, value);
    } else {
        static_assert(kUnsupported<T>, "this type cannot be a record field");
    }
}

// True when the text was read; false when it needs the document route.
template <Record T>
bool TryReadRootText(std::string_view text, T& record) {
    try {
        TextCursor in(text);
        in.SkipByteOrderMark();
        ReadTextRecord(in, record);
        in.Finish();
        return true;
    } catch (const TextReadAbandoned&) {
        return false;
    }
}

}  // namespace detail

// Read straight from the text; a text the direct reader leaves (see
// TextReadAbandoned) goes through the document. A text that is not JSON
// throws RecordError too.
template <detail::Record T>
T FromJsonText(std::string_view text) {
    {
        T record{};
        if (detail::TryReadRootText(text, record)) return record;
    }
    return FromJson<T>(detail::ParseRecordText(text, IsleRecordName(static_cast<const T*>(nullptr))));
}

}  // namespace Engine
