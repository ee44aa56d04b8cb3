/*
 * Drives EncryptedCTRStream over in-memory streams and checks the stored form: 16 bytes of
 * counter, 16 bytes of key, then the body XORed with the keystream these two give. Stored bytes
 * are read back through ReadStream and also through a CounterModeCryptoTransform built from the
 * header, so the format is checked apart from the reader. WriteStream begins a new header on an
 * empty inner stream and, on one that has content, takes up the header there and appends. The
 * static Encrypt gives the same form in one call from what is left of an input stream.
 */
#include "meta/storage/encrypted_ctr_stream.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "meta/storage/counter_mode_crypto_transform.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

plat::Bytes Text(const std::string& s) { return plat::Bytes(s.begin(), s.end()); }

// Writes the plaintext through a new stream; returns the inner bytes (header and body).
plat::Bytes Encrypt(const plat::Bytes& plain) {
    auto inner = std::make_unique<plat::MemoryStream>();
    // Bound before the move. The stream takes over the MemoryStream without relocating it, so view
    // can still read the bytes; they are copied out before close().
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
    // An assertion that stops the test, because the subspans below need at least the 32 header
    // bytes.
    ASSERT_EQ(stored.size(), plain.size() + 32);

    // The format on disk: counter block, key, then the body under exactly that keystream.
    const plat::ByteSpan counter = plat::ByteSpan(stored).first(16);
    const plat::ByteSpan key = plat::ByteSpan(stored).subspan(16, 16);
    // The constructor takes the key first, although the counter comes first in the stored bytes;
    // swapping the two 16-byte spans would compile and pass the size checks.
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
    // The 32 header bytes are left out of position and length, so a new stream is at 0 and five
    // written bytes put it at 5.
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
    // A second close must do nothing. Reading afterwards throws and does not return 0, which a
    // caller would take for the end of the data.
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
        // The appender finds the end of the body by itself: for 37 the inner stream holds 69
        // bytes, less 32 of header. Writing then resumes 5 bytes into the third keystream block.
        EXPECT_EQ(appender->position(), static_cast<std::int64_t>(firstLength));
        appender->write(second);
        const plat::Bytes both = view.bytes();
        appender->close();

        // Compares the first stored.size() bytes, header included: an append that wrote a new
        // header would make the old body unreadable.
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
    // Even an empty write stores the 32 header bytes, which is what sets an empty value apart from
    // a file cut short.
    EXPECT_TRUE(Decrypt(Encrypt({})).empty());
    EXPECT_EQ(Encrypt({}).size(), 32u);
}

// Hands its bytes out a few at a time, as a pipe or a socket would; it tells its length only when
// it says it can seek.
class TrickleStream final : public plat::Stream {
public:
    TrickleStream(plat::Bytes bytes, bool seekable) : _bytes(std::move(bytes)), _seekable(seekable) {}
    bool can_read() const override { return true; }
    bool can_write() const override { return false; }
    bool can_seek() const override { return _seekable; }
    std::size_t read(std::span<std::uint8_t> buffer) override {
        // Gives 0 at the end, as the reading loop expects. The cap is 255 * 16 + 13, so the first
        // full read ends inside a cipher block and the next one starts there.
        const std::size_t n = std::min({buffer.size(), _bytes.size() - _at, std::size_t{4093}});
        std::copy_n(_bytes.begin() + static_cast<std::ptrdiff_t>(_at), n, buffer.begin());
        _at += n;
        return n;
    }
    std::int64_t position() const override { return static_cast<std::int64_t>(_at); }
    std::int64_t length() const override { return static_cast<std::int64_t>(_bytes.size()); }

private:
    plat::Bytes _bytes;
    bool _seekable;
    std::size_t _at = 0;
};

TEST(EncryptedCTRStream, EncryptGivesTheStoredFormOfTheRestOfAnyStream) {
    struct Input {
        const char* label;
        std::function<std::unique_ptr<plat::Stream>(const plat::Bytes&)> make;
        std::size_t skipped;  // bytes before the input's position
    };
    const Input inputs[] = {
        {"memory", [](const plat::Bytes& b) { return std::make_unique<plat::MemoryStream>(b); }, 0},
        {"memory, read in part",
         [](const plat::Bytes& b) {
             auto stream = std::make_unique<plat::MemoryStream>(b);
             stream->seek(3, plat::SeekOrigin::Begin);
             return stream;
         },
         3},
        {"seekable stream", [](const plat::Bytes& b) { return std::make_unique<TrickleStream>(b, true); }, 0},
        {"stream of unknown length", [](const plat::Bytes& b) { return std::make_unique<TrickleStream>(b, false); }, 0},
    };
    for (const Input& input : inputs) {
        // 3 is the least size allowed, since one input skips three bytes; there nothing is left
        // and the result is the header alone. The largest, 163845, takes at least 41 reads of a
        // TrickleStream.
        for (const std::size_t size : {3u, 4u, 17u, 81920u * 2 + 5}) {
            plat::Bytes plain(size);
            // i * 7 alone would repeat every 256 bytes; adding i / 251 shifts the pattern, so a
            // chunk that is dropped, doubled or misplaced shows.
            for (std::size_t i = 0; i < size; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
            const auto stream = input.make(plain);
            const plat::Bytes stored = EncryptedCTRStream::Encrypt(*stream);
            const plat::Bytes rest(plain.begin() + static_cast<std::ptrdiff_t>(input.skipped), plain.end());
            const std::string label = std::string(input.label) + ", " + std::to_string(size) + " bytes";

            ASSERT_EQ(stored.size(), 32 + rest.size()) << label;
            CounterModeCryptoTransform transform(plat::ByteSpan(stored).subspan(16, 16),
                                                 plat::ByteSpan(stored).first(16));
            EXPECT_TRUE(transform.TransformFinalBlock(plat::ByteSpan(stored).subspan(32)) == rest) << label;
            EXPECT_EQ(stream->read_to_end().size(), 0u) << label << ": the input is left at its end";
        }
    }

    plat::async::CancellationSource canceled;
    canceled.cancel();
    plat::MemoryStream empty;
    // The token counts even when there is nothing to read: an empty input throws too, and does not
    // come back as a bare header.
    EXPECT_THROW(EncryptedCTRStream::Encrypt(empty, canceled.token()), plat::OperationCanceledException);
    TrickleStream some(plat::Bytes(10, 1), false);
    EXPECT_THROW(EncryptedCTRStream::Encrypt(some, canceled.token()), plat::OperationCanceledException);
}

}  // namespace
}  // namespace zarn::tubeway2
