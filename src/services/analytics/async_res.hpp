#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/bytes.hpp"
#include "platform/base/time.hpp"

namespace zarn::analytics {

// The answer slot of one chunk request. The worker writes the fields, then sets IsReady; a reader
// that sees IsReady set sees the fields.
struct AsyncRes {
    std::atomic<bool> IsReady{false};
    std::int32_t ChunkLength = 0;
    // Base64 of the body's MD5 digest.
    std::string MD5Hash;
    // The body; nothing when no chunk was there.
    std::optional<plat::Bytes> Result;

    // Waits (real time) until the answer is there; false when the limit passed first.
    bool WaitUntilReady(plat::Duration limit) const;
};

}  // namespace zarn::analytics
