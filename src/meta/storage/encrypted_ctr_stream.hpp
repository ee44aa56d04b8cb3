#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "meta/storage/counter_mode_crypto_transform.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/stream.hpp"

namespace zarn::tubeway2 {

// The encrypted form of stored files: a 32-byte header (the initial counter block, then the
// AES-128 key, both random per file) followed by the body, the plaintext XOR the counter-mode
// keystream, with no padding and no tag. The key travels with the file, so this obscures the
// contents rather than protecting them; nothing here may log a header.
//
// A stream is made for one direction over one inner stream, which it owns and closes. Position
// and Length count body bytes; it cannot seek.
class EncryptedCTRStream final : public plat::Stream {
public:
    static constexpr std::size_t kHeaderSize = 32;

    // Over an inner stream (seekable, at its start) that is empty, a new random header is written;
    // over one that already holds a header, written bytes are appended to its body and continue
    // its keystream.
    static std::unique_ptr<EncryptedCTRStream> WriteStream(std::unique_ptr<plat::Stream> inner);
    // Reads the header from the inner stream's position; IOException when it ends inside it.
    static std::unique_ptr<EncryptedCTRStream> ReadStream(std::unique_ptr<plat::Stream> inner);
    // The whole stored form of the input (from its position to its end) under a new random
    // header: what a WriteStream over an empty stream would hold after the same writes, made
    // without copies on the way (a MemoryStream's bytes are encrypted straight into the result,
    // any other stream is read into the result and encrypted there). The input is left at its
    // end. A cancellation is noticed between chunks of kStreamCopyChunk bytes
    // (OperationCanceledException).
    static plat::Bytes Encrypt(plat::Stream& input, const plat::async::CancellationToken& token = {});
    // What a WriteStream over a stored file with this header and a body of `bodyLength` bytes
    // would add to it for `data`: the keystream continues from the body's end. ArgumentException
    // when the header is not kHeaderSize bytes.
    static plat::Bytes ContinueBody(plat::ByteSpan header, std::uint64_t bodyLength, plat::ByteSpan data);

    ~EncryptedCTRStream() override;

    bool can_read() const override;
    bool can_write() const override;
    bool can_seek() const override { return false; }

    std::size_t read(std::span<std::uint8_t> buffer) override;
    // Reaches the inner stream at once: nothing is held back.
    void write(plat::ByteSpan data) override;
    // NotSupportedException.
    std::int64_t seek(std::int64_t offset, plat::SeekOrigin origin) override;
    void set_position(std::int64_t position) override;
    std::int64_t position() const override;
    std::int64_t length() const override;
    void flush() override;

protected:
    void on_close() override;

private:
    enum class Direction { Read, Write };

    EncryptedCTRStream(std::unique_ptr<plat::Stream> inner, Direction direction);
    void SetupWrite();
    void SetupRead();
    // The bytes read; fewer only at the end of the inner stream.
    std::size_t ReadFully(std::span<std::uint8_t> into);
    plat::Stream& Inner() const;

    std::array<std::uint8_t, 16> _counter{};
    std::array<std::uint8_t, 16> _key{};
    std::unique_ptr<plat::Stream> _stream;
    std::optional<CounterModeCryptoTransform> _transform;
    Direction _direction;
    plat::Bytes _scratch;
};

}  // namespace zarn::tubeway2
