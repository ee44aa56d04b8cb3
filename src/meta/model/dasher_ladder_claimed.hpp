#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/json/json_formatter.hpp"

namespace zarn::tubeway2 {

// The score-ladder steps whose rewards one dasher has claimed. Held by pointer in the profile's
// list, where an entry may be null.
struct DasherLadderClaimed {
    std::int32_t Id = 0;  // the dasher's data tag id
    // Identity hashes of the claimed steps; absent in entries read without the key.
    std::optional<std::vector<std::uint32_t>> LadderClaimedRewards;

    friend bool operator==(const DasherLadderClaimed&, const DasherLadderClaimed&) = default;
};

}  // namespace zarn::tubeway2

namespace zarn::common {

// Keys "id", "ladderClaimedRewards" (unsigned integers, null when absent); a null entry is JSON
// null both ways.
template <>
struct JsonFormatter<std::shared_ptr<tubeway2::DasherLadderClaimed>> {
    static void Serialize(plat::sys::JsonWriter& writer, const std::shared_ptr<tubeway2::DasherLadderClaimed>& value);
    static std::shared_ptr<tubeway2::DasherLadderClaimed> Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common

namespace zarn::tubeway2 {
using DasherLadderClaimedFormatter = common::JsonFormatter<std::shared_ptr<DasherLadderClaimed>>;
}  // namespace zarn::tubeway2
