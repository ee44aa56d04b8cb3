#pragma once

#include <cstdint>

#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// What the storage knows about one stored key.
struct Info {
    // The last write, UTC.
    plat::UtcTime ModifiedUtc{};
    // Bytes on disk.
    std::int64_t Length = 0;

    friend bool operator==(const Info&, const Info&) = default;
};

}  // namespace zarn::tubeway2
