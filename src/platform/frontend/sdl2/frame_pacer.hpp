#pragma once

#include <chrono>

namespace plat::sdl2 {

// Holds a window's frames to a rate in real time: wait() returns at the next frame's start.
// A frame that ran late moves the schedule instead of a burst of frames catching up.
class FramePacer {
public:
    explicit FramePacer(int frames_per_second);
    void wait();

private:
    std::chrono::steady_clock::duration period_;
    std::chrono::steady_clock::time_point next_;
};

}  // namespace plat::sdl2
