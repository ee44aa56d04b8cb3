#pragma once

#include <optional>
#include <string>

#include "platform/base/stream.hpp"
#include "platform/sys/crypto.hpp"

namespace zarn::citadel {

// A stream over another (which it does not own) that feeds every byte read or written through
// it into a SHA-1, in the order they pass: seeking does not rewind the digest. The digest is
// finished once, by the first GetHash or Hash; bytes that pass later are not part of it.
class SHA1Hasher final : public plat::Stream {
public:
    explicit SHA1Hasher(plat::Stream& inner) : _inner(inner) {}

    bool can_read() const override { return _inner.can_read(); }
    bool can_write() const override { return _inner.can_write(); }
    bool can_seek() const override { return _inner.can_seek(); }

    std::size_t read(std::span<std::uint8_t> buffer) override;
    void write(plat::ByteSpan data) override;
    std::int64_t seek(std::int64_t offset, plat::SeekOrigin origin) override { return _inner.seek(offset, origin); }
    std::int64_t position() const override { return _inner.position(); }
    void set_position(std::int64_t position) override { _inner.set_position(position); }
    std::int64_t length() const override { return _inner.length(); }
    void flush() override { _inner.flush(); }

    // Feeds the final bytes and finishes the digest; InvalidOperationException for final bytes
    // once it is finished.
    plat::sys::Sha1Digest GetHash(plat::ByteSpan finalBytes);
    plat::sys::Sha1Digest GetHash() { return GetHash({}); }
    // The SHA-1 text form: 40 lower-case hexadecimal digits.
    std::string GetStringHash();
    const std::string& Hash();

private:
    void Feed(plat::ByteSpan data);

    plat::Stream& _inner;
    plat::sys::Sha1 _sha1;
    std::optional<plat::sys::Sha1Digest> _digest;
    std::optional<std::string> _hash;
};

}  // namespace zarn::citadel
