#include "backend/citadel/validated.hpp"

#include <cstdint>
#include <vector>

#include "platform/sys/crypto.hpp"

namespace zarn::citadel::Validated {

std::string CalculateSHA1(plat::Stream& stream) {
    plat::sys::Sha1 sha1;
    std::vector<std::uint8_t> buffer(kBufferSize);
    while (const std::size_t count = stream.read(buffer)) sha1.update(plat::ByteSpan(buffer.data(), count));
    return plat::sys::hex_lower(sha1.final());
}

HashedStream HashAndRewind(std::unique_ptr<plat::Stream> stream) {
    std::string hash = CalculateSHA1(*stream);
    stream->seek(0, plat::SeekOrigin::Begin);
    return {std::move(hash), std::move(stream)};
}

plat::async::Task<HashedStream> HashAndRewind(plat::async::Task<std::unique_ptr<plat::Stream>> pending) {
    std::unique_ptr<plat::Stream> stream = co_await std::move(pending);
    co_return HashAndRewind(std::move(stream));
}

}  // namespace zarn::citadel::Validated
