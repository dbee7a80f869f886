// Reading a record straight from its text through simdjson's on-demand
// parser, without building a document: the fields go straight into the
// record. What this code wrote (every field, in declaration order) is read by
// one look-up per field; any other text by a walk over its keys.
//
// It reads what the document route (FromJson of ParseRecordText) reads, with
// the same result. At anything that needs care (a syntax error, a value of
// the wrong kind, a repeated key, an integer past 64 bits, a number out of
// double's range, nesting past kMaxJsonNesting) it gives up, and the text is read
// again through the document, which gives the exact result or error message.
#pragma once

#include <simdjson.h>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/data/Record.h"

namespace Engine {

namespace detail {

struct TextReadAbandoned {};

[[noreturn]] inline void Abandon() { throw TextReadAbandoned{}; }

using JsonValue = simdjson::ondemand::value;

template <class Result, class Out>
void Take(Result&& result, Out& out) {
    if (std::forward<Result>(result).get(out) != simdjson::SUCCESS) Abandon();
}

// Whether the value is null; a bad token gives up.
inline bool IsNull(JsonValue& value) {
    bool null = false;
    Take(value.is_null(), null);
    return null;
}

// After a typed read failed: a null leaves the target as it is, anything else gives up.
inline void NullOrAbandon(JsonValue& value) {
    if (!IsNull(value)) Abandon();
}

// A value no field takes: still read through, so that whatever is wrong in it
// is noticed as the document would notice it.
void SkipValue(JsonValue value, std::size_t depth);

// A number as the document keeps it: a signed or an unsigned integer, else a double.
struct TextNumber {
    enum class Kind : unsigned char { Signed, Unsigned, Float } kind = Kind::Signed;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
};
// False for a null (nothing is read); any other value that is not a number gives up.
bool ReadNumber(JsonValue& value, TextNumber& n);

// Whether the number that starts there is written as an integer (no fraction, no exponent).
inline bool IsIntegerText(const char* number) {
    for (const char* p = number;; ++p) {
        switch (*p) {
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                continue;
            case '.':
            case 'e':
            case 'E':
                return false;
            default:
                return true;
        }
    }
}

// The common case of a number read as a double: any number in double's range,
// read straight away (an integer's nearest double is the same). False leaves
// the value where it was, for the full reading.
__attribute__((always_inline)) inline bool TryReadDouble(JsonValue& value, double& out) {
    if (value.get_double().get(out) != simdjson::SUCCESS) return false;
    // Only "-0" differs: the document takes it as the integer 0. The token
    // stays where it was after the read.
    if (out == 0 && std::signbit(out) && IsIntegerText(value.raw_json_token().data())) out = 0;
    return true;
}

// The key as the text has it when it holds no backslash (no field name has
// one), so the common key is compared where it lies; only a key with an
// escape is unescaped first.
inline std::string_view KeyOf(simdjson::ondemand::field& field) {
    const char* const start = field.key().raw();
    for (const char* p = start;; ++p) {
        if (*p == '"') return {start, static_cast<std::size_t>(p - start)};
        if (*p == '\\') break;
    }
    std::string_view key;
    Take(field.unescaped_key(), key);
    return key;
}

// Reads the value into out; a null leaves out as it is, as the document does.
template <class T>
void ReadTextValue(JsonValue& value, T& out, std::size_t depth);

// A field or an item: the common cases of the scalars in place, everything
// else (and every case that needs care) through ReadTextValue.
template <class T>
__attribute__((always_inline)) inline void ReadMember(JsonValue& value, T& out, std::size_t depth) {
    if constexpr (std::is_same_v<T, bool>) {
        if (value.get_bool().get(out) != simdjson::SUCCESS) NullOrAbandon(value);
    } else if constexpr (std::is_integral_v<T>) {
        std::int64_t whole = 0;
        if (value.get_int64().get(whole) == simdjson::SUCCESS)
            out = ClampInteger<T>(whole);
        else
            ReadTextValue(value, out, depth);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!TryReadDouble(value, out)) ReadTextValue(value, out, depth);
    } else {
        ReadTextValue(value, out, depth);
    }
}

// One declared field: its name, where it lies in the record and how it is read.
struct FieldSlot {
    std::string_view name;
    std::size_t offset = 0;
    void (*read)(JsonValue& value, unsigned char* at, std::size_t depth) = nullptr;
};

// The record's fields in declaration order, collected once per type (from the
// first record read: a member lies at the same offset in every object of its type).
template <Record T>
const std::vector<FieldSlot>& FieldSlots(T& record) {
    static const std::vector<FieldSlot> slots = [&record] {
        std::vector<FieldSlot> collected;
        const auto* base = reinterpret_cast<const unsigned char*>(&record);
        IsleVisitFields(record, [&](const char* name, auto& member) {
            using Member = std::remove_cvref_t<decltype(member)>;
            collected.push_back({name,
                                 static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&member) - base),
                                 [](JsonValue& value, unsigned char* at, std::size_t depth) {
                                     ReadTextValue(value, *reinterpret_cast<Member*>(at), depth);
                                 }});
        });
        return collected;
    }();
    return slots;
}

