#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/bytes.hpp"
#include "platform/native/key_store.hpp"

namespace zarn::auth::meta {

// The identity file's protected form: the magic (whose first byte cannot begin a JSON text), a
// version byte, then the key store's encryption of the JSON document (nonce, ciphertext, tag).
// The magic, the version and the workspace name are the associated data, so a file copied into
// another workspace does not open.
class IdentityProtection {
public:
    static constexpr std::array<std::uint8_t, 4> Magic{0x89, 'Z', 'I', 'D'};
    static constexpr std::uint8_t Version = 1;

    static plat::Bytes Seal(std::string_view json, std::string_view workspace, plat::native::KeyStore& keys);
    // The JSON document. A file without the magic is taken as the plain JSON an earlier version
    // wrote, and returned as it stands. plat::sys::CryptographicException when a protected file
    // is of another version, does not authenticate or does not decrypt.
    static std::string Open(plat::ByteSpan file, std::string_view workspace, plat::native::KeyStore& keys);
};

}  // namespace zarn::auth::meta
