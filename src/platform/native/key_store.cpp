/*
 * Finds or makes an engine's key store and wraps its cipher in one byte format. encrypt and
 * decrypt reach the key only through the virtual cipher(), so a store decides where the key lives
 * while the format stays the same: the nonce, then what seal returned. An engine module holds the
 * store, so later lookups on that engine return the same one.
 */
#include "platform/native/key_store.hpp"

#include <utility>

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/key_file_store.hpp"

namespace plat::native {

namespace {

// Holds the engine's store, so that it goes with the engine.
class KeyStoreModule final : public EngineModule {
public:
    explicit KeyStoreModule(std::shared_ptr<KeyStore> store) : store(std::move(store)) {}
    std::shared_ptr<KeyStore> store;
};

}  // namespace

std::shared_ptr<KeyStore> KeyStore::of(Engine& engine) {
    if (KeyStoreModule* installed = engine.module<KeyStoreModule>()) return installed->store;
    auto store = std::make_shared<KeyFileStore>(folder_of(engine.config()));
    return engine.add_module(std::make_unique<KeyStoreModule>(std::move(store))).store;
}

std::shared_ptr<KeyStore> KeyStore::current() { return of(Engine::current()); }

std::filesystem::path KeyStore::folder_of(const EngineConfig& config) {
    if (!config.keystore_path.empty()) return config.keystore_path;
    // "save/../data/" normalizes to "data/", then loses its empty last part and ends as
    // "data-keys", a sibling of the data folder and not a child of it.
    std::filesystem::path data = config.persistent_data_path.lexically_normal();
    // "data/" names the folder "data" too.
    if (!data.empty() && !data.has_filename()) data = data.parent_path();
    if (data.empty()) throw InvalidOperationException("The engine names neither a key store folder nor a data folder.");
    data += "-keys";
    return data;
}

Bytes KeyStore::encrypt(ByteSpan plaintext, ByteSpan associated) {
    const sys::Aead& aead = *cipher(true);
    Bytes out = sys::random_bytes(sys::Aead::kNonceSize);
    // out holds just the nonce here, which is the size the fixed span needs, so sealing has to
    // come before the insert that makes it longer.
    const Bytes sealed =
        aead.seal(std::span<const std::uint8_t, sys::Aead::kNonceSize>(out.data(), out.size()), plaintext, associated);
    out.insert(out.end(), sealed.begin(), sealed.end());
    return out;
}

Bytes KeyStore::decrypt(ByteSpan data, ByteSpan associated) {
    if (data.size() < kOverhead) throw sys::CryptographicException("The encrypted data is too short.");
    // Decrypting asks for no new key, since a fresh one could open nothing that was encrypted
    // before.
    const sys::Aead* aead = cipher(false);
    if (!aead) throw sys::CryptographicException("The key store holds no key yet.");
    return aead->open(data.first<sys::Aead::kNonceSize>(), data.subspan(sys::Aead::kNonceSize), associated);
}

}  // namespace plat::native