// Which fields of a record were met: a bit each for the first 64, then a list.
class SeenFields {
public:
    // Marks the field and tells whether it was met before.
    bool Mark(std::size_t index) {
        if (index < 64) {
            const std::uint64_t bit = std::uint64_t{1} << index;
            const bool was = (first_ & bit) != 0;
            first_ |= bit;
            return was;
        }
        index -= 64;
        if (rest_.size() <= index) rest_.resize(index + 1);
        const bool was = rest_[index];
        rest_[index] = true;
        return was;
    }

    // Marks a field met for the first time.
    __attribute__((always_inline)) void Note(std::size_t index) {
        if (index < 64)
            first_ |= std::uint64_t{1} << index;
        else
            static_cast<void>(Mark(index));
    }

private:
    std::uint64_t first_ = 0;
    std::vector<bool> rest_;
};

// A field whose key did not come in declaration order (or has an escape):
// found among all the declared ones; a key the record does not declare is
// read through.
template <Record T>
void ReadFieldAnywhere(simdjson::ondemand::field& field, T& record, SeenFields& seen, std::size_t depth) {
    const std::vector<FieldSlot>& slots = FieldSlots(record);
    const std::string_view key = KeyOf(field);
    std::size_t index = 0;
    while (index < slots.size() && slots[index].name != key) ++index;
    if (index == slots.size()) return SkipValue(field.value(), depth);
    if (seen.Mark(index)) Abandon();  // the document keeps the last of repeated keys
    slots[index].read(field.value(), reinterpret_cast<unsigned char*>(&record) + slots[index].offset, depth);
}

// Any fields in any order: the declared ones are walked beside the text, each
// key compared where it lies; a field the text does not have is passed over
// and the key in hand waits for the next declared one.
template <Record T>
void WalkFields(simdjson::ondemand::object& object, T& record, std::size_t depth) {
    SeenFields seen;
    auto member = object.begin();
    const auto end = object.end();
    simdjson::ondemand::field field;
    bool inHand = false;
    std::size_t index = 0;
    IsleVisitFields(record, [&](const char* name, auto& value) __attribute__((always_inline)) {
        const std::size_t at = index++;
        if (!inHand) {
            if (!(member != end)) return;
            Take(*member, field);
            inHand = true;
        }
        if (!field.key().unsafe_is_equal(std::string_view(name))) return;
        seen.Note(at);
        ReadMember(field.value(), value, depth);
        inHand = false;
        ++member;
    });
    // The rest, in whatever order it comes.
    if (inHand) {
        ReadFieldAnywhere(field, record, seen, depth);
        ++member;
    }
    for (; member != end; ++member) {
        Take(*member, field);
        ReadFieldAnywhere(field, record, seen, depth);
    }
}

