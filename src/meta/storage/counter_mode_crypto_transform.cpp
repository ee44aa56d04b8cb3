/*
 * Produces an AES-128-CTR keystream with OpenSSL and XORs it over data split in any way.
 * TransformBlock spends what is left of the buffered keystream block, sends whole blocks directly
 * through the cipher, and buffers a new block for the tail. The counter is kept twice, in _counter
 * and inside the OpenSSL context; encrypting moves both, while Seek moves only _counter and must
 * then restart the cipher from it.
 */
#include "meta/storage/counter_mode_crypto_transform.hpp"

#include <algorithm>
#include <string>

#include <openssl/evp.h>

#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::size_t kKeySize = 16;
// The most one cipher call takes (its length is an int), a whole number of blocks.
constexpr std::size_t kLongestRun = std::size_t{1} << 30;

// Emptiness is tested for both arguments before either size, so an empty counter is reported ahead
// of a key of the wrong length. The fixed-size span returned lets the compiler know the key's
// length.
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

[[noreturn]] void ThrowCipherFailure(const char* step) {
    throw plat::InvalidOperationException(std::string("AES-128-CTR failed to ") + step + ".");
}

}  // namespace

void CounterModeCryptoTransform::CipherFree::operator()(evp_cipher_ctx_st* cipher) const noexcept {
    EVP_CIPHER_CTX_free(cipher);
}

CounterModeCryptoTransform::CounterModeCryptoTransform(plat::ByteSpan key, plat::ByteSpan counter)
    : _cipher(EVP_CIPHER_CTX_new()) {
    const auto checkedKey = CheckedKey(key, counter);
    if (!_cipher) ThrowCipherFailure("set up");
    std::copy(counter.begin(), counter.end(), _counter.begin());
    // Set up for encryption whichever way the data goes, since counter mode undoes itself with the
    // same XOR.
    if (EVP_EncryptInit_ex(_cipher.get(), EVP_aes_128_ctr(), nullptr, checkedKey.data(), _counter.data()) != 1)
        ThrowCipherFailure("set up");
}

void CounterModeCryptoTransform::RestartCipherAtCounter() {
    // The key schedule stays; only the counter is set.
    if (EVP_EncryptInit_ex(_cipher.get(), nullptr, nullptr, nullptr, _counter.data()) != 1)
        ThrowCipherFailure("set the counter");
}

// Adds from the last byte towards the first, as the counter is big-endian, and stops once nothing
// is left to add. With a counter ending in 00 FF, adding 1 makes the sum 0x100: 00 is stored, the
// carry turns the next byte into 01. A carry out of the first byte is dropped, which gives the
// wrap to zero.
void CounterModeCryptoTransform::AddToCounter(std::uint64_t blocks) {
    unsigned carry = 0;
    for (std::size_t i = kBlockSize; i-- > 0 && (blocks != 0 || carry != 0);) {
        const unsigned sum = _counter[i] + static_cast<unsigned>(blocks & 0xFF) + carry;
        _counter[i] = static_cast<std::uint8_t>(sum);
        carry = sum >> 8;
        blocks >>= 8;
    }
}

void CounterModeCryptoTransform::TransformWholeBlocks(plat::ByteSpan input, std::span<std::uint8_t> output) {
    for (std::size_t done = 0; done < input.size();) {
        // Because the limit is a multiple of 16, every run ends on a block boundary. The cipher
        // therefore holds no partly used block between calls, and the division below is exact.
        const std::size_t n = std::min(input.size() - done, kLongestRun);
        int written = 0;
        if (EVP_EncryptUpdate(_cipher.get(), output.data() + done, &written, input.data() + done,
                              static_cast<int>(n)) != 1 ||
            static_cast<std::size_t>(written) != n)
            ThrowCipherFailure("encrypt");
        // Mirrors the step the cipher has just taken itself; without it Counter() and a later Seek
        // would work from an old value.
        AddToCounter(n / kBlockSize);
        done += n;
    }
}

void CounterModeCryptoTransform::EncryptCounterThenIncrement() {
    // The keystream block is what the cipher makes of zeros.
    _counterModeBlock.fill(0);
    // Input and output are the same buffer, which the cipher allows when they overlap exactly.
    TransformWholeBlocks(_counterModeBlock, _counterModeBlock);
    _used = 0;
}

std::size_t CounterModeCryptoTransform::TransformBlock(plat::ByteSpan input, std::span<std::uint8_t> output) {
    // Checked before any keystream is spent, so a refused call leaves the position where it was.
    if (output.size() < input.size()) throw plat::ArgumentException("The output is smaller than the input.", "output");
    const std::size_t count = input.size();
    std::size_t done = 0;
    // The rest of the block in use, then whole blocks, then the start of the next one.
    while (done < count && _used < kBlockSize) {
        output[done] = input[done] ^ _counterModeBlock[_used++];
        ++done;
    }
    // With _used at 10 and 40 bytes of input, the loop above takes 6, this step takes 32, and the
    // last 2 come from a fresh block, leaving _used at 2.
    if (const std::size_t whole = (count - done) / kBlockSize * kBlockSize; whole != 0) {
        TransformWholeBlocks(input.subspan(done, whole), output.subspan(done, whole));
        done += whole;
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
    // Advances the keystream just like TransformBlock and resets nothing, so further calls carry
    // on after it.
    plat::Bytes out(input.size());
    TransformBlock(input, out);
    return out;
}

void CounterModeCryptoTransform::Seek(std::uint64_t distance) {
    // Bytes still unspent in the buffered block. A skip that fits in them needs no cipher work,
    // and one that ends exactly at the block's end just leaves _used at 16.
    const std::size_t left = kBlockSize - _used;
    if (distance <= left) {
        _used += static_cast<std::size_t>(distance);
        return;
    }
    // From _used = 10, a skip of 40 first drops 6, then counts 2 whole blocks and leaves a rest of
    // 2 to mark as spent in a new block.
    distance -= left;
    _used = kBlockSize;
    // Whole blocks are skipped by counting, without encrypting them.
    AddToCounter(distance / kBlockSize);
    // Must come before the next block is made, or the cipher would go on from the position before
    // the skip.
    RestartCipherAtCounter();
    if (const auto rest = static_cast<std::size_t>(distance % kBlockSize); rest != 0) {
        EncryptCounterThenIncrement();
        _used = rest;
    }
}

}  // namespace zarn::tubeway2
