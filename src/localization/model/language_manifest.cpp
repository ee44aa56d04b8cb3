/*
 * Writes and reads the language manifest as a JSON object, handing both members to the formatters
 * of their optional types, which deal with null.
 */
#include "localization/model/language_manifest.hpp"

namespace zarn::common {

using HashesByLanguage = std::optional<std::map<std::string, std::string>>;

void JsonFormatter<localization::LanguageManifest>::Serialize(plat::sys::JsonWriter& writer,
                                                              const localization::LanguageManifest& value) {
    writer.begin_object();
    writer.key("OriginalHash");
    JsonFormatter<std::optional<std::string>>::Serialize(writer, value.OriginalHash);
    writer.key("LanguageCodeToHash");
    JsonFormatter<HashesByLanguage>::Serialize(writer, value.LanguageCodeToHash);
    writer.end_object();
}

localization::LanguageManifest JsonFormatter<localization::LanguageManifest>::Deserialize(
    plat::sys::JsonReader& reader) {
    localization::LanguageManifest manifest;
    // Returning true tells ReadObjectMembers that the value has been read from the shared reader;
    // false leaves it unread, to be skipped. An object holding just "LanguageCodeToHash" leaves
    // OriginalHash at none.
    ReadObjectMembers(reader, [&](const std::string& name) {
        if (name == "OriginalHash") {
            manifest.OriginalHash = JsonFormatter<std::optional<std::string>>::Deserialize(reader);
            return true;
        }
        if (name == "LanguageCodeToHash") {
            manifest.LanguageCodeToHash = JsonFormatter<HashesByLanguage>::Deserialize(reader);
            return true;
        }
        return false;
    });
    return manifest;
}

}  // namespace zarn::common
