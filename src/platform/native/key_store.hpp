#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "platform/base/bytes.hpp"
#include "platform/sys/crypto.hpp"

namespace plat {
class Engine;
struct EngineConfig;
}  // namespace plat

namespace plat::native {

// The device's store of this application's secret key: callers encrypt and decrypt with it, and
// the key itself never leaves the store (no accessor, never logged). Thread-safe.
//
// The encrypted form is the nonce (fresh from the CSPRNG for every call), the ciphertext and the
// tag of AES-256-GCM, which also covers the associated data.
class KeyStore {
public:
    static constexpr std::size_t kOverhead = sys::Aead::kNonceSize + sys::Aead::kTagSize;

    virtual ~KeyStore() = default;

    // The engine's: the key file store in the folder of its configuration (folder_of), made on
    // first use and kept as long as the engine.
    static std::shared_ptr<KeyStore> of(Engine& engine);
    // The current engine's. InvalidOperationException without an engine.
    static std::shared_ptr<KeyStore> current();
    // keystore_path, or "<persistent_data_path>-keys" beside the data folder when that is empty.
    // InvalidOperationException when both are empty.
    static std::filesystem::path folder_of(const EngineConfig& config);

    // Makes the key when there is none yet.
    Bytes encrypt(ByteSpan plaintext, ByteSpan associated);
    // CryptographicException when the data was changed, was made under another key or with other
    // associated data, or when there is no key yet.
    Bytes decrypt(ByteSpan data, ByteSpan associated);

protected:
    // The cipher over the key, alive as long as the store. When there is no key yet: a new one
    // when `make`, else null.
    virtual const sys::Aead* cipher(bool make) = 0;
};

}  // namespace plat::native
