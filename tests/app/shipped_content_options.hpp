#pragma once

#include "backend/model/network/network_status.hpp"
#include "platform/testing/engine_harness.hpp"
#include "register_all_types.hpp"

namespace zarn::tubeway2 {

// An engine on the shipped content, with every type the game registers. The device reports no
// network, so start-up sends no ping: a ping's limits are virtual while its I/O is real, and a
// loaded machine would let the frames run past a test's bound before the answer is seen.
inline plat::testing::HarnessOptions ShippedContentOptions() {
    plat::testing::HarnessOptions options;
    options.network_status = static_cast<int>(network::connection::NetworkStatus::NoConnection);
    options.content_root = ZARN_SOURCE_DIR "/content";
    options.register_types = zarn::register_all_types;
    return options;
}

}  // namespace zarn::tubeway2