// Where the parser is in the text; null past its end (after an empty root object).
inline const char* Location(auto& reader) {
    const char* location = nullptr;
    if (reader.current_location().get(location) != simdjson::SUCCESS) return nullptr;
    return location;
}

// A field whose text is one token (a null too): no array, object or map.
template <class T>
constexpr bool IsScalarText = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;
template <class T>
constexpr bool IsScalarText<std::optional<T>> = IsScalarText<T>;

// What this code wrote: every declared field, in declaration order, without
// white space. Each field is looked up where the previous one ended, and is
// taken only if its key lies right there (after the object's brace or the
// comma), so no key of the text is passed over unread. at: the first token
// of the object. False when the text is not like that; the object is then
// read again from its start by the walk.
template <Record T>
bool ReadWrittenFields(simdjson::ondemand::object& object, T& record, std::size_t depth, const char* at) {
    bool written = true;
    IsleVisitFields(record, [&](const char* name, auto& value) __attribute__((always_inline)) {
        if (!written) return;
        JsonValue found;
        if (const auto error = object.find_field(name).get(found); error != simdjson::SUCCESS) {
            if (error != simdjson::NO_SUCH_FIELD) Abandon();
            written = false;
            return;
        }
        // Its key matched and lies before the value; the key starts here only
        // when the text holds "name": tight before the value and nothing else
        // lies between that and the previous field.
        const char* const key = found.raw_json_token().data() - std::char_traits<char>::length(name) - 3;
        if (!(key == at || (key == at + 1 && *at == ','))) {
            written = false;
            return;
        }
        using Member = std::remove_cvref_t<decltype(value)>;
        if constexpr (IsScalarText<Member>) {
            // A scalar's token runs up to the next one: where this field ends.
            const std::string_view token = found.raw_json_token();
            ReadMember(found, value, depth);
            at = token.data() + token.size();
        } else {
            ReadMember(found, value, depth);
            at = Location(found);
        }
    });
    // The object ends after the last one; its closing brace is taken by a look-up that finds nothing.
    if (!written || !at || *at != '}') return false;
    JsonValue none;
    if (object.find_field(std::string_view()).get(none) != simdjson::NO_SUCH_FIELD) Abandon();
    return true;
}

// at: the object's first token (null when unknown).
template <Record T>
void ReadFields(simdjson::ondemand::object object, T& record, std::size_t depth, const char* at) {
    if (ReadWrittenFields(object, record, depth, at)) return;
    bool reset = false;
    Take(object.reset(), reset);
    WalkFields(object, record, depth);
}

