#pragma once

#include <cstdint>

#include "core/tags/data_tag.hpp"
#include "platform/engine/asset.hpp"

namespace zarn::tubeway2 {

// The level scheduler: sections chosen by weights and conditions. Its fields come with the subsystem that reads them.
class LevelSchedulerConfig : public plat::Asset {
public:
    // How often a counted selector may choose the content tag Tag between resets, at the start
    // speed and at the end speed.
    struct RepeatedTags {
        common::DataTag Tag;
        std::int32_t StartCount = 0;
        std::int32_t EndCount = 0;
    };
};

}  // namespace zarn::tubeway2
