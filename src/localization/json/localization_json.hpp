#pragma once

#include <string>
#include <string_view>

#include "core/json/tubeway_json.hpp"
#include "localization/model/language_manifest.hpp"
#include "localization/model/translations.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/stream.hpp"

// The JSON of the translation files and their manifest: the game's JSON reader and writer with
// the formatters of the records (a flat text-to-text map, LanguageManifest). Malformed text and
// values of the wrong kind fail with common::ParseException.
namespace zarn::localization::LocalizationJson {

template <class T>
T Deserialize(std::string_view text) {
    return common::TubewayJson::Deserialize<T>(text);
}

template <class T>
T Deserialize(plat::ByteSpan bytes) {
    return common::TubewayJson::Deserialize<T>(bytes);
}

template <class T>
T Deserialize(plat::Stream& stream) {
    return common::TubewayJson::Deserialize<T>(stream);
}

template <class T>
std::string Serialize(const T& value) {
    return common::TubewayJson::Serialize(value);
}

// Writes into the stream and returns it, at the start when it can seek.
template <class T>
plat::Stream& Serialize(const T& value, plat::Stream& stream) {
    return common::TubewayJson::Serialize(value, stream, true);
}

template <class T>
std::string SerializePretty(const T& value) {
    return common::TubewayJson::SerializePretty(value);
}

template <class T>
plat::Bytes SerializeToBytes(const T& value) {
    return common::TubewayJson::SerializeToBytes(value);
}

}  // namespace zarn::localization::LocalizationJson