template <class T>
void ReadTextValue(JsonValue& value, T& out, std::size_t depth) {
    using NumberKind = TextNumber::Kind;
    if constexpr (std::is_same_v<T, bool>) {
        if (value.get_bool().get(out) != simdjson::SUCCESS) NullOrAbandon(value);
    } else if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<std::underlying_type_t<T>>(out);  // kept by a null
        ReadTextValue(value, raw, depth);
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        // The common case first: an integer that fits 64 bits. A failed typed
        // read leaves the value where it was, for the full reading.
        std::int64_t whole = 0;
        if (value.get_int64().get(whole) == simdjson::SUCCESS) {
            out = ClampInteger<T>(whole);
            return;
        }
        TextNumber n;
        if (!ReadNumber(value, n)) return;
        switch (n.kind) {
            case NumberKind::Signed:
                out = ClampInteger<T>(n.i);
                break;
            case NumberKind::Unsigned:
                out = ClampInteger<T>(n.u);
                break;
            case NumberKind::Float:
                out = SaturatingCast<T>(n.d);
                break;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        if (!TryReadDouble(value, d)) {
            TextNumber n;
            if (!ReadNumber(value, n)) return;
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
        }
        if constexpr (std::is_same_v<T, float>) {
            constexpr double kMax = std::numeric_limits<float>::max();
            out = d > kMax    ? std::numeric_limits<float>::max()
                  : d < -kMax ? std::numeric_limits<float>::lowest()
                              : static_cast<float>(d);
        } else {
            out = static_cast<T>(d);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        std::string_view text;
        if (value.get_string().get(text) != simdjson::SUCCESS) return NullOrAbandon(value);
        out.assign(text);
    } else if constexpr (IsVector<T>::value) {
        if (depth >= kMaxJsonNesting) Abandon();
        using Item = typename T::value_type;
        simdjson::ondemand::array items;
        if (value.get_array().get(items) != simdjson::SUCCESS) return NullOrAbandon(value);
        out.clear();
        for (auto element : items) {
            JsonValue item;
            Take(std::move(element), item);
            if constexpr (std::is_same_v<Item, bool>) {  // vector<bool> hands out no references
                bool read = false;
                ReadTextValue(item, read, depth + 1);
                out.push_back(read);
            } else {
                ReadMember(item, out.emplace_back(), depth + 1);
            }
        }
    } else if constexpr (IsOptional<T>::value) {
        if (IsNull(value)) return;
        out.emplace();
        ReadTextValue(value, *out, depth);
    } else if constexpr (IsStringMap<T>::value) {
        if (depth >= kMaxJsonNesting) Abandon();
        simdjson::ondemand::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS) return NullOrAbandon(value);
        out.clear();
        for (auto member : object) {
            simdjson::ondemand::field field;
            Take(std::move(member), field);
            auto [slot, added] = out.try_emplace(std::string(KeyOf(field)));
            if (!added) Abandon();
            ReadTextValue(field.value(), slot->second, depth + 1);
        }
    } else if constexpr (Record<T>) {
        if (depth >= kMaxJsonNesting) Abandon();
        simdjson::ondemand::object object;
        if (value.get_object().get(object) != simdjson::SUCCESS) return NullOrAbandon(value);
        ReadFields(object, out, depth + 1, Location(value));
    } else {
        static_assert(kUnsupported<T>, "this type cannot be a record field");
    }
}

// The thread's parser, kept between reads so that its buffers are reused.
simdjson::ondemand::parser& ThreadParser();
// The text with the padding the parser reads past its end: the text itself
// when its string has the room, else a copy in a buffer of the thread.
simdjson::padded_string_view Padded(std::string_view text, std::size_t capacity);

// The root object, read with the parser; gives up as the values do.
template <Record T>
void ReadRootText(simdjson::padded_string_view text, T& record) {
    simdjson::ondemand::document document;
    Take(ThreadParser().iterate(text), document);
    simdjson::ondemand::object object;
    Take(document.get_object(), object);
    ReadFields(object, record, 1, Location(document));
    // Only white space may follow the object.
    const char* after = nullptr;
    if (document.current_location().get(after) != simdjson::OUT_OF_BOUNDS) Abandon();
}

// True when the text was read; false when it needs the document route.
// capacity: the bytes that may be read from text.data() (at least its size).
template <Record T>
bool TryReadRootText(std::string_view text, T& record, std::size_t capacity = 0) {
    // The document skips a byte-order mark at the start.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
        if (capacity >= 3) capacity -= 3;
    }
    try {
        ReadRootText(Padded(text, capacity), record);
        return true;
    } catch (const TextReadAbandoned&) {
        return false;
    }
}

template <Record T>
T ReadText(std::string_view text, std::size_t capacity) {
    {
        T record{};
        if (TryReadRootText(text, record, capacity)) return record;
    }
    return FromJson<T>(ParseRecordText(text, IsleRecordName(static_cast<const T*>(nullptr))));
}

}  // namespace detail

// Read straight from the text; a text the direct reader leaves goes through
// the document. A text that is not JSON throws RecordError too.
template <detail::Record T>
T FromJsonText(std::string_view text) {
    return detail::ReadText<T>(text, 0);
}

// The same from a string: when it has room for the parser's padding (a
// deciphered save has), the text is read where it lies, without a copy.
template <detail::Record T, class Text>
    requires std::same_as<std::remove_cvref_t<Text>, std::string>
T FromJsonText(Text&& text) {
    return detail::ReadText<T>(text, text.capacity());
}

}  // namespace Engine
