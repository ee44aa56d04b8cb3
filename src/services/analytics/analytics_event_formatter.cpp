/*
 * Writes events as JSON objects and reads them back. Both Serialize methods share one head and one
 * tail, and the variant with device data puts its map between them. Reading is driven by the
 * member names found in the text, so their order does not matter there.
 */
#include "services/analytics/analytics_event_formatter.hpp"

#include <memory>
#include <string>

#include "services/analytics/parameter_json.hpp"

namespace zarn::common {

namespace {

using analytics::AnalyticsEvent;
using analytics::ParameterJson;
using analytics::ParameterMap;
using plat::sys::JsonReader;
using plat::sys::JsonWriter;

void WriteHead(JsonWriter& writer, const AnalyticsEvent& value) {
    writer.key("event_id").value(std::string_view(value.EventID));
    writer.key("event_timestamp").value(value.EventTimestamp);
    writer.key("event_name").value(std::string_view(value.EventName));
}

void WriteTail(JsonWriter& writer, const AnalyticsEvent& value) {
    writer.key("core");
    ParameterJson::Write(writer, value.CoreFields);
    writer.key("common");
    ParameterJson::Write(writer, value.CommonFields);
    writer.key("custom");
    // An absent map becomes null instead of an empty map, and ReadMember turns that null back into
    // an absent one.
    if (value.CustomParameters) ParameterJson::Write(writer, *value.CustomParameters);
    else writer.null_value();
}

// A map member; null reads as an empty map.
ParameterMap ReadMap(JsonReader& reader) {
    // Core, common and device fields are plain maps without an absent state, unlike the custom
    // parameters.
    return reader.read_is_null() ? ParameterMap{} : ParameterJson::Read(reader);
}

// Reads the member if it is one of the base record's; false to have it skipped.
bool ReadMember(JsonReader& reader, const std::string& name, AnalyticsEvent& value) {
    // A result of true means that the member's value has been read from the reader, so a new
    // branch must consume its value too.
    if (name == "event_id") value.EventID = reader.read_string();
    else if (name == "event_timestamp") value.EventTimestamp = reader.read_int64();
    else if (name == "event_name") value.EventName = reader.read_string();
    else if (name == "core") value.CoreFields = ReadMap(reader);
    else if (name == "common") value.CommonFields = ReadMap(reader);
    else if (name == "custom")
        value.CustomParameters =
            reader.read_is_null() ? nullptr : std::make_shared<const ParameterMap>(ParameterJson::Read(reader));
    else return false;
    return true;
}

}  // namespace

void JsonFormatter<AnalyticsEvent>::Serialize(JsonWriter& writer, const AnalyticsEvent& value) {
    writer.begin_object();
    WriteHead(writer, value);
    WriteTail(writer, value);
    writer.end_object();
}

AnalyticsEvent JsonFormatter<AnalyticsEvent>::Deserialize(JsonReader& reader) {
    // The constructor has already set a random id, the current time and an empty custom map. Text
    // that holds just an event_name therefore yields an event with that name, a new id and the
    // time of reading.
    AnalyticsEvent value;
    ReadObjectMembers(reader, [&](const std::string& name) { return ReadMember(reader, name, value); });
    return value;
}

void JsonFormatter<analytics::AnalyticsEventWithDeviceData>::Serialize(
    JsonWriter& writer, const analytics::AnalyticsEventWithDeviceData& value) {
    writer.begin_object();
    WriteHead(writer, value);
    writer.key("device");
    ParameterJson::Write(writer, value.DeviceFields);
    WriteTail(writer, value);
    writer.end_object();
}

analytics::AnalyticsEventWithDeviceData JsonFormatter<analytics::AnalyticsEventWithDeviceData>::Deserialize(
    JsonReader& reader) {
    analytics::AnalyticsEventWithDeviceData value;
    ReadObjectMembers(reader, [&](const std::string& name) {
        // The base members are tried for every other name. The event binds to the base reference
        // there, so one ReadMember serves both types.
        if (name != "device") return ReadMember(reader, name, value);
        value.DeviceFields = ReadMap(reader);
        return true;
    });
    return value;
}

}  // namespace zarn::common
