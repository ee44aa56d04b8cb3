/*
 * Forwards container text to the ToJson and FromJson of SerializableDataContainer, and hashes
 * text.
 */
#include "level/legacy/data/json_serialization_utility.hpp"

#include "platform/sys/crypto.hpp"

namespace zarn::gamecore {

std::string JsonSerializationUtility::Serialize(const SerializableDataContainer& value) { return value.ToJson(); }

plat::Bytes JsonSerializationUtility::SerializeToBytes(const SerializableDataContainer& value) {
    const std::string text = value.ToJson();
    // Copies the characters alone, with no terminating zero or length prefix.
    return plat::Bytes(text.begin(), text.end());
}

SerializableDataContainer JsonSerializationUtility::Deserialize(std::string_view text) {
    return SerializableDataContainer::FromJson(text);
}

std::string JsonSerializationUtility::CalculateHash(std::string_view profileJson) {
    // The text is hashed as it stands, so different spacing or key order changes the result even
    // for equal records.
    const plat::sys::Sha1Digest digest = plat::sys::sha1(plat::as_bytes(profileJson));
    return plat::sys::hex_lower(digest);
}

}  // namespace zarn::gamecore
