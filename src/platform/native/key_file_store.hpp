#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>

#include "platform/native/key_store.hpp"

namespace plat::native {

// The Linux stand-in of the device's key store: a 32-byte key from the CSPRNG in the file
// kKeyFileName (0600) of a folder of its own (0700), made on first encryption only, so a run that
// stores nothing makes none. As safe as the user's own files, but a copied data folder does not
// open without this folder.
//
// The file is written under a temporary name and linked into place; a link fails where the name
// exists, so processes that make the key at the same time all end up with the one that got there
// first. A key file of the wrong size is moved aside (plat::sys::set_aside_corrupt_file) with an
// error on the console, never overwritten. Once read, the key stays with the store.
class KeyFileStore final : public KeyStore {
public:
    static constexpr std::string_view kKeyFileName = "application.key";

    explicit KeyFileStore(std::filesystem::path folder);
    ~KeyFileStore() override;

    const std::filesystem::path& folder() const noexcept { return folder_; }
    std::filesystem::path key_file() const { return folder_ / kKeyFileName; }

protected:
    // IOException when the folder or the file cannot be made or read.
    const sys::Aead* cipher(bool make) override;

private:
    // False when there is no usable key file (any of the wrong size moved aside first).
    bool read_key(std::span<std::uint8_t, sys::Aead::kKeySize> key);
    // False when another key file got there first.
    bool publish_key(sys::Aead::Key key);

    std::filesystem::path folder_;
    std::mutex mu_;
    std::unique_ptr<sys::Aead> aead_;
};

}  // namespace plat::native
