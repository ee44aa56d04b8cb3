#include "meta/storage/counter_mode_crypto_transform.hpp"

#include <algorithm>
#include <string>

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::size_t kKeySize = 16;

std::span<const std::uint8_t, kKeySize> CheckedKey(plat::ByteSpan key, plat::ByteSpan counter) {
    if (key.empty()) throw plat::ArgumentNullException("key");
    if (counter.empty()) throw plat::ArgumentNullException("counter");
    if (key.size() != kKeySize)
        throw plat::ArgumentException(plat::format("Key size must be {0} bytes (actual: {1})", kKeySize, key.size()));
    if (counter.size() != CounterModeCryptoTransform::kBlockSize)
        throw plat::ArgumentException(
            plat::format("Counter size must be same as block size (actual: {0}, expected: {1})", counter.size(),
                         CounterModeCryptoTransform::kBlockSize));
    return key.first<kKeySize>();
}

}  // namespace

CounterModeCryptoTransform::CounterModeCryptoTransform(plat::ByteSpan key, plat::ByteSpan counter)
    : _counterEncryptor(CheckedKey(key, counter)) {
    std::copy(counter.begin(), counter.end(), _counter.begin());
}

void CounterModeCryptoTransform::IncrementCounter() {
    for (std::size_t i = kBlockSize; i-- > 0;)
        if (++_counter[i] != 0) return;
}

void CounterModeCryptoTransform::AddToCounter(std::uint64_t blocks) {
    unsigned carry = 0;
    for (std::size_t i = kBlockSize; i-- > 0 && (blocks != 0 || carry != 0);) {
        const unsigned sum = _counter[i] + static_cast<unsigned>(blocks & 0xFF) + carry;
        _counter[i] = static_cast<std::uint8_t>(sum);
        carry = sum >> 8;
        blocks >>= 8;
    }
}

void CounterModeCryptoTransform::EncryptCounterThenIncrement() {
    _counterEncryptor.encrypt_block(_counter, _counterModeBlock);
    IncrementCounter();
    _used = 0;
}

std::size_t CounterModeCryptoTransform::TransformBlock(plat::ByteSpan input, std::span<std::uint8_t> output) {
    if (output.size() < input.size()) throw plat::ArgumentException("The output is smaller than the input.", "output");
    const std::size_t count = input.size();
    std::size_t done = 0;
    // The rest of the block in use, then whole blocks, then the start of the next one.
    while (done < count && _used < kBlockSize) {
        output[done] = input[done] ^ _counterModeBlock[_used++];
        ++done;
    }
    std::array<std::uint8_t, kBlockSize> mask;
    while (count - done >= kBlockSize) {
        _counterEncryptor.encrypt_block(_counter, mask);
        IncrementCounter();
        // Locals only, so the compiler need not assume the output overlaps the keystream.
        std::array<std::uint8_t, kBlockSize> in;
        std::copy_n(input.begin() + static_cast<std::ptrdiff_t>(done), kBlockSize, in.begin());
        for (std::size_t k = 0; k < kBlockSize; ++k) in[k] ^= mask[k];
        std::copy_n(in.begin(), kBlockSize, output.begin() + static_cast<std::ptrdiff_t>(done));
        done += kBlockSize;
    }
    if (done < count) {
        EncryptCounterThenIncrement();
        while (done < count) {
            output[done] = input[done] ^ _counterModeBlock[_used++];
            ++done;
        }
    }
    return count;
}

plat::Bytes CounterModeCryptoTransform::TransformFinalBlock(plat::ByteSpan input) {
    plat::Bytes out(input.size());
    TransformBlock(input, out);
    return out;
}

void CounterModeCryptoTransform::Seek(std::uint64_t distance) {
    const std::size_t left = kBlockSize - _used;
    if (distance <= left) {
        _used += static_cast<std::size_t>(distance);
        return;
    }
    distance -= left;
    _used = kBlockSize;
    // Whole blocks are skipped by counting, without encrypting them.
    AddToCounter(distance / kBlockSize);
    if (const auto rest = static_cast<std::size_t>(distance % kBlockSize); rest != 0) {
        EncryptCounterThenIncrement();
        _used = rest;
    }
}

}  // namespace zarn::tubeway2
