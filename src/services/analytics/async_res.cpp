/*
 * Polls the ready flag against a steady-clock deadline. The flag is tested first, so an answer
 * already there succeeds even with a limit of zero.
 */
#include "services/analytics/async_res.hpp"

#include <chrono>
#include <thread>

namespace zarn::analytics {

bool AsyncRes::WaitUntilReady(plat::Duration limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!IsReady.load(std::memory_order_acquire)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace zarn::analytics
