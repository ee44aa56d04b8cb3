#pragma once

#include <string_view>

#include "core/json/json_formatter.hpp"
#include "core/json/null_record_exception.hpp"
#include "meta/model/gamedata/gamedata_parse_exception.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/json_error.hpp"

// Reads gamedata records. Every reading failure (malformed text, a value of the wrong kind,
// null where a record must be) becomes GamedataParseException with the parser's message.
namespace zarn::tubeway2::Gamedata::GamedataJson {

template <class T>
T Deserialize(std::string_view text) {
    try {
        plat::sys::JsonReader reader(text);
        T value = common::JsonFormatter<T>::Deserialize(reader);
        reader.read_end_of_document();
        return value;
    } catch (const plat::sys::JsonSyntaxError&) {
        throw GamedataParseException(std::current_exception());
    } catch (const common::NullRecordException&) {
        throw GamedataParseException(std::current_exception());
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

}  // namespace zarn::tubeway2::Gamedata::GamedataJson
