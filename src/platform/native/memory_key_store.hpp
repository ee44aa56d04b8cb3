#pragma once

#include <memory>
#include <mutex>

#include "platform/native/key_store.hpp"

namespace plat::native {

// A key store that keeps its key in memory only, made on first use: for tests, where nothing
// may reach a key folder. Two stores never share a key.
class MemoryKeyStore final : public KeyStore {
protected:
    const sys::Aead* cipher(bool make) override;

private:
    std::mutex mu_;
    std::unique_ptr<sys::Aead> aead_;
};

}  // namespace plat::native
