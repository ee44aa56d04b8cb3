/*
 * Provides the refusing defaults of the stream base class and an in-memory stream over a growable
 * byte buffer. Each default checks for closure first, so a closed stream reports that rather than
 * a missing capability. Reads and writes in memory share one position, which may lie beyond the
 * end of the data.
 */
#include "platform/base/stream.hpp"

#include <algorithm>
#include <cstring>

#include "platform/base/errors.hpp"

namespace plat {

std::size_t Stream::read(std::span<std::uint8_t>) {
    throw_if_closed();
    throw NotSupportedException("Stream does not support reading.");
}

void Stream::write(ByteSpan) {
    throw_if_closed();
    throw NotSupportedException("Stream does not support writing.");
}

std::int64_t Stream::seek(std::int64_t, SeekOrigin) {
    throw_if_closed();
    throw NotSupportedException("Stream does not support seeking.");
}

std::int64_t Stream::position() const {
    throw_if_closed();
    throw NotSupportedException("Stream does not support seeking.");
}

std::int64_t Stream::length() const {
    throw_if_closed();
    throw NotSupportedException("Stream does not support seeking.");
}

void Stream::close() {
    if (closed_) return;
    on_close();
    // Set after on_close, so the hook still sees an open stream; if it throws, the stream stays
    // open and close can be tried again.
    closed_ = true;
}

void Stream::throw_if_closed() const {
    if (closed_) throw InvalidOperationException("Cannot access a closed stream.");
}

Bytes Stream::read_to_end() {
    Bytes out;
    std::uint8_t chunk[8192];
    for (;;) {
        // Starts at the current position, not the beginning. A short read does not end the loop,
        // only a read of 0.
        const std::size_t n = read(chunk);
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    return out;
}

MemoryStream::MemoryStream(Bytes initial, bool writable) : data_(std::move(initial)), writable_(writable) {}

std::size_t MemoryStream::read(std::span<std::uint8_t> buffer) {
    throw_if_closed();
    // The inner min keeps the unsigned subtraction from wrapping after a seek past the end: size
    // 10 and position 15 give 10 - 10 = 0.
    const std::size_t n = std::min(buffer.size(), data_.size() - std::min(pos_, data_.size()));
    if (n > 0) std::memcpy(buffer.data(), data_.data() + pos_, n);
    pos_ += n;
    return n;
}

void MemoryStream::write(ByteSpan data) {
    throw_if_closed();
    if (!writable_) throw NotSupportedException("Stream does not support writing.");
    // A write beyond the end fills the gap with zeros: size 4, position 6 and 2 bytes give size 8,
    // with bytes 4 and 5 zero.
    if (pos_ + data.size() > data_.size()) data_.resize(pos_ + data.size());
    if (!data.empty()) std::memcpy(data_.data() + pos_, data.data(), data.size());
    pos_ += data.size();
}

std::int64_t MemoryStream::seek(std::int64_t offset, SeekOrigin origin) {
    throw_if_closed();
    std::int64_t base = 0;
    switch (origin) {
        case SeekOrigin::Begin: base = 0; break;
        case SeekOrigin::Current: base = static_cast<std::int64_t>(pos_); break;
        case SeekOrigin::End: base = static_cast<std::int64_t>(data_.size()); break;
    }
    const std::int64_t target = base + offset;
    // Only negative targets are refused, leaving the position as it was; one past the end is
    // allowed.
    if (target < 0) throw IOException("An attempt was made to move the position before the beginning of the stream.");
    pos_ = static_cast<std::size_t>(target);
    return target;
}

std::int64_t MemoryStream::position() const {
    throw_if_closed();
    return static_cast<std::int64_t>(pos_);
}

std::int64_t MemoryStream::length() const {
    throw_if_closed();
    return static_cast<std::int64_t>(data_.size());
}

}  // namespace plat
