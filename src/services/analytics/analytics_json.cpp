/*
 * Turns events into compact JSON and back with the formatter of their static type. Each Serialize
 * call takes a fresh writer from MakeWriter, which carries the escaping rules that the buffer
 * format relies on.
 */
#include "services/analytics/analytics_json.hpp"

#include "services/analytics/analytics_event_formatter.hpp"

namespace zarn::analytics {

namespace {

template <class T>
std::string SerializeWith(const T& value) {
    plat::sys::JsonWriter writer = AnalyticsJson::MakeWriter();
    common::JsonFormatter<T>::Serialize(writer, value);
    return writer.take();
}

template <class T>
T DeserializeWith(std::string_view json) {
    plat::sys::JsonReader reader(json);
    T value = common::JsonFormatter<T>::Deserialize(reader);
    // Text that goes on after the object is refused, so two events in a row do not pass as one.
    reader.read_end_of_document();
    return value;
}

}  // namespace

std::string AnalyticsJson::Serialize(const AnalyticsEvent& value) { return SerializeWith(value); }

std::string AnalyticsJson::Serialize(const AnalyticsEventWithDeviceData& value) { return SerializeWith(value); }

plat::sys::JsonWriter AnalyticsJson::MakeWriter() {
    // Without escape_not_sign a "¬" in a name or parameter would look like the end of an entry to
    // RepairedLength and be deleted by RemoveMarkers.
    return plat::sys::JsonWriter(plat::sys::JsonWriter::Style::Compact,
                                 {.replace_invalid_utf8 = true, .escape_not_sign = true});
}

AnalyticsEvent AnalyticsJson::DeserializeEvent(std::string_view json) { return DeserializeWith<AnalyticsEvent>(json); }

AnalyticsEventWithDeviceData AnalyticsJson::DeserializeEventWithDeviceData(std::string_view json) {
    return DeserializeWith<AnalyticsEventWithDeviceData>(json);
}

}  // namespace zarn::analytics
