// Writing a record straight into its compact text, without the document in
// between: about 6x faster than writing through the document (bench/saving.cpp),
// which matters for the save written every few seconds.
#pragma once

#include <atomic>
#include <cstring>

#include "engine/data/Record.h"

namespace Engine {

namespace detail {

// The same text DumpCompact(ToJson(record)) gives, byte for byte, without the
// document in between: the same number forms, the same escapes, and invalid
// UTF-8 replaced the same way.

// A growing text with one room check per piece written.
class TextOut {
public:
    explicit TextOut(std::size_t expected) { text_.resize(expected < 256 ? 256 : expected); }

    // Room for at least n more bytes; write into it, then Commit what was used.
    char* Room(std::size_t n) {
        if (text_.size() - used_ < n) Grow(n);
        return text_.data() + used_;
    }
    void Commit(std::size_t n) { used_ += n; }
    void Commit(const char* end) { used_ = static_cast<std::size_t>(end - text_.data()); }

    void Put(char c) {
        *Room(1) = c;
        ++used_;
    }
    void Put(std::string_view piece) {
        std::memcpy(Room(piece.size()), piece.data(), piece.size());
        used_ += piece.size();
    }
    std::size_t Size() const { return used_; }
    void Truncate(std::size_t size) { used_ = size; }

    std::string Take() && {
        text_.resize(used_);
        return std::move(text_);
    }

private:
    void Grow(std::size_t n) { text_.resize(std::max(text_.size() * 2, used_ + n)); }

    std::string text_;
    std::size_t used_ = 0;
};

void AppendString(TextOut& out, std::string_view text);
void AppendDouble(TextOut& out, double value);

inline void AppendInteger(TextOut& out, std::int64_t value) {
    char* at = out.Room(24);
    out.Commit(std::to_chars(at, at + 24, value).ptr);
}
inline void AppendInteger(TextOut& out, std::uint64_t value) {
    char* at = out.Room(24);
    out.Commit(std::to_chars(at, at + 24, value).ptr);
}

// Each field's ',"Name":' in declaration order, made once per type; the first
// field's comma is skipped. Field names are identifiers: nothing in them needs escaping.
template <Record T>
const std::vector<std::string>& FieldPrefixes(const T& record) {
    static const std::vector<std::string> prefixes = [&record] {
        std::vector<std::string> made;
        IsleVisitFields(record, [&](const char* name, const auto&) {
            made.push_back(std::string(",\"") + name + "\":");
        });
        return made;
    }();
    return prefixes;
}

template <class T>
void AppendValue(TextOut& out, const T& value, WriteContext& context, const RecordPath& path);

template <Record T>
void AppendRecord(TextOut& out, const T& record, WriteContext& context, const RecordPath& path) {
    const std::vector<std::string>& prefixes = FieldPrefixes(record);
    out.Put('{');
    std::size_t index = 0;
    IsleVisitFields(record, [&](const char* name, const auto& field) {
        const RecordPath fieldPath{&path, RecordPath::Kind::Field, name, 0};
        const std::string_view prefix = prefixes[index];
        out.Put(index++ == 0 ? prefix.substr(1) : prefix);
        AppendValue(out, field, context, fieldPath);
    });
    out.Put('}');
}

template <class T>
void AppendValue(TextOut& out, const T& value, WriteContext& context, const RecordPath& path) {
    if constexpr (std::is_same_v<T, bool>) {
        out.Put(value ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::is_enum_v<T>) {
        AppendValue(out, static_cast<std::underlying_type_t<T>>(value), context, path);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            AppendInteger(out, static_cast<std::int64_t>(value));
        else
            AppendInteger(out, static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            context.BadNumber(path);
            AppendDouble(out, 0.0);
        } else if constexpr (std::is_same_v<T, float>) {
            AppendDouble(out, FloatToDouble(value));
        } else {
            AppendDouble(out, static_cast<double>(value));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out.Put('[');
        for (std::size_t i = 0; i < value.size(); ++i) {
            const RecordPath itemPath{&path, RecordPath::Kind::Index, {}, i};
            if (i > 0) out.Put(',');
            AppendValue(out, static_cast<const typename T::value_type&>(value[i]), context, itemPath);
        }
        out.Put(']');
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            AppendValue(out, *value, context, path);
        else
            out.Put("null");
    } else if constexpr (IsStringMap<T>::value) {
        out.Put('{');
        bool first = true;
        for (const auto& [key, item] : value) {
            const RecordPath itemPath{&path, RecordPath::Kind::Key, key, 0};
            if (!first) out.Put(',');
            first = false;
            AppendString(out, key);
            out.Put(':');
            AppendValue(out, item, context, itemPath);
        }
        out.Put('}');
    } else if constexpr (Record<T>) {
        AppendRecord(out, value, context, path);
    } else {
        static_assert(kUnsupported<T>, "this type cannot be a record field");
    }
}

template <Record T>
std::string WriteRootText(const T& record) {
    // The last text of the type tells how much room the next one needs.
    static std::atomic<std::size_t> lastSize{0};
    TextOut out(lastSize.load(std::memory_order_relaxed) + 64);
    WriteContext context;
    const RecordPath root{nullptr, RecordPath::Kind::Root, IsleRecordName(&record), 0};
    AppendRecord(out, record, context, root);
    if (context.badNumbers > 0) ReportBadNumbers(context);
    lastSize.store(out.Size(), std::memory_order_relaxed);
    return std::move(out).Take();
}

}  // namespace detail


// The compact text, written straight into the string.
template <detail::Record T>
std::string ToJsonText(const T& record) {
    return detail::WriteRootText(record);
}

}  // namespace Engine
