#pragma once

#include <climits>
#include <cstddef>
#include <memory>

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace plat::async {

namespace detail {
struct SemaphoreCore;
}

// A counting semaphore whose wait does not block a thread. Waiters are served first come, first
// served; a waiter canceled while queued leaves no slot taken. Destroying it ends the waiters
// still queued canceled.
class AsyncSemaphore {
public:
    // ArgumentOutOfRangeException unless 0 <= initial <= max and max >= 1.
    explicit AsyncSemaphore(int initial, int max = INT_MAX);
    ~AsyncSemaphore();
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

    // Done at once when a slot is free and nobody is queued; else queued. A canceled token ends
    // it canceled (OperationCanceledException).
    Task<> wait(CancellationToken token = {});
    // Hands slots to queued waiters first (they resume under the usual rule, possibly before this
    // returns), the rest back to the count. Beyond max: InvalidOperationException, nothing
    // changed. Returns the count before the call.
    int release(int count = 1);

    int current_count() const;
    std::size_t waiting() const;

private:
    std::shared_ptr<detail::SemaphoreCore> core_;
};

}  // namespace plat::async
