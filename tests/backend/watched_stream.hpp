/*
 * Serves the bytes of a string as a readable stream that refuses writing, and sets a shared flag
 * when it is closed.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/stream.hpp"

namespace zarn::citadel::testing {

// A stream over bytes in memory that tells, after it is gone, whether it was closed.
class WatchedStream final : public plat::Stream {
public:
    // Copies the text, so the view may end right after the call. The flag must point to a bool,
    // since closing writes through it without a check.
    WatchedStream(std::string_view text, std::shared_ptr<bool> closed)
        : _bytes(plat::Bytes(text.begin(), text.end()), false), _closed(std::move(closed)) {}

    bool can_read() const override { return _bytes.can_read(); }
    bool can_write() const override { return false; }
    bool can_seek() const override { return _bytes.can_seek(); }
    std::size_t read(std::span<std::uint8_t> buffer) override { return _bytes.read(buffer); }
    std::int64_t seek(std::int64_t offset, plat::SeekOrigin origin) override { return _bytes.seek(offset, origin); }
    std::int64_t position() const override { return _bytes.position(); }
    std::int64_t length() const override { return _bytes.length(); }

protected:
    void on_close() override {
        *_closed = true;
        _bytes.close();
    }

private:
    plat::MemoryStream _bytes;
    // Shared with the test, which can still read it once the stream is destroyed.
    std::shared_ptr<bool> _closed;
};

}  // namespace zarn::citadel::testing
