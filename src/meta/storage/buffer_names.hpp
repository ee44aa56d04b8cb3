#pragma once

#include <string>
#include <string_view>

namespace zarn::tubeway2 {

// The names of the buffer files transactional writes make beside their target (the same folder,
// so that the rename stays one step): "." + the target's name (its first 64 bytes) + "." + eight
// and three random characters + ".tmp". A hidden name ending in ".tmp" around random characters
// is no name a player gives a file, so the clean-up after a crash can remove exactly these.
class BufferNames {
public:
    // A fresh name, from the system's random source.
    static std::string For(std::string_view targetName);
    // Whether the name has the shape For gives.
    static bool IsBuffer(std::string_view name) noexcept;
};

}  // namespace zarn::tubeway2
