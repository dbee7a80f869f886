// JSON records: plain structs whose fields are listed once, after the struct,
// in declaration order:
//
//   struct ProductData { int Id = 0; double Count = 0; std::vector<int> Levels; };
//   ISLE_RECORD(ProductData, Id, Count, Levels);
//
// Writing is compact and has every field in declaration order. Reading ignores
// unknown keys and leaves absent and null ones as they are (zero in a fresh
// record); numbers convert between integer and floating point (integers
// saturate, fractions truncate); a value of the wrong kind throws RecordError
// naming its path ("Island.Products[3].Count: expected a number, got string").
// Field types: bool, integers, float, double, std::string, enums (as their
// integer value; give them a fixed underlying type), std::vector, std::optional,
// std::map<std::string, T> and other records.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Numbers.h"

namespace Engine {

// Keeps keys in insertion order (plain nlohmann::json sorts them).
using Json = nlohmann::ordered_json;

class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts nested deeper than this are refused before any document is built: the
// document's copy and comparison recurse, so a hostile depth would end in a
// stack overflow. What the game writes nests about a dozen levels.
inline constexpr std::size_t kMaxJsonNesting = 512;

// Whether the text's arrays and objects nest deeper than kMaxJsonNesting
// (brackets inside strings do not count). A text that is not JSON may pass.
bool NestsTooDeep(std::string_view text);

// The document of a JSON text; throws Json::parse_error when the text is not JSON
// and RecordError when it nests deeper than kMaxJsonNesting.
Json ParseJson(std::string_view text);

namespace detail {

// One step of the path to the value at hand; turned into text only for a message.
struct RecordPath {
    enum class Kind : unsigned char { Root, Field, Index, Key };
    const RecordPath* parent = nullptr;
    Kind kind = Kind::Root;
    std::string_view name;  // root type, field or map key
    std::size_t index = 0;
};

std::string PathText(const RecordPath& path);
[[noreturn]] void ThrowWrongKind(const RecordPath& path, std::string_view expected, const Json& got);

// What one write noticed: non-finite numbers are written as 0 and reported once.
struct WriteContext {
    std::string firstBadNumber;
    std::size_t badNumbers = 0;
    void BadNumber(const RecordPath& path) {
        if (badNumbers++ == 0) firstBadNumber = PathText(path);
    }
};
void ReportBadNumbers(const WriteContext& context);

template <class T>
concept Record = requires(const T* p) {
    { IsleRecordName(p) } -> std::convertible_to<const char*>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

// The double nearest to the float's shortest decimal form, so 0.1f is written as 0.1.
inline double FloatToDouble(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double result = 0;
    std::from_chars(buffer, end, result);
    return result;
}

template <class Int>
Int ClampInteger(std::int64_t v) {
    if (std::in_range<Int>(v)) return static_cast<Int>(v);
    return v < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}
template <class Int>
Int ClampInteger(std::uint64_t v) {
    if (std::in_range<Int>(v)) return static_cast<Int>(v);
    return std::numeric_limits<Int>::max();
}

template <class T>
void WriteValue(Json& out, const T& value, WriteContext& context, const RecordPath& path);
template <class T>
void ReadValue(const Json& in, T& value, const RecordPath& path);

template <Record T>
void WriteRecord(Json& out, const T& record, WriteContext& context, const RecordPath& path) {
    out = Json::object();
    auto& items = out.get_ref<Json::object_t&>();
    IsleVisitFields(record, [&](const char* name, const auto& field) {
        const RecordPath fieldPath{&path, RecordPath::Kind::Field, name, 0};
        // Field names are unique, so the duplicate check of ordered_map's emplace is not needed.
        items.Json::object_t::Container::emplace_back(name, nullptr);
        WriteValue(items.back().second, field, context, fieldPath);
    });
}

// Finds keys in declaration order first: what this code wrote is found in one pass.
class ObjectReader {
public:
    explicit ObjectReader(const Json::object_t& items) : items_(items) {}  // indexed as the vector it is
    const Json* Find(std::string_view name) {
        if (next_ < items_.size() && items_[next_].first == name) return &items_[next_++].second;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].first == name) {
                next_ = i + 1;
                return &items_[i].second;
            }
        }
        return nullptr;
    }

private:
    const Json::object_t::Container& items_;
    std::size_t next_ = 0;
};

