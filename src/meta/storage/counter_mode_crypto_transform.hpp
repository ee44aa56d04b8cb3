#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/bytes.hpp"
#include "platform/sys/crypto.hpp"

namespace zarn::tubeway2 {

// AES-128 in counter mode: keystream block j is AES(key, counter + j), the counter read as one
// 128-bit big-endian number that wraps from all ones to zero. Encrypting and decrypting are the
// same XOR; the keystream position only moves forward. One thread at a time.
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
    void EncryptCounterThenIncrement();
    void IncrementCounter();
    void AddToCounter(std::uint64_t blocks);

    std::array<std::uint8_t, kBlockSize> _counter{};
    plat::sys::Aes128Ecb _counterEncryptor;
    // The keystream block being used up; the bytes before _used are spent.
    std::array<std::uint8_t, kBlockSize> _counterModeBlock{};
    std::size_t _used = kBlockSize;
};

}  // namespace zarn::tubeway2
