/*
 * Counts presented snapshots and keeps the latest one's frame number.
 */
#include "platform/engine/frame_snapshot.hpp"

namespace plat {

void NullBackend::present(const FrameSnapshot& snapshot) {
    ++presented_;
    last_frame_ = snapshot.frame;
}

}  // namespace plat
