/*
 * Passes reads and writes on to the inner stream and hashes the same bytes on the way, until the
 * first request for the hash fixes the digest.
 */
#include "backend/citadel/sha1_hasher.hpp"

#include "platform/base/errors.hpp"

namespace zarn::citadel {

void SHA1Hasher::Feed(plat::ByteSpan data) {
    if (!_digest) _sha1.update(data);
}

std::size_t SHA1Hasher::read(std::span<std::uint8_t> buffer) {
    throw_if_closed();
    const std::size_t count = _inner.read(buffer);
    // Hashes only the bytes really read, not the whole buffer.
    Feed(plat::ByteSpan(buffer.data(), count));
    return count;
}

void SHA1Hasher::write(plat::ByteSpan data) {
    throw_if_closed();
    _inner.write(data);
    // Fed last, so bytes whose write throws stay out of the digest.
    Feed(data);
}

plat::sys::Sha1Digest SHA1Hasher::GetHash(plat::ByteSpan finalBytes) {
    if (_digest) {
        if (!finalBytes.empty()) throw plat::InvalidOperationException("The SHA-1 of this stream is already finished.");
        return *_digest;
    }
    _sha1.update(finalBytes);
    _digest = _sha1.final();
    return *_digest;
}

std::string SHA1Hasher::GetStringHash() { return plat::sys::hex_lower(GetHash()); }

const std::string& SHA1Hasher::Hash() {
    if (!_hash) _hash = GetStringHash();
    return *_hash;
}

}  // namespace zarn::citadel
