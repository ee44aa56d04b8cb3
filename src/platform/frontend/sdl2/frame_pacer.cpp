#include "platform/frontend/sdl2/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace plat::sdl2 {

FramePacer::FramePacer(int frames_per_second)
    : period_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(1.0 / static_cast<double>(std::max(frames_per_second, 1))))),
      next_(std::chrono::steady_clock::now() + period_) {}

void FramePacer::wait() {
    const auto now = std::chrono::steady_clock::now();
    if (now > next_ + period_) next_ = now;  // late by more than a frame: start again from now
    else std::this_thread::sleep_until(next_);
    next_ += period_;
}

}  // namespace plat::sdl2
