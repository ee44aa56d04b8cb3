/*
 * Converts the consent record to and from a JSON object. Both enumerations go through write_name
 * and read_member, which accept listed members only. Reading tolerates unknown keys but not
 * unknown enumeration values: one of those fails the whole record.
 */
#include "services/model/consent_data.hpp"

#include <string>

#include "core/json/null_record_exception.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/sys/json_error.hpp"

namespace zarn::common {

namespace {

template <plat::ListedEnum E>
void write_name(plat::sys::JsonWriter& writer, E value) {
    const std::string_view name = plat::enum_name(value);
    // An empty name means the value is not listed, such as a ConsentStatus cast from 7. The
    // exception leaves the object half written, so the output must be discarded.
    if (name.empty())
        throw plat::ArgumentException("No member name for enumeration value " +
                                      std::to_string(static_cast<std::int32_t>(value)));
    writer.value(name);
}

// Older files may hold the number instead of the name; either must name a member.
template <plat::ListedEnum E>
E read_member(plat::sys::JsonReader& reader, std::string_view type) {
    // Taken before the value is read, because reading moves the reader on and the error should
    // point at the value itself.
    const std::size_t at = reader.offset();
    if (reader.peek() == plat::sys::JsonToken::Number) {
        const std::int32_t number = reader.read_int32();
        // E{} only selects the overload for the type. For DataProcessingJobState, -1 gives None
        // and 0 gives Queued, while 2 matches no entry and throws.
        for (const plat::EnumEntry<E>& entry : enum_entries(E{}))
            if (static_cast<std::int32_t>(entry.value) == number) return entry.value;
        throw plat::sys::JsonSyntaxError("Unknown " + std::string(type) + " value " + std::to_string(number), at);
    }
    const std::string name = reader.read_string();
    if (auto value = plat::parse_enum<E>(name)) return *value;
    throw plat::sys::JsonSyntaxError("Unknown " + std::string(type) + " member \"" + plat::excerpt(name) + "\"", at);
}

}  // namespace

void JsonFormatter<tubeway2::ConsentData>::Serialize(plat::sys::JsonWriter& writer,
                                                     const tubeway2::ConsentData& value) {
    writer.begin_object();
    writer.key("age").value(value.Age);
    writer.key("status");
    write_name(writer, value.Status);
    writer.key("dataProcessingState");
    write_name(writer, value.DataProcessingState);
    writer.end_object();
}

tubeway2::ConsentData JsonFormatter<tubeway2::ConsentData>::Deserialize(plat::sys::JsonReader& reader) {
    common::ThrowIfNullRecord(reader);
    tubeway2::ConsentData consent;
    reader.read_begin_object();
    int count = 0;
    // Each pass must consume exactly one value, which is why an unknown key's value is skipped:
    // otherwise the next property name would be read from the wrong place. Keys may come in any
    // order, and the last of a repeated key wins.
    while (!reader.read_is_end_object(count)) {
        const std::string name = reader.read_property_name();
        if (name == "age") consent.Age = reader.read_int32();
        else if (name == "status") consent.Status = read_member<tubeway2::ConsentStatus>(reader, "ConsentStatus");
        else if (name == "dataProcessingState")
            consent.DataProcessingState =
                read_member<tubeway2::DataProcessingJobState>(reader, "DataProcessingJobState");
        else reader.skip_value();
    }
    return consent;
}

}  // namespace zarn::common
