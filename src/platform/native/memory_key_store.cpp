/*
 * Makes a random key under the lock when first asked to, and wipes the key buffer once the cipher
 * exists.
 */
#include "platform/native/memory_key_store.hpp"

namespace plat::native {

const sys::Aead* MemoryKeyStore::cipher(bool make) {
    std::lock_guard lock(mu_);
    if (!aead_ && make) {
        Bytes key = sys::random_bytes(sys::Aead::kKeySize);
        aead_ = std::make_unique<sys::Aead>(sys::Aead::Key(key.data(), key.size()));
        sys::secure_wipe(key);
    }
    return aead_.get();
}

}  // namespace plat::native
