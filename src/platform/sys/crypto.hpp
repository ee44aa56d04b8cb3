#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/bytes.hpp"
#include "platform/base/errors.hpp"

// OpenSSL types stay opaque here so callers don't pull in its headers.
struct evp_md_ctx_st;
struct evp_cipher_ctx_st;

namespace plat::sys {

using Sha1Digest = std::array<std::uint8_t, 20>;

Sha1Digest sha1(ByteSpan data);

// Streaming SHA-1. final() hands back the digest and starts over, so the object can be reused.
class Sha1 {
public:
    Sha1();
    ~Sha1();
    Sha1(Sha1&& other) noexcept;
    Sha1& operator=(Sha1&& other) noexcept;
    Sha1(const Sha1&) = delete;
    Sha1& operator=(const Sha1&) = delete;

    void update(ByteSpan data);
    Sha1Digest final();

private:
    evp_md_ctx_st* ctx_ = nullptr;
};

using Md5Digest = std::array<std::uint8_t, 16>;

// For checksums only (what a collector compares), never for security.
Md5Digest md5(ByteSpan data);

std::string hex_lower(ByteSpan data);
// Standard Base64 (RFC 4648, "+" and "/", "=" padding, no line breaks).
std::string base64(ByteSpan data);

// Raw AES-128 block encryption, for callers that build their own mode on top. One context is
// set up per key; encrypt_block allocates nothing. Not for concurrent use from several threads.
class Aes128Ecb {
public:
    explicit Aes128Ecb(std::span<const std::uint8_t, 16> key);
    ~Aes128Ecb();
    Aes128Ecb(Aes128Ecb&& other) noexcept;
    Aes128Ecb& operator=(Aes128Ecb&& other) noexcept;
    Aes128Ecb(const Aes128Ecb&) = delete;
    Aes128Ecb& operator=(const Aes128Ecb&) = delete;

    // `in` and `out` may be the same block.
    void encrypt_block(std::span<const std::uint8_t, 16> in, std::span<std::uint8_t, 16> out) const;

private:
    evp_cipher_ctx_st* ctx_ = nullptr;
};

// From the operating system's CSPRNG (through OpenSSL).
Bytes random_bytes(std::size_t n);

// Overwrites memory that held a secret, in a way the compiler cannot leave out.
void secure_wipe(std::span<std::uint8_t> data) noexcept;

// Data that does not decrypt or authenticate under the key it was given.
class CryptographicException : public Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "plat::sys::CryptographicException"; }
};

// Authenticated encryption with AES-256-GCM. A nonce must never be used twice under one key:
// callers take a fresh random one per message. The key is wiped when the object goes. The
// operations keep no state between calls, so one object may serve several threads.
class Aead {
public:
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kNonceSize = 12;
    static constexpr std::size_t kTagSize = 16;
    using Key = std::span<const std::uint8_t, kKeySize>;
    using Nonce = std::span<const std::uint8_t, kNonceSize>;

    explicit Aead(Key key);
    ~Aead();
    Aead(const Aead&) = delete;
    Aead& operator=(const Aead&) = delete;

    // The ciphertext followed by the tag, which covers it and the associated data.
    Bytes seal(Nonce nonce, ByteSpan plaintext, ByteSpan associated) const;
    // The plaintext of seal's output. CryptographicException when the ciphertext, the tag, the
    // nonce or the associated data is not the one sealed, or the input is shorter than a tag.
    Bytes open(Nonce nonce, ByteSpan sealed, ByteSpan associated) const;

private:
    std::array<std::uint8_t, kKeySize> key_{};
};

}  // namespace plat::sys
