#pragma once

#include <cstdint>
#include <memory>

#include "core/json/json_formatter.hpp"

namespace zarn::tubeway2 {

// One dasher's progress. Held by pointer in the profile's list, where an entry may be null.
struct DasherProfile {
    std::int32_t Id = 0;  // the dasher's data tag id
    std::int32_t Level = 0;
    bool IsUnlocked = false;
    bool WasSeen = false;
    std::int32_t Highscore = 0;

    friend bool operator==(const DasherProfile&, const DasherProfile&) = default;
};

}  // namespace zarn::tubeway2

namespace zarn::common {

// Keys "id", "level", "isUnlocked", "wasSeen", "highScore"; a null entry is JSON null both ways.
// A missing key reads zero or false (so a missing "level" is 0, not 1).
template <>
struct JsonFormatter<std::shared_ptr<tubeway2::DasherProfile>> {
    static void Serialize(plat::sys::JsonWriter& writer, const std::shared_ptr<tubeway2::DasherProfile>& value);
    static std::shared_ptr<tubeway2::DasherProfile> Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common

namespace zarn::tubeway2 {
using DasherProfileFormatter = common::JsonFormatter<std::shared_ptr<DasherProfile>>;
}  // namespace zarn::tubeway2
