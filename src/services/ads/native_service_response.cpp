/*
 * Turns a plugin's JSON message into response fields in one forward pass: ReadJson walks the
 * object and offers each key to ReadMember, which consumes the value or declines it. Fields are
 * written as they are met, so an exception midway leaves the earlier ones set; NativeBridgeService
 * therefore parses into a fresh object and drops it on failure.
 */
#include "services/ads/native_service_response.hpp"

#include "platform/base/errors.hpp"
#include "platform/sys/json_reader.hpp"

namespace zarn::ads {

void NativeServiceResponse::ReadJson(std::string_view json) {
    plat::sys::JsonReader reader(json);
    reader.read_begin_object();
    int count = 0;
    while (!reader.read_is_end_object(count)) {
        const std::string key = reader.read_property_name();
        // An override that returns false must leave the value unread, as it is skipped here; one
        // that returns true must have read it whole.
        if (!ReadMember(key, reader)) reader.skip_value();
    }
    reader.read_end_of_document();
}

bool NativeServiceResponse::ReadMember(const std::string& key, plat::sys::JsonReader& reader) {
    if (key == "ElapsedTimeMS") {
        ElapsedTimeMS = reader.read_int64();
    } else if (key == "Id") {
        Id = reader.read_int32();
    } else if (key == "Status") {
        const std::int32_t status = reader.read_int32();
        // The bounds rely on Timeout being the lowest and Cancel the highest enumerator; a status
        // added outside them is rejected until they move.
        if (status < static_cast<std::int32_t>(ResponseStatus::Timeout) ||
            status > static_cast<std::int32_t>(ResponseStatus::Cancel))
            throw plat::FormatException("Unknown response status " + std::to_string(status));
        Status = static_cast<ResponseStatus>(status);
    } else if (key == "error") {
        // A JSON null ends up as the empty string, like an absent member in a new response.
        error = reader.read_nullable_string().value_or("");
    } else {
        return false;
    }
    return true;
}

}  // namespace zarn::ads
