/*
 * Checks CounterModeCryptoTransform against the published AES-128 vectors and against keystream
 * blocks the tests compute with the bare block cipher. The tests vary how the data is cut, where
 * the counter starts and whether Seek is used, and expect the same keystream whichever way a byte
 * is reached. A transform keeps its place between calls, so a run that must start over builds a
 * new one from key and counter. One test goes on to EncryptedCTRStream, whose appends must resume
 * that keystream in the middle of a stored body.
 */
#include "meta/storage/counter_mode_crypto_transform.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "meta/storage/encrypted_ctr_stream.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/stream.hpp"
#include "platform/sys/crypto.hpp"
#include "support/hex_bytes.hpp"

namespace zarn::tubeway2 {
namespace {

// Comparing hex text instead of byte vectors lets a failure print in the same notation as the
// constants below.
std::string ToHex(plat::ByteSpan bytes) { return plat::sys::hex_lower(bytes); }

// NIST SP 800-38A, F.5.1 (CTR-AES128.Encrypt).
const plat::Bytes kKey = zarn::testing::BytesFromHex("2b7e151628aed2a6abf7158809cf4f3c");
// The last byte is ff, so the second block already needs a carry: the four blocks of kPlain use
// counters ending in feff, ff00, ff01 and ff02.
const plat::Bytes kCounter = zarn::testing::BytesFromHex("f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710";
const std::string kCipher =
    "874d6191b620e3261bef6864990db6ce"
    "9806f66b7970fdff8617187bb9fffdff"
    "5ae4df3edbd5d35e5b4f09020db03eab"
    "1e031dda2fbe03d1792170a0f3009cee";

TEST(CounterModeCryptoTransform, MatchesTheNistCounterModeVectors) {
    CounterModeCryptoTransform first(kKey, kCounter);
    // Zeros XOR to the bare keystream, so this is AES of kCounter itself. It also equals the first
    // block of kPlain XOR kCipher: 6b ^ 87 = ec.
    EXPECT_EQ(ToHex(first.TransformFinalBlock(plat::Bytes(16, 0))), "ec8cdf7398607cb0f2d21675ea9ea1e4");

    // Whole, and in pieces that cross the block edges at every offset: one keystream either way.
    const std::vector<std::vector<std::size_t>> splits = {
        {64}, {1, 15, 17, 31}, {7, 7, 7, 7, 7, 7, 7, 7, 8}, {16, 0, 48}};
    const plat::Bytes plain = zarn::testing::BytesFromHex(kPlain);
    // Each split has to add up to 64, or the tail of out stays unwritten. In {1, 15, 17, 31} the
    // pieces end at 1, 16, 33 and 64, so one stops on a block edge and the next a byte into the
    // third block. The 0 in {16, 0, 48} must use no keystream.
    for (const auto& split : splits) {
        CounterModeCryptoTransform transform(kKey, kCounter);
        plat::Bytes out(plain.size());
        std::size_t at = 0;
        for (std::size_t n : split) {
            EXPECT_EQ(transform.TransformBlock(plat::ByteSpan(plain).subspan(at, n), std::span(out).subspan(at, n)), n);
            at += n;
        }
        EXPECT_EQ(ToHex(out), kCipher) << "pieces of " << split.size();
    }

    // Decrypting is the same operation, in place.
    CounterModeCryptoTransform back(kKey, kCounter);
    plat::Bytes data = zarn::testing::BytesFromHex(kCipher);
    // Input and output are one buffer, so the transform must be done with an input byte before it
    // writes the output byte in its place.
    back.TransformBlock(data, data);
    EXPECT_EQ(ToHex(data), kPlain);
}

// The expected keystream is AES of each listed counter, computed apart from the transform, so a
// wrong carry shows up at the exact block where it happens.
TEST(CounterModeCryptoTransform, CounterCarriesAsOneBigEndianNumber) {
    struct Case {
        const char* label;
        std::string start;
        std::vector<std::string> blocks;  // the counters of the first keystream blocks
        // What Counter() reports after those blocks: the counter of the first block not used yet,
        // one above the last entry of blocks.
        std::string next;
    };
    const Case cases[] = {
        {"last byte carries",
         "000102030405060708090a0b0c0d0efe",
         {"000102030405060708090a0b0c0d0efe", "000102030405060708090a0b0c0d0eff", "000102030405060708090a0b0c0d0f00"},
         "000102030405060708090a0b0c0d0f01"},
        {"run of FF carries further",
         "00000000000000000000000000ffffff",
         {"00000000000000000000000000ffffff", "00000000000000000000000001000000"},
         "00000000000000000000000001000001"},
        {"carry into the top half",
         "7fffffffffffffffffffffffffffffff",
         {"7fffffffffffffffffffffffffffffff", "80000000000000000000000000000000"},
         "80000000000000000000000000000001"},
        {"all FF wraps to zero",
         "ffffffffffffffffffffffffffffffff",
         {"ffffffffffffffffffffffffffffffff", "00000000000000000000000000000000", "00000000000000000000000000000001"},
         "00000000000000000000000000000002"},
    };
    // The key span has a fixed extent of 16, so kKey must hold 16 bytes.
    const plat::sys::Aes128Ecb aes(std::span<const std::uint8_t, 16>(kKey.data(), 16));
    for (const Case& c : cases) {
        CounterModeCryptoTransform transform(kKey, zarn::testing::BytesFromHex(c.start));
        // One call covers the listed blocks, so the carry happens inside a single run and not
        // between two calls.
        const plat::Bytes keystream = transform.TransformFinalBlock(plat::Bytes(16 * c.blocks.size(), 0));
        for (std::size_t j = 0; j < c.blocks.size(); ++j) {
            const plat::Bytes counter = zarn::testing::BytesFromHex(c.blocks[j]);
            std::array<std::uint8_t, 16> expected{};
            aes.encrypt_block(std::span<const std::uint8_t, 16>(counter.data(), 16), expected);
            EXPECT_EQ(ToHex(plat::ByteSpan(keystream).subspan(16 * j, 16)), ToHex(expected))
                << c.label << ", block " << j;
        }
        EXPECT_EQ(ToHex(transform.Counter()), c.next) << c.label;
    }
}

TEST(CounterModeCryptoTransform, SeekSkipsExactlyThatManyKeystreamBytes) {
    struct Case {
        std::size_t before;  // bytes transformed before the seek
        std::uint64_t distance;
    };
    // {5, 11} and {15, 1} land on a block edge, {5, 12} one byte past it. {3, 16 * 300 + 5} goes
    // to byte 4808, which is 300 whole blocks and 8 bytes.
    const Case cases[] = {{0, 0},  {0, 1},  {0, 15}, {0, 16},           {0, 17},
                          {5, 11}, {5, 12}, {15, 1}, {3, 16 * 300 + 5}, {16, 48}};
    // The counter is near the top so that long seeks carry too.
    const plat::Bytes counter = zarn::testing::BytesFromHex("00000000000000000000000000fffff0");
    // From fffff0 it takes sixteen blocks to reach 01000000, so among these cases it is the
    // 4805-byte seek that carries out of the low three bytes.
    for (const Case& c : cases) {
        CounterModeCryptoTransform reference(kKey, counter);
        // One unbroken run serves as the reference. It goes 40 bytes past the target, more than
        // two blocks, so the counters that follow the seek are compared as well as the offset
        // inside the first block.
        const plat::Bytes whole = reference.TransformFinalBlock(plat::Bytes(c.before + c.distance + 40, 0));

        CounterModeCryptoTransform seeking(kKey, counter);
        // The output is dropped; the call is there to leave the transform part way through a
        // block, from which Seek counts its distance.
        seeking.TransformFinalBlock(plat::Bytes(c.before, 0));
        seeking.Seek(c.distance);
        const plat::Bytes after = seeking.TransformFinalBlock(plat::Bytes(40, 0));
        EXPECT_EQ(ToHex(after), ToHex(plat::ByteSpan(whole).subspan(c.before + c.distance)))
            << "before " << c.before << ", distance " << c.distance;
    }
}

TEST(CounterModeCryptoTransform, RefusesMissingOrMisSizedArguments) {
    const plat::Bytes sixteen(16, 1);
    struct Case {
        const char* label;
        plat::Bytes key;
        plat::Bytes counter;
        std::string outcome;
    };
    // An empty key or counter is reported as null and not as a wrong size, and with both empty the
    // key is named. The messages are compared in full, so a change of wording fails here too.
    const Case cases[] = {
        {"no key", {}, sixteen, "plat::ArgumentNullException: Value cannot be null. (Parameter 'key')"},
        {"neither (key first)", {}, {}, "plat::ArgumentNullException: Value cannot be null. (Parameter 'key')"},
        {"no counter", sixteen, {}, "plat::ArgumentNullException: Value cannot be null. (Parameter 'counter')"},
        {"12-byte counter", sixteen, plat::Bytes(12, 0),
         "plat::ArgumentException: Counter size must be same as block size (actual: 12, expected: 16)"},
        {"32-byte key", plat::Bytes(32, 0), sixteen, "plat::ArgumentException: Key size must be 16 bytes (actual: 32)"},
    };
    for (const Case& c : cases) {
        // Stays "ok" when the constructor accepts the arguments, which then differs from the
        // expected text and fails the row.
        std::string outcome = "ok";
        try {
            CounterModeCryptoTransform transform(c.key, c.counter);
        } catch (const plat::Exception& e) {
            outcome = std::string(e.type_name()) + ": " + e.what();
        }
        EXPECT_EQ(outcome, c.outcome) << c.label;
    }

    CounterModeCryptoTransform transform(kKey, kCounter);
    // Empty input is valid and gives empty output. It uses no keystream either, since the last
    // check of this test still gets the first block.
    EXPECT_TRUE(transform.TransformFinalBlock({}).empty());
    plat::Bytes small(3);
    // Four bytes of input against three of room: the size has to be checked before the first byte
    // is transformed, or the next check would start further on.
    EXPECT_THROW(transform.TransformBlock(plat::Bytes(4, 0), small), plat::ArgumentException);
    // The refused call used no keystream.
    EXPECT_EQ(ToHex(transform.TransformFinalBlock(plat::Bytes(16, 0))), "ec8cdf7398607cb0f2d21675ea9ea1e4");
}

// The stored bytes of every split of the data: the SP 800-38A F.5.1 vectors (CTR-AES128).
TEST(CounterModeVectors, WholeAndInPiecesOfEverySize) {
    const plat::Bytes plain = zarn::testing::BytesFromHex(kPlain);
    for (const std::size_t piece : {64, 1, 5, 16, 17, 33}) {
        CounterModeCryptoTransform transform(kKey, kCounter);
        plat::Bytes out(plain.size());
        for (std::size_t at = 0; at < plain.size(); at += piece) {
            // The last piece is cut to what is left: with 33 the pieces are 33 and 31.
            const std::size_t n = std::min(piece, plain.size() - at);
            transform.TransformBlock(plat::ByteSpan(plain).subspan(at, n), std::span(out).subspan(at, n));
        }
        EXPECT_EQ(ToHex(out), kCipher) << "pieces of " << piece;
        // Four used blocks put the counter at feff + 4 = ff03, however many calls it took to use
        // them.
        EXPECT_EQ(ToHex(transform.Counter()), "f0f1f2f3f4f5f6f7f8f9fafbfcfdff03") << "pieces of " << piece;
    }
}

TEST(CounterModeVectors, AResumeAtAnOddOffsetContinuesTheKeystream) {
    const plat::Bytes plain = zarn::testing::BytesFromHex(kPlain);
    const plat::Bytes cipher = zarn::testing::BytesFromHex(kCipher);
    for (const std::size_t offset : {1, 7, 17, 33, 63}) {
        CounterModeCryptoTransform seeking(kKey, kCounter);
        // Offset 33 is two blocks and one byte, so the seek must both advance the counter and drop
        // the first byte of the third keystream block.
        seeking.Seek(offset);
        const plat::Bytes rest = seeking.TransformFinalBlock(plat::ByteSpan(plain).subspan(offset));
        EXPECT_EQ(ToHex(rest), ToHex(plat::ByteSpan(cipher).subspan(offset))) << "seek to " << offset;

        // A stored file whose body ends at that offset, appended to: header (counter, key), body.
        plat::Bytes stored = kCounter;
        stored.insert(stored.end(), kKey.begin(), kKey.end());
        stored.insert(stored.end(), cipher.begin(), cipher.begin() + static_cast<std::ptrdiff_t>(offset));
        auto inner = std::make_unique<plat::MemoryStream>(stored);
        // Taken before the move; it stays good because the MemoryStream itself stays where it is,
        // owned by appending until the round ends.
        plat::MemoryStream* file = inner.get();
        auto appending = EncryptedCTRStream::WriteStream(std::move(inner));
        appending->write(plat::ByteSpan(plain).subspan(offset));
        // The bytes before offset were copied from cipher, so a match of the whole body shows that
        // they were left alone and that the append went on at the right keystream byte. The stream
        // is still open here, so the write must already have reached the inner stream.
        EXPECT_EQ(ToHex(plat::ByteSpan(file->bytes()).subspan(EncryptedCTRStream::kHeaderSize)), kCipher)
            << "appended at " << offset;
    }
}

// Long runs, whose counter carries out of its low 32 bits and further up on the way, give the
// keystream block by block: AES of each counter value, the counter one big-endian number.
TEST(CounterModeVectors, LongRunsCarryTheCounterAsOneNumber) {
    // The last six bytes are 0bfffffffff0, so after sixteen blocks they become 0c0000000000: the
    // carry leaves the low 32 bits and runs through one more ff into the 0b.
    const plat::Bytes start = zarn::testing::BytesFromHex("0102030405060708090a0bfffffffff0");
    const plat::sys::Aes128Ecb aes(std::span<const std::uint8_t, 16>(kKey.data(), 16));
    constexpr std::size_t kBlocks = 4096;
    // 65543 bytes: 4096 whole blocks and 7 bytes of one more, so the run also ends inside a block.
    plat::Bytes expected(kBlocks * 16 + 7);
    std::array<std::uint8_t, 16> counter{};
    std::copy(start.begin(), start.end(), counter.begin());
    for (std::size_t j = 0; j * 16 < expected.size(); ++j) {
        std::array<std::uint8_t, 16> block{};
        aes.encrypt_block(counter, block);
        std::copy_n(block.begin(), std::min<std::size_t>(16, expected.size() - j * 16), expected.begin() + 16 * j);
        // The loop condition does the work: it adds one to the last byte and moves left while a
        // byte has wrapped to zero. Testing i first stops it at the top byte.
        for (std::size_t i = 16; i-- > 0 && ++counter[i] == 0;) {
        }
    }
    // The long carry falls at byte 256. With 0, 3 and 16 it is met in the second call, with 64009
    // (4000 blocks and 9 bytes) in the first.
    for (const std::size_t first : {0, 3, 16, 4000 * 16 + 9}) {
        CounterModeCryptoTransform transform(kKey, start);
        plat::Bytes keystream = transform.TransformFinalBlock(plat::Bytes(first, 0));
        const plat::Bytes rest = transform.TransformFinalBlock(plat::Bytes(expected.size() - first, 0));
        keystream.insert(keystream.end(), rest.begin(), rest.end());
        EXPECT_TRUE(keystream == expected) << "first piece " << first;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
