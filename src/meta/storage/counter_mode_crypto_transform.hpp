#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include <memory>

#include "platform/base/bytes.hpp"

// OpenSSL's context stays opaque here so that includers need not see its headers.
struct evp_cipher_ctx_st;

namespace zarn::tubeway2 {

// AES-128 in counter mode: keystream block j is AES(key, counter + j), the counter read as one
// 128-bit big-endian number that wraps from all ones to zero. Encrypting and decrypting are the
// same XOR; the keystream position only moves forward. One thread at a time.
//
// Whole blocks go through OpenSSL's AES-128-CTR in one call; a block that a call starts or ends
// inside is kept here and used up byte by byte, so any split of the data gives the same bytes.
class CounterModeCryptoTransform {
public:
    static constexpr std::size_t kBlockSize = 16;

    // ArgumentNullException naming "key" or "counter" when one is empty (checked in that order);
    // ArgumentException when the key is not 16 bytes, or "Counter size must be same as block size
    // (actual: {0}, expected: {1})" when the counter is not.
    CounterModeCryptoTransform(plat::ByteSpan key, plat::ByteSpan counter);

    static constexpr std::size_t InputBlockSize() { return 1; }
    static constexpr std::size_t OutputBlockSize() { return 1; }
    static constexpr bool CanTransformMultipleBlocks() { return true; }

    // XORs the input with the next input.size() keystream bytes into output (which may be the
    // input itself). Returns the count; ArgumentException when the output is too small.
    std::size_t TransformBlock(plat::ByteSpan input, std::span<std::uint8_t> output);
    // The same into a new array.
    plat::Bytes TransformFinalBlock(plat::ByteSpan input);

    // Skips that many keystream bytes.
    void Seek(std::uint64_t distance);

    // The counter block the next keystream block will be made from.
    const std::array<std::uint8_t, kBlockSize>& Counter() const { return _counter; }

private:
    struct CipherFree {
        void operator()(evp_cipher_ctx_st* cipher) const noexcept;
    };

    // The next keystream block into _counterModeBlock, nothing of it used yet.
    void EncryptCounterThenIncrement();
    // Whole blocks (a multiple of kBlockSize bytes) XORed with the keystream that follows.
    void TransformWholeBlocks(plat::ByteSpan input, std::span<std::uint8_t> output);
    // Points the cipher's own counter at _counter again, after the two were moved apart.
    void RestartCipherAtCounter();
    void AddToCounter(std::uint64_t blocks);

    // The same counter the cipher holds inside: every keystream block made moves both.
    std::array<std::uint8_t, kBlockSize> _counter{};
    std::unique_ptr<evp_cipher_ctx_st, CipherFree> _cipher;
    // The keystream block being used up; the bytes before _used are spent.
    std::array<std::uint8_t, kBlockSize> _counterModeBlock{};
    std::size_t _used = kBlockSize;
};

}  // namespace zarn::tubeway2
