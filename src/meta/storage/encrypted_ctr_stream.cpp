/*
 * Streams data through AES-CTR over another stream that starts with a 32-byte header, the counter
 * and then the key, followed by the body. The two factories run the matching setup before anyone
 * sees the object, so the transform exists by the first read or write. From then on each body byte
 * must meet the keystream byte of the same offset, which is why access is sequential and one
 * direction only. Encrypt and ContinueBody produce the same layout in memory without a stream
 * object.
 */
#include "meta/storage/encrypted_ctr_stream.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "meta/storage/stream_copy.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/crypto.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::size_t kScratchSize = 16 * 1024;
// Room Encrypt makes beyond what a seekable input says it holds, so that the read that finds the
// end moves nothing.
constexpr std::size_t kEndProbe = 4096;

}  // namespace

EncryptedCTRStream::EncryptedCTRStream(std::unique_ptr<plat::Stream> inner, Direction direction)
    : _stream(std::move(inner)), _direction(direction) {
    if (!_stream) throw plat::ArgumentNullException("stream");
}

// Setup can throw after the object exists; the unique_ptr then runs the destructor, which calls
// close() on the half-prepared stream.
std::unique_ptr<EncryptedCTRStream> EncryptedCTRStream::WriteStream(std::unique_ptr<plat::Stream> inner) {
    std::unique_ptr<EncryptedCTRStream> stream(new EncryptedCTRStream(std::move(inner), Direction::Write));
    stream->SetupWrite();
    return stream;
}

std::unique_ptr<EncryptedCTRStream> EncryptedCTRStream::ReadStream(std::unique_ptr<plat::Stream> inner) {
    std::unique_ptr<EncryptedCTRStream> stream(new EncryptedCTRStream(std::move(inner), Direction::Read));
    stream->SetupRead();
    return stream;
}

// The close has to happen here: once the base destructor runs, a virtual call no longer reaches
// this class's on_close.
EncryptedCTRStream::~EncryptedCTRStream() {
    try {
        close();
    } catch (...) {
        // A destructor cannot report it; close() explicitly to see it.
    }
}

// One read may return fewer bytes than asked, so this repeats until the span is full or a read
// returns 0. The caller compares the count to notice an early end.
std::size_t EncryptedCTRStream::ReadFully(std::span<std::uint8_t> into) {
    std::size_t got = 0;
    while (got < into.size()) {
        const std::size_t n = _stream->read(into.subspan(got));
        if (n == 0) break;
        got += n;
    }
    return got;
}

void EncryptedCTRStream::SetupWrite() {
    // Long enough to hold a header already, so its counter and key are taken over and writing goes
    // on at the end. They are read from where the inner stream stands, so it has to be readable
    // and at its start.
    if (_stream->length() >= static_cast<std::int64_t>(kHeaderSize)) {
        if (ReadFully(_counter) != _counter.size() || ReadFully(_key) != _key.size())
            throw plat::IOException("The stream ended inside the header of an encrypted file.");
        _stream->seek(0, plat::SeekOrigin::End);
    } else {
        const plat::Bytes fresh = plat::sys::random_bytes(_counter.size() + _key.size());
        std::copy_n(fresh.begin(), _counter.size(), _counter.begin());
        std::copy_n(fresh.begin() + static_cast<std::ptrdiff_t>(_counter.size()), _key.size(), _key.begin());
        _stream->write(_counter);
        _stream->write(_key);
    }
    _transform.emplace(_key, _counter);
    // Lines the keystream up with the body already stored. An existing file of 132 bytes has its
    // position at 100 here, so 100 keystream bytes are skipped; a new file gives 0.
    _transform->Seek(static_cast<std::uint64_t>(position()));
}

// Encrypts what lies between the input's current position and its end, under a counter and key
// drawn afresh for each call. An input with nothing left gives the header alone.
plat::Bytes EncryptedCTRStream::Encrypt(plat::Stream& input, const plat::async::CancellationToken& token) {
    // The header: the counter, then the key.
    plat::Bytes stored = plat::sys::random_bytes(kHeaderSize);
    CounterModeCryptoTransform transform(plat::ByteSpan(stored).subspan(16, 16), plat::ByteSpan(stored).first(16));
    // Chunk by chunk, so that each is still in the cache as it is encrypted.
    if (auto* memory = dynamic_cast<plat::MemoryStream*>(&input)) {
        // Straight from the stream's bytes into the result, without a copy on the way.
        const plat::ByteSpan all = memory->bytes();
        // The clamp covers a position beyond the end, which would otherwise make subspan
        // undefined; the rest is then empty.
        const plat::ByteSpan rest = all.subspan(std::min(static_cast<std::size_t>(memory->position()), all.size()));
        stored.reserve(kHeaderSize + rest.size());
        std::size_t done = 0;
        // The body runs once even for an empty rest, so cancellation is looked at in that case
        // too.
        do {
            token.throw_if_cancellation_requested();
            const plat::ByteSpan chunk = rest.subspan(done, std::min(rest.size() - done, kStreamCopyChunk));
            const std::size_t at = stored.size();
            // Stays within the reserved room, so growing the result never moves what is already
            // encrypted.
            stored.resize(at + chunk.size());
            transform.TransformBlock(chunk, std::span(stored).subspan(at));
            done += chunk.size();
        } while (done < rest.size());
        // Leaves the input at its end, as reading it would have. With nothing to read it is left
        // alone, so a position past the end is not pulled back.
        if (!rest.empty()) memory->seek(0, plat::SeekOrigin::End);
        return stored;
    }
    if (input.can_seek()) {
        const std::int64_t left = std::max<std::int64_t>(input.length() - input.position(), 0);
        // Only a hint for the allocation: the loop below goes by what the reads return, so a
        // length that proves wrong costs a reallocation at most.
        stored.reserve(kHeaderSize + static_cast<std::size_t>(left) + kEndProbe);
    }
    for (;;) {
        token.throw_if_cancellation_requested();
        // Read into the result and encrypted there, within the room made for it while there is
        // some, so that the result is not moved.
        const std::size_t at = stored.size();
        const std::size_t room = stored.capacity() - at;
        // With room left, the read is capped to it; with none, the vector grows by a full chunk.
        // The resize after the read cuts off what was not filled, so at the end of the input only
        // real data remains.
        stored.resize(at + (room == 0 ? kStreamCopyChunk : std::min(room, kStreamCopyChunk)));
        const std::size_t n = input.read(std::span(stored).subspan(at));
        stored.resize(at + n);
        if (n == 0) return stored;
        const std::span<std::uint8_t> body = std::span(stored).subspan(at);
        transform.TransformBlock(body, body);
    }
}

