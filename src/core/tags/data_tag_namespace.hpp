#pragma once

#include <cstdint>
#include <string_view>

namespace zarn::common {

// The groups of the DataTags table (the values 1 and 4 name no group).
enum class DataTagNamespace : std::int32_t {
    Default = 0,
    Themed = 2,
    Camera = 3,
    AttachPoint = 5,
    Vfx = 6,
    Animation = 7,
    Timelines = 8,
    Character = 9,
    Audio = 10,
    Perks = 11,
    Screens = 12,
    Currencies = 13,
};

std::string_view enum_name(DataTagNamespace ns);

}  // namespace zarn::common