template <Record T>
void ReadRecord(const Json& in, T& record, const RecordPath& path) {
    if (!in.is_object()) ThrowWrongKind(path, "an object", in);
    ObjectReader reader(in.get_ref<const Json::object_t&>());
    IsleVisitFields(record, [&](const char* name, auto& field) {
        const Json* item = reader.Find(name);
        if (item == nullptr || item->is_null()) return;
        const RecordPath fieldPath{&path, RecordPath::Kind::Field, name, 0};
        ReadValue(*item, field, fieldPath);
    });
}

template <class T>
void WriteValue(Json& out, const T& value, WriteContext& context, const RecordPath& path) {
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        WriteValue(out, static_cast<std::underlying_type_t<T>>(value), context, path);
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>)
            out = static_cast<std::int64_t>(value);
        else
            out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            context.BadNumber(path);
            out = 0.0;
        } else if constexpr (std::is_same_v<T, float>) {
            out = FloatToDouble(value);
        } else {
            out = static_cast<double>(value);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        auto& items = out.get_ref<Json::array_t&>();
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            const RecordPath itemPath{&path, RecordPath::Kind::Index, {}, i};
            items.emplace_back();
            WriteValue(items.back(), static_cast<const typename T::value_type&>(value[i]), context, itemPath);
        }
    } else if constexpr (IsOptional<T>::value) {
        if (value)
            WriteValue(out, *value, context, path);
        else
            out = nullptr;
    } else if constexpr (IsStringMap<T>::value) {
        out = Json::object();
        auto& items = out.get_ref<Json::object_t&>();
        for (const auto& [key, item] : value) {
            const RecordPath itemPath{&path, RecordPath::Kind::Key, key, 0};
            items.Json::object_t::Container::emplace_back(key, nullptr);
            WriteValue(items.back().second, item, context, itemPath);
        }
    } else if constexpr (Record<T>) {
        WriteRecord(out, value, context, path);
    } else {
        static_assert(kUnsupported<T>, "this type cannot be a record field");
    }
}

template <class T>
void ReadValue(const Json& in, T& value, const RecordPath& path) {
    using Kind = Json::value_t;
    if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean()) ThrowWrongKind(path, "a boolean", in);
        value = in.get_ref<const Json::boolean_t&>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        ReadValue(in, raw, path);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        switch (in.type()) {
            case Kind::number_integer:
                value = ClampInteger<T>(in.get_ref<const Json::number_integer_t&>());
                break;
            case Kind::number_unsigned:
                value = ClampInteger<T>(in.get_ref<const Json::number_unsigned_t&>());
                break;
            case Kind::number_float:
                value = SaturatingCast<T>(in.get_ref<const Json::number_float_t&>());
                break;
            default:
                ThrowWrongKind(path, "a number", in);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        switch (in.type()) {
            case Kind::number_integer:
                d = static_cast<double>(in.get_ref<const Json::number_integer_t&>());
                break;
            case Kind::number_unsigned:
                d = static_cast<double>(in.get_ref<const Json::number_unsigned_t&>());
                break;
            case Kind::number_float:
                d = in.get_ref<const Json::number_float_t&>();
                break;
            default:
                ThrowWrongKind(path, "a number", in);
        }
        if constexpr (std::is_same_v<T, float>) {
            // Out of float's range the conversion would be undefined; saturate as integers do.
            constexpr double kMax = std::numeric_limits<float>::max();
            value = d > kMax    ? std::numeric_limits<float>::max()
                    : d < -kMax ? std::numeric_limits<float>::lowest()
                                : static_cast<float>(d);
        } else {
            value = static_cast<T>(d);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string()) ThrowWrongKind(path, "a string", in);
        value = in.get_ref<const Json::string_t&>();
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        if (!in.is_array()) ThrowWrongKind(path, "an array", in);
        const auto& items = in.get_ref<const Json::array_t&>();
        value.clear();
        value.reserve(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item item{};
            if (!items[i].is_null()) {
                const RecordPath itemPath{&path, RecordPath::Kind::Index, {}, i};
                ReadValue(items[i], item, itemPath);
            }
            value.push_back(std::move(item));
        }
    } else if constexpr (IsOptional<T>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            value.emplace();
            ReadValue(in, *value, path);
        }
    } else if constexpr (IsStringMap<T>::value) {
        if (!in.is_object()) ThrowWrongKind(path, "an object", in);
        value.clear();
        for (const auto& [key, item] : in.get_ref<const Json::object_t&>()) {
            auto& slot = value[key];
            if (!item.is_null()) {
                const RecordPath itemPath{&path, RecordPath::Kind::Key, key, 0};
                ReadValue(item, slot, itemPath);
            }
        }
    } else if constexpr (Record<T>) {
        ReadRecord(in, value, path);
    } else {
        static_assert(kUnsupported<T>, "this type cannot be a record field");
    }
}

