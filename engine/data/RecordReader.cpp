/*
 * Walks values of simdjson's on-demand parser, which checks a value only as it is consumed, and
 * supplies the parser and padded input for it. SkipValue passes over a value whose content is not
 * wanted, using ReadNumber for numbers. Parser and copy buffer belong to the thread, so threads do
 * not share them.
 */
#include "engine/data/RecordReader.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace Engine::detail {

// Consumes the value completely, nested ones included, so that malformed content is noticed even
// where the result is dropped.
void SkipValue(JsonValue value, std::size_t depth) {
    simdjson::ondemand::json_type type{};
    Take(value.type(), type);
    switch (type) {
        case simdjson::ondemand::json_type::array: {
            // The depth counts the containers around this one. Starting from 0, the 512th nested
            // level arrives with 511 and passes; the next arrives with 512. This also bounds the
            // recursion.
            if (depth >= kMaxJsonNesting) Abandon();
            simdjson::ondemand::array items;
            Take(value.get_array(), items);
            for (auto element : items) {
                JsonValue item;
                Take(std::move(element), item);
                SkipValue(item, depth + 1);
            }
            break;
        }
        case simdjson::ondemand::json_type::object: {
            if (depth >= kMaxJsonNesting) Abandon();
            simdjson::ondemand::object object;
            Take(value.get_object(), object);
            for (auto member : object) {
                simdjson::ondemand::field field;
                Take(std::move(member), field);
                std::string_view key;
                // The key is not used, but unescaping it checks its escape sequences.
                Take(field.unescaped_key(), key);
                SkipValue(field.value(), depth + 1);
            }
            break;
        }
        case simdjson::ondemand::json_type::number: {
            TextNumber n;
            static_cast<void>(ReadNumber(value, n));
            break;
        }
        case simdjson::ondemand::json_type::string: {
            std::string_view text;
            Take(value.get_string(), text);
            break;
        }
        case simdjson::ondemand::json_type::boolean: {
            bool flag = false;
            Take(value.get_bool(), flag);
            break;
        }
        case simdjson::ondemand::json_type::null:
            // The type is judged from the first character, so the rest of the literal still has to
            // be checked.
            if (!IsNull(value)) Abandon();
            break;
    }
}

// On true, n.kind tells which of i, u and d was set; on false, n is left untouched.
bool ReadNumber(JsonValue& value, TextNumber& n) {
    simdjson::ondemand::number number;
    if (value.get_number().get(number) != simdjson::SUCCESS) {
        NullOrAbandon(value);
        return false;
    }
    switch (number.get_number_type()) {
        // simdjson reports integers that fit int64 as signed, so 5 is Signed and
        // 9223372036854775808 is Unsigned.
        case simdjson::ondemand::number_type::signed_integer:
            n.kind = TextNumber::Kind::Signed;
            n.i = number.get_int64();
            break;
        case simdjson::ondemand::number_type::unsigned_integer:
            n.kind = TextNumber::Kind::Unsigned;
            n.u = number.get_uint64();
            break;
        default:
            n.kind = TextNumber::Kind::Float;
            n.d = number.get_double();
            // "-0" is the integer 0 here as in the document; "-0.0" is -0.0 in both.
            if (!std::isfinite(n.d)) Abandon();
            break;
    }
    return true;
}

// Reusing the parser keeps its buffers. It serves one document at a time: starting another on the
// same thread invalidates the earlier one.
simdjson::ondemand::parser& ThreadParser() {
    thread_local simdjson::ondemand::parser parser;
    return parser;
}

// simdjson may read past the end of the text, so that many extra bytes must be readable. With
// enough capacity the view points into the caller's memory; otherwise into the thread's buffer,
// where it lasts until the next call that copies.
simdjson::padded_string_view Padded(std::string_view text, std::size_t capacity) {
    if (capacity >= text.size() + simdjson::SIMDJSON_PADDING)
        return simdjson::padded_string_view(text.data(), text.size(), capacity);
    thread_local std::vector<char> buffer;
    if (buffer.size() < text.size() + simdjson::SIMDJSON_PADDING) buffer.resize(text.size() + simdjson::SIMDJSON_PADDING);
    // An empty view may hold a null pointer, which memcpy does not accept even for zero bytes.
    if (!text.empty()) std::memcpy(buffer.data(), text.data(), text.size());
    return simdjson::padded_string_view(buffer.data(), text.size(), buffer.size());
}

}  // namespace Engine::detail
