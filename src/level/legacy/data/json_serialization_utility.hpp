#pragma once

#include <string>
#include <string_view>

#include "level/legacy/data/serializable_data_container.hpp"
#include "platform/base/bytes.hpp"

namespace zarn::gamecore {

// The legacy library's JSON: compact text of a container's records, and the hash of a text.
class JsonSerializationUtility {
public:
    JsonSerializationUtility() = delete;

    static std::string Serialize(const SerializableDataContainer& value);
    static plat::Bytes SerializeToBytes(const SerializableDataContainer& value);
    static SerializableDataContainer Deserialize(std::string_view text);

    // SHA-1 of the text's UTF-8 bytes as 40 lower-case hex digits.
    static std::string CalculateHash(std::string_view profileJson);
};

}  // namespace zarn::gamecore
