/*
 * Checks the hash, Base64, AES, AEAD and random-byte functions against published answers and
 * against properties that hold for fresh input. Inputs and expected results are written as text:
 * messages go in through as_bytes, keys and blocks are parsed from hex, and results come back
 * through hex_lower so that a failure prints readable digits. The stateful objects get extra
 * steps, since a Sha1 must be usable again after final and an Aes128Ecb must give the same block
 * twice and survive a move. The Aead tests first pin the sealed layout, ciphertext followed by
 * tag, and then rely on it to pick which bytes to damage.
 */
#include "platform/sys/crypto.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "platform/base/bytes.hpp"
#include "support/hex_bytes.hpp"

namespace {

using plat::as_bytes;
using plat::sys::hex_lower;

// Reads two hex digits per byte from the first 32 characters: for i = 1 it parses characters 2 and
// 3, so "0001..." gives out[1] = 1. Anything after character 32 is ignored, and shorter text makes
// substr or stoi throw, which fails the test.
std::array<std::uint8_t, 16> block_from_hex(std::string_view hex) {
    std::array<std::uint8_t, 16> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i * 2, 2)), nullptr, 16));
    return out;
}

TEST(Crypto, Sha1KnownAnswers) {
    struct Case {
        std::string_view input;
        std::string_view digest;
    };
    // The third message is 56 bytes long. SHA-1 padding adds at least one byte plus an eight-byte
    // length, so it no longer fits one 64-byte block and the padding spills into a second.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex_lower(plat::sys::sha1(as_bytes(c.input))), c.digest) << "input \"" << c.input << "\"";
    }
}