template <Record T>
void WriteRoot(Json& out, const T& record) {
    WriteContext context;
    const RecordPath root{nullptr, RecordPath::Kind::Root, IsleRecordName(&record), 0};
    WriteRecord(out, record, context, root);
    if (context.badNumbers > 0) ReportBadNumbers(context);
}

template <Record T>
void ReadRoot(const Json& in, T& record) {
    const RecordPath root{nullptr, RecordPath::Kind::Root, IsleRecordName(&record), 0};
    ReadRecord(in, record, root);
}

std::string DumpCompact(const Json& json);
// The document of a record's text; RecordError when it is not JSON or nests too deep.
Json ParseRecordText(std::string_view text, std::string_view recordName);

}  // namespace detail

template <detail::Record T>
Json ToJson(const T& record) {
    Json out;
    detail::WriteRoot(out, record);
    return out;
}

template <detail::Record T>
T FromJson(const Json& json) {
    T record{};
    detail::ReadRoot(json, record);
    return record;
}

}  // namespace Engine

// Lists a record's fields; write it after the struct, in the struct's namespace.
#define ISLE_RECORD(Type, ...)                                                    \
    [[maybe_unused]] constexpr const char* IsleRecordName(const Type*) noexcept { \
        return #Type;                                                             \
    }                                                                             \
    template <class IsleVisitor>                                                  \
    void IsleVisitFields(const Type& self, IsleVisitor&& visit) {                 \
        (void)self, (void)visit;                                                  \
        ISLE_RECORD_FOR_EACH(ISLE_RECORD_FIELD, __VA_ARGS__)                      \
    }                                                                             \
    template <class IsleVisitor>                                                  \
    void IsleVisitFields(Type& self, IsleVisitor&& visit) {                       \
        (void)self, (void)visit;                                                  \
        ISLE_RECORD_FOR_EACH(ISLE_RECORD_FIELD, __VA_ARGS__)                      \
    }                                                                             \
    inline void to_json(::Engine::Json& json, const Type& record) {               \
        ::Engine::detail::WriteRoot(json, record);                                \
    }                                                                             \
    inline void from_json(const ::Engine::Json& json, Type& record) {             \
        ::Engine::detail::ReadRoot(json, record);                                 \
    }                                                                             \
    static_assert(true, "")

#define ISLE_RECORD_FIELD(field) visit(#field, self.field);

// Applies a macro to each argument (up to 256) by repeated rescanning.
#define ISLE_RECORD_PARENS ()
#define ISLE_RECORD_EXPAND(...) \
    ISLE_RECORD_EXPAND3(ISLE_RECORD_EXPAND3(ISLE_RECORD_EXPAND3(ISLE_RECORD_EXPAND3(__VA_ARGS__))))
#define ISLE_RECORD_EXPAND3(...) \
    ISLE_RECORD_EXPAND2(ISLE_RECORD_EXPAND2(ISLE_RECORD_EXPAND2(ISLE_RECORD_EXPAND2(__VA_ARGS__))))
#define ISLE_RECORD_EXPAND2(...) \
    ISLE_RECORD_EXPAND1(ISLE_RECORD_EXPAND1(ISLE_RECORD_EXPAND1(ISLE_RECORD_EXPAND1(__VA_ARGS__))))
#define ISLE_RECORD_EXPAND1(...) __VA_ARGS__
#define ISLE_RECORD_FOR_EACH(macro, ...) \
    __VA_OPT__(ISLE_RECORD_EXPAND(ISLE_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ISLE_RECORD_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(ISLE_RECORD_FOR_EACH_AGAIN ISLE_RECORD_PARENS(macro, __VA_ARGS__))
#define ISLE_RECORD_FOR_EACH_AGAIN() ISLE_RECORD_FOR_EACH_STEP

// The direct writer; the direct reader (FromJsonText) is engine/data/RecordReader.h.
#include "engine/data/RecordWriter.h"
