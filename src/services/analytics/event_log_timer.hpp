#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/base/time.hpp"

namespace zarn::analytics {

// The time of the event log's thread: the waits between failed passes and the limit of the
// shutdown's drain. Real time in the game; tests bring their own, so that none waits out a
// back-off or races one.
class IEventLogTimer {
public:
    virtual ~IEventLogTimer() = default;
    // Time since an arbitrary fixed start; never goes backwards.
    virtual plat::Duration Now() const = 0;
    // Returns after `wait`, or sooner when `stopping` holds; it is checked at the start and on
    // each Wake.
    virtual void Wait(plat::Duration wait, const std::function<bool()>& stopping) = 0;
    virtual void Wake() = 0;
};

class RealEventLogTimer final : public IEventLogTimer {
public:
    plat::Duration Now() const override { return _clock.monotonic(); }
    void Wait(plat::Duration wait, const std::function<bool()>& stopping) override {
        std::unique_lock lock(_mutex);
        _woken.wait_for(lock, wait, stopping);
    }
    void Wake() override {
        // Taken so that a waiter between its check of `stopping` and its wait sees the change.
        std::lock_guard lock(_mutex);
        _woken.notify_all();
    }

private:
    plat::RealClock _clock;
    std::mutex _mutex;
    std::condition_variable _woken;
};

}  // namespace zarn::analytics