// Encrypts data that is to be appended to a body of bodyLength bytes, a length that leaves out the
// header. The result holds the new bytes only, and the caller has to put them directly behind the
// old body.
plat::Bytes EncryptedCTRStream::ContinueBody(plat::ByteSpan header, std::uint64_t bodyLength, plat::ByteSpan data) {
    if (header.size() != kHeaderSize)
        throw plat::ArgumentException("The header of an encrypted file is " + std::to_string(kHeaderSize) +
                                          " bytes (given: " + std::to_string(header.size()) + ").",
                                      "header");
    // The header: the counter, then the key.
    CounterModeCryptoTransform transform(header.subspan(16, 16), header.first(16));
    transform.Seek(bodyLength);
    return transform.TransformFinalBlock(data);
}

void EncryptedCTRStream::SetupRead() {
    const std::size_t got = ReadFully(_counter) + ReadFully(_key);
    if (got != kHeaderSize)
        throw plat::IOException("The stream ends inside the 32-byte header of an encrypted file (" +
                                std::to_string(got) + " bytes).");
    // A full header has been consumed, so the inner stream stands at body byte 0 and the new
    // transform starts at keystream byte 0 to match.
    _transform.emplace(_key, _counter);
}

plat::Stream& EncryptedCTRStream::Inner() const {
    throw_if_closed();
    // Gone after a close that failed half-way.
    if (!_stream) throw plat::InvalidOperationException("Cannot access a closed stream.");
    return *_stream;
}

// Answers false once the inner stream is gone, where Inner() would throw.
bool EncryptedCTRStream::can_read() const { return _stream && _direction == Direction::Read && _stream->can_read(); }

bool EncryptedCTRStream::can_write() const { return _stream && _direction == Direction::Write && _stream->can_write(); }

std::size_t EncryptedCTRStream::read(std::span<std::uint8_t> buffer) {
    plat::Stream& inner = Inner();
    if (_direction != Direction::Read) throw plat::NotSupportedException("Stream does not support reading.");
    const std::size_t n = inner.read(buffer);
    // Decrypts in place and advances by the n bytes that arrived, not by the size asked for, so
    // short reads keep keystream and body in step.
    _transform->TransformBlock(buffer.first(n), buffer.first(n));
    return n;
}

void EncryptedCTRStream::write(plat::ByteSpan data) {
    plat::Stream& inner = Inner();
    if (_direction != Direction::Write) throw plat::NotSupportedException("Stream does not support writing.");
    // The caller's bytes are read-only, so they are encrypted into this buffer piece by piece:
    // 40000 bytes go out as 16384, 16384 and 7232. Empty data makes it empty and skips the loop.
    _scratch.resize(std::min(data.size(), kScratchSize));
    while (!data.empty()) {
        const std::size_t n = std::min(data.size(), _scratch.size());
        _transform->TransformBlock(data.first(n), _scratch);
        inner.write(plat::ByteSpan(_scratch.data(), n));
        data = data.subspan(n);
    }
}

// Refused in every direction, since the transform cannot step back; a closed stream is reported as
// closed first.
std::int64_t EncryptedCTRStream::seek(std::int64_t, plat::SeekOrigin) {
    throw_if_closed();
    throw plat::NotSupportedException("An encrypted stream cannot seek.");
}

void EncryptedCTRStream::set_position(std::int64_t) {
    throw_if_closed();
    throw plat::NotSupportedException("An encrypted stream cannot seek.");
}

// Counts body bytes only, so the first byte after the header is position 0.
std::int64_t EncryptedCTRStream::position() const {
    return Inner().position() - static_cast<std::int64_t>(kHeaderSize);
}

std::int64_t EncryptedCTRStream::length() const { return Inner().length() - static_cast<std::int64_t>(kHeaderSize); }

void EncryptedCTRStream::flush() { Inner().flush(); }

// Writes nothing of its own, as counter mode needs no padding or closing block.
void EncryptedCTRStream::on_close() {
    _transform.reset();
    _scratch = {};
    // Moved out before closing, so _stream is null even if the inner close throws, and a second
    // pass through here does nothing.
    if (auto inner = std::move(_stream)) inner->close();
}

}  // namespace zarn::tubeway2
