#pragma once

#include "platform/testing/engine_harness.hpp"
#include "register_all_types.hpp"

namespace zarn::tubeway2 {

// An engine on the shipped content, with every type the game registers.
inline plat::testing::HarnessOptions ShippedContentOptions() {
    plat::testing::HarnessOptions options;
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = zarn::register_all_types;
    return options;
}

}  // namespace zarn::tubeway2
