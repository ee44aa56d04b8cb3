/*
 * Pumps one stream into another through a single heap buffer until a read returns 0; an exception
 * midway leaves the earlier chunks written.
 */
#include "meta/storage/stream_copy.hpp"

#include <cstdint>
#include <memory>
#include <span>

namespace zarn::tubeway2 {

void CopyStream(plat::Stream& from, plat::Stream& to, const plat::async::CancellationToken& token) {
    // Left uninitialised: every byte used was just read.
    const auto chunk = std::make_unique_for_overwrite<std::uint8_t[]>(kStreamCopyChunk);
    for (;;) {
        token.throw_if_cancellation_requested();
        const std::size_t n = from.read(std::span<std::uint8_t>(chunk.get(), kStreamCopyChunk));
        if (n == 0) return;
        // A read may fill less than the chunk, so only its n bytes go on.
        to.write(plat::ByteSpan(chunk.get(), n));
    }
}

}  // namespace zarn::tubeway2
