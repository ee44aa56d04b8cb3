#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/base/bytes.hpp"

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

}  // namespace plat::sys
