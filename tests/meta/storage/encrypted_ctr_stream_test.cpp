#include "meta/storage/encrypted_ctr_stream.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "meta/storage/counter_mode_crypto_transform.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

plat::Bytes Text(const std::string& s) { return plat::Bytes(s.begin(), s.end()); }

// Writes the plaintext through a new stream; returns the inner bytes (header and body).
plat::Bytes Encrypt(const plat::Bytes& plain) {
    auto inner = std::make_unique<plat::MemoryStream>();
    plat::MemoryStream& view = *inner;
    auto stream = EncryptedCTRStream::WriteStream(std::move(inner));
    stream->write(plain);
    plat::Bytes stored = view.bytes();
    stream->close();
    return stored;
}

plat::Bytes Decrypt(const plat::Bytes& stored) {
    auto stream = EncryptedCTRStream::ReadStream(std::make_unique<plat::MemoryStream>(stored));
    return stream->read_to_end();
}

TEST(EncryptedCTRStream, StoresHeaderThenCounterModeBody) {
    const plat::Bytes plain = Text("The player's wallet: 1200 coins, 3 keys. Plenty of text to cross a few blocks.");
    const plat::Bytes stored = Encrypt(plain);
    ASSERT_EQ(stored.size(), plain.size() + 32);

    // The format on disk: counter block, key, then the body under exactly that keystream.
    const plat::ByteSpan counter = plat::ByteSpan(stored).first(16);
    const plat::ByteSpan key = plat::ByteSpan(stored).subspan(16, 16);
    CounterModeCryptoTransform transform(key, counter);
    EXPECT_EQ(transform.TransformFinalBlock(plat::ByteSpan(stored).subspan(32)), plain);
    EXPECT_NE(plat::Bytes(stored.begin() + 32, stored.end()), plain);

    EXPECT_EQ(Decrypt(stored), plain);
    EXPECT_NE(Encrypt(plain), stored) << "every stream gets its own header";
}

TEST(EncryptedCTRStream, PositionAndLengthCountBodyBytesAndSeekingIsRefused) {
    auto writer = EncryptedCTRStream::WriteStream(std::make_unique<plat::MemoryStream>());
    EXPECT_TRUE(writer->can_write());
    EXPECT_FALSE(writer->can_read());
    EXPECT_FALSE(writer->can_seek());
    EXPECT_EQ(writer->position(), 0);
    writer->write(Text("12345"));
    EXPECT_EQ(writer->position(), 5);
    EXPECT_EQ(writer->length(), 5);
    EXPECT_THROW(writer->seek(0, plat::SeekOrigin::Begin), plat::NotSupportedException);
    EXPECT_THROW(writer->set_position(0), plat::NotSupportedException);
    EXPECT_THROW(writer->read_to_end(), plat::NotSupportedException);

    auto reader = EncryptedCTRStream::ReadStream(std::make_unique<plat::MemoryStream>(Encrypt(Text("12345"))));
    EXPECT_TRUE(reader->can_read());
    EXPECT_FALSE(reader->can_write());
    EXPECT_EQ(reader->length(), 5);
    std::uint8_t two[2];
    EXPECT_EQ(reader->read(two), 2u);
    EXPECT_EQ(reader->position(), 2);
    EXPECT_THROW(reader->set_position(0), plat::NotSupportedException);

    reader->close();
    reader->close();
    EXPECT_FALSE(reader->can_read());
    EXPECT_THROW(reader->read(two), plat::InvalidOperationException);
}

TEST(EncryptedCTRStream, AppendingContinuesTheKeystream) {
    // Lengths that leave the first write inside a block, on a block edge and past one.
    for (const std::size_t firstLength : {0u, 1u, 15u, 16u, 37u}) {
        const plat::Bytes first(firstLength, 'a');
        const plat::Bytes second = Text("appended later, across a block edge");
        const plat::Bytes stored = Encrypt(first);

        auto inner = std::make_unique<plat::MemoryStream>(stored);
        plat::MemoryStream& view = *inner;
        auto appender = EncryptedCTRStream::WriteStream(std::move(inner));
        EXPECT_EQ(appender->position(), static_cast<std::int64_t>(firstLength));
        appender->write(second);
        const plat::Bytes both = view.bytes();
        appender->close();

        EXPECT_TRUE(std::equal(stored.begin(), stored.end(), both.begin()))
            << "the first part is kept, " << firstLength;
        plat::Bytes expected = first;
        expected.insert(expected.end(), second.begin(), second.end());
        EXPECT_EQ(Decrypt(both), expected) << "first part of " << firstLength;
    }
}

TEST(EncryptedCTRStream, HeaderCutShortIsAnErrorAndAHeaderAloneIsEmpty) {
    for (const std::size_t size : {0u, 1u, 16u, 31u}) {
        EXPECT_THROW(EncryptedCTRStream::ReadStream(std::make_unique<plat::MemoryStream>(plat::Bytes(size, 7))),
                     plat::IOException)
            << size << " bytes";
    }
    EXPECT_TRUE(Decrypt(Encrypt({})).empty());
    EXPECT_EQ(Encrypt({}).size(), 32u);
}

}  // namespace
}  // namespace zarn::tubeway2
