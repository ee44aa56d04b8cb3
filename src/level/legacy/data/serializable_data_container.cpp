/*
 * Converts the four entry lists to and from JSON text. Writing emits one object whose members are
 * arrays of DataTag and Value pairs; reading walks the same shape token by token, so each call
 * must match what comes next in the text. The WriteValue and ReadValue overloads choose the token
 * by value type, which lets one WriteList and one ReadList serve all four lists.
 */
#include "level/legacy/data/serializable_data_container.hpp"

#include <string_view>
#include <type_traits>

#include "platform/sys/json_reader.hpp"
#include "platform/sys/json_writer.hpp"

namespace zarn::gamecore {

namespace {

using plat::sys::JsonReader;
using plat::sys::JsonWriter;

void WriteValue(JsonWriter& out, bool value) { out.value(value); }
void WriteValue(JsonWriter& out, std::int32_t value) { out.value(value); }
void WriteValue(JsonWriter& out, float value) { out.value(value); }
void WriteValue(JsonWriter& out, const std::optional<std::string>& value) {
    if (value) out.value(std::string_view(*value));
    else out.null_value();
}

void ReadValue(JsonReader& in, bool& value) { value = in.read_bool(); }
void ReadValue(JsonReader& in, std::int32_t& value) { value = in.read_int32(); }
void ReadValue(JsonReader& in, float& value) { value = in.read_float(); }
void ReadValue(JsonReader& in, std::optional<std::string>& value) { value = in.read_nullable_string(); }

template <class Entry>
void WriteList(JsonWriter& out, std::string_view key, const std::vector<Entry>& entries) {
    out.key(key).begin_array();
    for (const Entry& entry : entries) {
        out.begin_object().key("DataTag").value(entry.DataTag).key("Value");
        WriteValue(out, entry.Value);
        out.end_object();
    }
    out.end_array();
}

template <class Entry>
void ReadList(JsonReader& in, std::vector<Entry>& entries) {
    // If a key occurs twice in the document, its later list replaces the earlier one instead of
    // adding to it.
    entries.clear();
    if (in.read_is_null()) return;
    in.read_begin_array();
    // Handed to the reader on each end test and not changed by this loop itself; each array and
    // each object needs its own count, starting at 0.
    int count = 0;
    while (!in.read_is_end_array(count)) {
        // The null is already consumed here, so the loop can go straight to the next element.
        if (in.read_is_null()) continue;
        // Members the object lacks keep these defaults: an IntEntries element with only a Value of
        // 7 becomes tag 0, value 7.
        Entry entry;
        in.read_begin_object();
        int members = 0;
        while (!in.read_is_end_object(members)) {
            const std::string key = in.read_property_name();
            if (key == "DataTag") {
                if (!in.read_is_null()) entry.DataTag = in.read_int32();
            } else if (key == "Value") {
                // A null string is the absent value; a null of another kind leaves the default.
                if constexpr (std::is_same_v<decltype(entry.Value), std::optional<std::string>>)
                    ReadValue(in, entry.Value);
                else if (!in.read_is_null()) ReadValue(in, entry.Value);
            } else {
                // An ignored value must still be consumed, or the reader would meet it where it
                // expects the next member.
                in.skip_value();
            }
        }
        entries.push_back(std::move(entry));
    }
}

}  // namespace

std::string SerializableDataContainer::ToJson() const {
    JsonWriter out(JsonWriter::Style::Compact);
    out.begin_object();
    WriteList(out, "BoolEntries", BoolEntries);
    WriteList(out, "IntEntries", IntEntries);
    WriteList(out, "FloatEntries", FloatEntries);
    WriteList(out, "StringEntries", StringEntries);
    out.end_object();
    return out.take();
}

SerializableDataContainer SerializableDataContainer::FromJson(std::string_view text) {
    SerializableDataContainer read;
    JsonReader in(text);
    if (!in.read_is_null()) {
        in.read_begin_object();
        int members = 0;
        while (!in.read_is_end_object(members)) {
            const std::string key = in.read_property_name();
            if (key == "BoolEntries") ReadList(in, read.BoolEntries);
            else if (key == "IntEntries") ReadList(in, read.IntEntries);
            else if (key == "FloatEntries") ReadList(in, read.FloatEntries);
            else if (key == "StringEntries") ReadList(in, read.StringEntries);
            else in.skip_value();
        }
    }
    // Text left over after the top-level value is an error, even when that value itself was well
    // formed.
    in.read_end_of_document();
    return read;
}

}  // namespace zarn::gamecore
