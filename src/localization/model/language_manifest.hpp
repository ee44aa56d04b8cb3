#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/json/json_formatter.hpp"

namespace zarn::localization {

// The list of shipped languages. The hash texts are carried, never compared with anything.
struct LanguageManifest {
    std::optional<std::string> OriginalHash;
    // Culture name ("en", "pt-BR") to the hash text of its translation file.
    std::optional<std::map<std::string, std::string>> LanguageCodeToHash;
};

}  // namespace zarn::localization

namespace zarn::common {

// {"OriginalHash": ..., "LanguageCodeToHash": {...}}; members in any order, others skipped,
// absent ones none. Writes exactly the two members in that order, null for none. No manifest
// is JSON null (std::optional<LanguageManifest>).
template <>
struct JsonFormatter<localization::LanguageManifest> {
    static void Serialize(plat::sys::JsonWriter& writer, const localization::LanguageManifest& value);
    static localization::LanguageManifest Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common

namespace zarn::localization {
using LanguageManifestFormatter = common::JsonFormatter<LanguageManifest>;
}  // namespace zarn::localization