TEST(Crypto, Sha1StreamsUnevenChunksAndRestartsAfterFinal) {
    const std::string million(1'000'000, 'a');
    plat::sys::Sha1 hash;
    std::size_t pos = 0;
    // Piece sizes run 1, 4, 13, 40, 121, 364, 72 and so on. The modulus and the + 1 keep them
    // between 1 and 1021, so the loop always advances, and the pieces end at shifting offsets
    // within the 64-byte hash blocks.
    for (std::size_t chunk = 1; pos < million.size(); chunk = chunk * 3 % 1021 + 1) {
        // Cuts the last piece to what is left, so that pos ends exactly at the end of the text.
        std::size_t n = std::min(chunk, million.size() - pos);
        hash.update(as_bytes(std::string_view(million).substr(pos, n)));
        pos += n;
    }
    EXPECT_EQ(hex_lower(hash.final()), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");

    // No new object is made here: final has to put the state back to its start, or the million
    // bytes above would leak into this digest. The expected value is the one for "abc" in the
    // one-shot test.
    hash.update(as_bytes("abc"));
    EXPECT_EQ(hex_lower(hash.final()), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(Crypto, Md5AndBase64KnownAnswers) {
    struct Case {
        std::string_view input;
        std::string_view md5;
        std::string_view base64;
    };
    // RFC 1321 and RFC 4648 inputs.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e", ""},
        {"f", "8fa14cdd754f91cc6554c9e71929cce7", "Zg=="},
        {"fo", "eed807024939b808083f0031a56e9872", "Zm8="},
        {"foo", "acbd18db4cc2f85cedef654fccc4a4d8", "Zm9v"},
        {"foob", "d0871a2b53c62de5e046fede42f3f7ab", "Zm9vYg=="},
        {"fooba", "73cf88a0b4a18c88a3996fa3d5b69a46", "Zm9vYmE="},
        {"foobar", "3858f62230ac3c915f300c664312c63f", "Zm9vYmFy"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72", "YWJj"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0", "bWVzc2FnZSBkaWdlc3Q="},
    };
    // The inputs of 0 to 6 bytes cover each remainder modulo 3, and so Base64 with no padding, one
    // = and two.
    for (const auto& c : cases) {
        EXPECT_EQ(hex_lower(plat::sys::md5(as_bytes(c.input))), c.md5) << "input \"" << c.input << "\"";
        EXPECT_EQ(plat::sys::base64(as_bytes(c.input)), c.base64) << "input \"" << c.input << "\"";
    }
    // What the analytics log sends for a body: the digest's bytes in Base64.
    EXPECT_EQ(plat::sys::base64(plat::sys::md5(as_bytes(""))), "1B2M2Y8AsgTpgAmY7PhCfg==");
    // The 24 bits split into the six-bit groups 62, 63, 62, 63, which are the digits + / + /. The
    // text inputs in the table never produce these two digits, so a URL-style alphabet would pass
    // there and fail here.
    const std::uint8_t high[] = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(plat::sys::base64(high), "+/+/") << "the last two digits are + and /";
}

TEST(Crypto, Aes128BlockKnownAnswers) {
    struct Case {
        const char* name;
        std::string_view key, plain, cipher;
    };
    const Case cases[] = {
        {"FIPS-197", "000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
         "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"SP 800-38A ECB", "2b7e151628aed2a6abf7158809cf4f3c", "6bc1bee22e409f96e93d7e117393172a",
         "3ad77bb40d7a3660a89ecaf32466ef97"},
    };
    for (const auto& c : cases) {
        const auto key = block_from_hex(c.key);
        const auto plain = block_from_hex(c.plain);
        plat::sys::Aes128Ecb aes(key);
        std::array<std::uint8_t, 16> out{};
        aes.encrypt_block(plain, out);
        EXPECT_EQ(hex_lower(out), c.cipher) << c.name;

        // A second block through the same context must not depend on the first.
        aes.encrypt_block(plain, out);
        EXPECT_EQ(hex_lower(out), c.cipher) << c.name << " (again)";

        // The expanded key must travel with the move; only the new object is used from here on.
        plat::sys::Aes128Ecb moved(std::move(aes));
        auto in_place = plain;
        // Input and output are the same array, so encrypt_block may not write a result byte before
        // it has finished with the input it overlaps. The copy keeps plain unchanged.
        moved.encrypt_block(in_place, in_place);
        EXPECT_EQ(hex_lower(in_place), c.cipher) << c.name << " (moved, in place)";
    }
}

TEST(Crypto, RandomBytesHaveRequestedLengthAndDiffer) {
    const auto a = plat::sys::random_bytes(32);
    const auto b = plat::sys::random_bytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(b.size(), 32u);
    // Two independent draws of 32 bytes match with a chance of 1 in 2^256, so equality here means
    // a generator that repeats itself.
    EXPECT_NE(a, b);
    EXPECT_TRUE(plat::sys::random_bytes(0).empty());
}

// Known answers for AES-256-GCM: McGrew and Viega's published test cases 13, 14 and 16.
TEST(Aead, SealsKnownAnswersAndOpensThem) {
    struct Case {
        std::string_view key, nonce, plain, associated, sealed;
    };
    // 64 hex digits make the 32-byte key. The cases hold views into this string, so it has to
    // outlive them.
    const std::string zeros32(64, '0');
    const Case cases[] = {
        {zeros32, "000000000000000000000000", "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
        {zeros32, "000000000000000000000000", "00000000000000000000000000000000", "",
         "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919"},
        {"feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308", "cafebabefacedbaddecaf888",
         "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de6"
         "57ba637b39",
         "feedfacedeadbeeffeedfacedeadbeefabaddad2",
         "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a"
         "0abcc9f66276fc6ece0f4e1768cddf8853bb2d551b"},
    };
    for (const Case& c : cases) {
        const plat::Bytes key = zarn::testing::BytesFromHex(c.key), nonce = zarn::testing::BytesFromHex(c.nonce);
        const plat::sys::Aead aead(plat::sys::Aead::Key(key.data(), key.size()));
        const plat::sys::Aead::Nonce n(nonce.data(), nonce.size());
        const plat::Bytes sealed =
            aead.seal(n, zarn::testing::BytesFromHex(c.plain), zarn::testing::BytesFromHex(c.associated));
        // The tag follows the ciphertext: an empty plaintext gives just 16 bytes, and a 16-byte
        // one gives 32.
        EXPECT_EQ(hex_lower(sealed), c.sealed);
        EXPECT_EQ(hex_lower(aead.open(n, sealed, zarn::testing::BytesFromHex(c.associated))), c.plain);
    }
}

TEST(Aead, AnyChangedByteFailsToOpen) {
    const plat::Bytes key = plat::sys::random_bytes(plat::sys::Aead::kKeySize);
    const plat::sys::Aead aead(plat::sys::Aead::Key(key.data(), key.size()));
    const plat::Bytes nonce = plat::sys::random_bytes(plat::sys::Aead::kNonceSize);
    const plat::Bytes associated = zarn::testing::BytesFromHex("0102030405");
    const plat::Bytes sealed = aead.seal(plat::sys::Aead::Nonce(nonce.data(), nonce.size()),
                                         as_bytes("a refresh token worth keeping"), associated);
    // The text is 29 bytes, so ciphertext fills indexes 0 to 28 and the tag 29 to 44. The table
    // below depends on these numbers; change the text and its offsets must change too.
    ASSERT_EQ(sealed.size(), 29 + plat::sys::Aead::kTagSize);
    // Ciphertext and Tag both index into sealed. The enumerator Nonce hides no type here because
    // the code spells out Aead::Nonce in full.
    enum Part { Nonce, Ciphertext, Tag, Associated };
    struct Case {
        const char* name;
        Part part;
        std::size_t at;
    };
    const Case cases[] = {
        {"nonce first", Nonce, 0},      {"nonce last", Nonce, 11}, {"ciphertext first", Ciphertext, 0},
        {"ciphertext", Ciphertext, 17}, {"tag first", Tag, 29},    {"tag last", Tag, 44},
        {"associated", Associated, 2},
    };
    for (const Case& c : cases) {
        // Fresh copies in each round, so exactly one byte differs from what was sealed. Flipping
        // the top bit always changes the byte, whatever the random key and nonce produced.
        plat::Bytes n = nonce, s = sealed, a = associated;
        (c.part == Nonce ? n : c.part == Associated ? a : s).at(c.at) ^= 0x80;
        EXPECT_THROW((void)aead.open(plat::sys::Aead::Nonce(n.data(), n.size()), s, a),
                     plat::sys::CryptographicException)
            << c.name;
    }
    plat::Bytes shorter = sealed;
    shorter.pop_back();
    EXPECT_THROW((void)aead.open(plat::sys::Aead::Nonce(nonce.data(), nonce.size()), shorter, associated),
                 plat::sys::CryptographicException);
    // 15 bytes cannot hold even the tag, so there is no ciphertext length to compute. The same
    // exception type is expected as for a wrong tag.
    EXPECT_THROW((void)aead.open(plat::sys::Aead::Nonce(nonce.data(), nonce.size()), plat::Bytes(15), associated),
                 plat::sys::CryptographicException);
}

}  // namespace
