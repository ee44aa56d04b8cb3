#pragma once

#include <string>
#include <string_view>

#include "core/json/json_formatter.hpp"
#include "core/json/parse_exception.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/json_error.hpp"

// The game's JSON: compact UTF-8 written and read through JsonFormatter<T>. Reading errors of
// the JSON itself (malformed text, a token of the wrong kind) become ParseException; any other
// failure of a formatter passes unchanged.
namespace zarn::common::TubewayJson {

template <class T>
std::string Serialize(const T& value) {
    plat::sys::JsonWriter writer;
    JsonFormatter<T>::Serialize(writer, value);
    return writer.take();
}

template <class T>
plat::Bytes SerializeToBytes(const T& value) {
    const std::string text = Serialize(value);
    return plat::Bytes(text.begin(), text.end());
}

// Indented for display; nothing stored or sent uses it.
std::string Prettify(std::string_view compact);

template <class T>
std::string SerializePretty(const T& value) {
    return Prettify(Serialize(value));
}

template <class T>
plat::Stream& Serialize(const T& value, plat::Stream& stream, bool rewind) {
    const std::string text = Serialize(value);
    stream.write(plat::as_bytes(text));
    if (rewind && stream.can_seek()) stream.seek(0, plat::SeekOrigin::Begin);
    return stream;
}

template <class T>
T Deserialize(std::string_view text) {
    try {
        plat::sys::JsonReader reader(text);
        T value = JsonFormatter<T>::Deserialize(reader);
        reader.read_end_of_document();
        return value;
    } catch (const plat::sys::JsonSyntaxError& e) {
        throw ParseException(e.what(), std::current_exception());
    }
}

template <class T>
T Deserialize(plat::ByteSpan bytes) {
    return Deserialize<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

template <class T>
T Deserialize(plat::Stream& stream) {
    const plat::Bytes bytes = stream.read_to_end();
    return Deserialize<T>(plat::ByteSpan(bytes));
}

}  // namespace zarn::common::TubewayJson
