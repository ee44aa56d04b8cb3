/*
 * Writes parameter maps as JSON and reads them back. Writing goes by the type held in each value,
 * with WriteMap and Write calling each other for nested maps; reading goes by the next token. JSON
 * does not carry the exact type, so a round trip can change it: a 64-bit integer holding 5 comes
 * back as 32-bit, and an empty integer map comes back as an empty string map.
 */
#include "services/analytics/parameter_json.hpp"

#include <limits>
#include <type_traits>

#include "platform/sys/json_error.hpp"

namespace zarn::analytics {

namespace {

using plat::sys::JsonReader;
using plat::sys::JsonToken;
using plat::sys::JsonWriter;

// Serves the parameter map and both nested kinds. The branches are chosen at compile time, so each
// map type compiles only the call that fits its values.
template <class V>
void WriteMap(JsonWriter& writer, const OrderedMap<V>& map) {
    writer.begin_object();
    for (const auto& [key, value] : map) {
        writer.key(key);
        if constexpr (std::is_same_v<V, ParameterValue>) ParameterJson::Write(writer, value);
        else if constexpr (std::is_same_v<V, std::string>) writer.value(std::string_view(value));
        else writer.value(value);
    }
    writer.end_object();
}

ParameterValue ReadNumber(JsonReader& reader) {
    try {
        const std::int64_t wide = reader.read_int64();
        // 2147483647 still becomes a 32-bit value, while 2147483648 stays 64-bit.
        if (wide >= std::numeric_limits<std::int32_t>::min() && wide <= std::numeric_limits<std::int32_t>::max())
            return static_cast<std::int32_t>(wide);
        return wide;
    } catch (const plat::sys::JsonSyntaxError&) {
        // Not an integer: the reader is back before the number.
        return reader.read_float();
    }
}

// An object of strings or of integers, told by its first value.
ParameterValue ReadNestedMap(JsonReader& reader) {
    reader.read_begin_object();
    StringMap texts;
    IntMap numbers;
    bool ofNumbers = false;
    int count = 0;
    while (!reader.read_is_end_object(count)) {
        const std::string key = reader.read_property_name();
        // The count is 1 at the first member, and its name has been read by now, so peek sees the
        // value. {"a":1,"b":2} gives integers; {"a":1,"b":"x"} fails at "b", as the choice is not
        // made again.
        if (count == 1) ofNumbers = reader.peek() == JsonToken::Number;
        if (ofNumbers) numbers.Set(key, reader.read_int32());
        else texts.Set(key, reader.read_string());
    }
    if (ofNumbers) return numbers;
    // An empty object never reaches the choice above and ends here as an empty string map.
    return texts;
}

ParameterValue ReadValue(JsonReader& reader) {
    switch (reader.peek()) {
        // Peeking does not move the reader, so the null has to be read before returning.
        case JsonToken::Null: reader.read_is_null(); return std::monostate{};
        case JsonToken::String: return reader.read_string();
        case JsonToken::True:
        case JsonToken::False: return reader.read_bool();
        case JsonToken::Number: return ReadNumber(reader);
        case JsonToken::BeginArray: {
            std::vector<std::string> list;
            reader.read_begin_array();
            int count = 0;
            while (!reader.read_is_end_array(count)) list.push_back(reader.read_string());
            return list;
        }
        case JsonToken::BeginObject: return ReadNestedMap(reader);
        // Reached for tokens that cannot begin a value, such as a closing bracket.
        default: throw plat::sys::JsonSyntaxError("expected a parameter value", reader.offset());
    }
}

}  // namespace

void ParameterJson::Write(JsonWriter& writer, const ParameterMap& parameters) { WriteMap(writer, parameters); }

void ParameterJson::Write(JsonWriter& writer, const ParameterValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // The null state needs its own call, and strings, lists and maps need theirs; the last
            // branch takes the remaining types, the flags and numbers.
            if constexpr (std::is_same_v<T, std::monostate>) writer.null_value();
            else if constexpr (std::is_same_v<T, std::string>) writer.value(std::string_view(v));
            else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                writer.begin_array();
                for (const std::string& text : v) writer.value(std::string_view(text));
                writer.end_array();
            } else if constexpr (std::is_same_v<T, StringMap> || std::is_same_v<T, IntMap>) WriteMap(writer, v);
            else writer.value(v);
        },
        value);
}

ParameterMap ParameterJson::Read(JsonReader& reader) {
    ParameterMap parameters;
    reader.read_begin_object();
    int count = 0;
    while (!reader.read_is_end_object(count)) {
        // Read in a statement of its own because the reader only moves forward: as two arguments
        // of one call, the name and value could be read in either order.
        const std::string key = reader.read_property_name();
        parameters.Set(key, ReadValue(reader));
    }
    return parameters;
}

}  // namespace zarn::analytics
