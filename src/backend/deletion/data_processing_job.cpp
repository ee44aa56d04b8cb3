#include "backend/deletion/data_processing_job.hpp"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/json/null_record_exception.hpp"
#include "platform/sys/json_error.hpp"

namespace zarn::common {

namespace {

// The service may send a member's number instead of its name; either must name a member.
template <plat::ListedEnum E>
E ReadNameOrNumber(plat::sys::JsonReader& reader) {
    if (reader.peek() != plat::sys::JsonToken::Number) return JsonFormatter<E>::Deserialize(reader);
    const std::size_t at = reader.offset();
    const std::int64_t number = reader.read_int64();
    for (const plat::EnumEntry<E>& entry : enum_entries(E{}))
        if (static_cast<std::int64_t>(entry.value) == number) return entry.value;
    throw plat::sys::JsonSyntaxError("Unknown enumeration value " + std::to_string(number), at);
}

}  // namespace

void JsonFormatter<tubeway2::DataProcessingJob>::Serialize(plat::sys::JsonWriter& writer,
                                                           const tubeway2::DataProcessingJob& value) {
    writer.begin_object();
    writer.key("kind");
    JsonFormatter<tubeway2::DataProcessingJobKind>::Serialize(writer, value.Kind);
    writer.key("state");
    JsonFormatter<tubeway2::DataProcessingJobState>::Serialize(writer, value.State);
    writer.key("url");
    JsonFormatter<std::optional<std::string>>::Serialize(writer, value.Url);
    writer.key("createdAt");
    JsonFormatter<plat::DateTime>::Serialize(writer, value.CreatedAt);
    writer.key("endedAt");
    JsonFormatter<std::optional<plat::DateTime>>::Serialize(writer, value.EndedAt);
    writer.end_object();
}

tubeway2::DataProcessingJob JsonFormatter<tubeway2::DataProcessingJob>::Deserialize(plat::sys::JsonReader& reader) {
    ThrowIfNullRecord(reader);
    tubeway2::DataProcessingJob job;
    ReadObjectMembers(reader, [&](std::string_view name) {
        if (name == "kind") job.Kind = ReadNameOrNumber<tubeway2::DataProcessingJobKind>(reader);
        else if (name == "state") job.State = ReadNameOrNumber<tubeway2::DataProcessingJobState>(reader);
        else if (name == "url") job.Url = JsonFormatter<std::optional<std::string>>::Deserialize(reader);
        else if (name == "createdAt") job.CreatedAt = JsonFormatter<plat::DateTime>::Deserialize(reader);
        else if (name == "endedAt") job.EndedAt = JsonFormatter<std::optional<plat::DateTime>>::Deserialize(reader);
        else return false;
        return true;
    });
    return job;
}

}  // namespace zarn::common
