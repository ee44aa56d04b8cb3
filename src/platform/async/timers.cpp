/*
 * Keeps callbacks in a map ordered by due time and runs them only when fire_due is called, on the
 * calling thread. A second map from id to due time lets a cancel rebuild the key, so both maps
 * change together under one mutex. Callbacks are run and destroyed outside that mutex, since they
 * may schedule or cancel timers themselves. A handle whose core is gone just reports false.
 */
#include "platform/async/timers.hpp"

#include <atomic>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/async/unobserved.hpp"

namespace plat::async {

namespace detail {

struct TimerCore {
    using Key = std::pair<Duration, TimerId>;

    mutable std::mutex mu;
    // Ordered by due time, then by id: with ids 7 and 9 both due at 50, 7 fires first.
    std::map<Key, std::function<void()>> timers;
    std::unordered_map<TimerId, Duration> due_of;
    bool closed = false;

    // Out of the map under the lock, destroyed by the caller after it: destroying a callback may
    // run code (a delay's completion source) that adds or cancels timers.
    std::function<void()> take(TimerId id) {
        std::lock_guard lock(mu);
        auto found = due_of.find(id);
        if (found == due_of.end()) return {};
        auto node = timers.extract(Key{found->second, id});
        due_of.erase(found);
        return std::move(node.mapped());
    }
};

}  // namespace detail

namespace {

std::atomic<TimerId> g_next_id{1};

Duration saturating_add(Duration a, Duration b) {
    using Rep = Duration::rep;
    // Compares without adding, as the sum itself could overflow. With a at 5 and b at the maximum,
    // 5 exceeds the remaining 0, so the due time sticks at Duration::max().
    if (b.count() > 0 && a.count() > std::numeric_limits<Rep>::max() - b.count()) return Duration::max();
    if (b.count() < 0 && a.count() < std::numeric_limits<Rep>::min() - b.count()) return Duration::min();
    return a + b;
}

}  // namespace

bool TimerHandle::cancel() const {
    auto core = core_.lock();
    if (!core || id_ == 0) return false;
    std::function<void()> fn = core->take(id_);
    return static_cast<bool>(fn);
}

TimerService::TimerService(const Clock& clock) : clock_(clock), core_(std::make_shared<detail::TimerCore>()) {}

TimerService::~TimerService() { shutdown(); }

TimerHandle TimerService::schedule(Duration d, std::function<void()> fn) {
    const TimerId id = g_next_id.fetch_add(1, std::memory_order_relaxed);
    // An empty function still gets an id but is not stored, so canceling it returns false and
    // fire_due never calls it.
    if (!fn) return TimerHandle(core_, id);
    const Duration due = saturating_add(clock_.monotonic(), d);
    {
        std::lock_guard lock(core_->mu);
        if (!core_->closed) {
            core_->timers.emplace(detail::TimerCore::Key{due, id}, std::move(fn));
            core_->due_of.emplace(id, due);
        }
    }
    // Still set when the service had shut down: dropped here, outside the lock.
    fn = nullptr;
    return TimerHandle(core_, id);
}

TimerId TimerService::after(Duration d, std::function<void()> fn) { return schedule(d, std::move(fn)).id(); }

bool TimerService::cancel(TimerId id) {
    std::function<void()> fn = core_->take(id);
    return static_cast<bool>(fn);
}

std::size_t TimerService::fire_due() {
    // Read once per call: with now at 100, a timer that a callback adds for 100 still fires in
    // this loop, while one due at 101 waits for a later call.
    const Duration now = clock_.monotonic();
    std::size_t fired = 0;
    for (;;) {
        std::function<void()> fn;
        {
            std::lock_guard lock(core_->mu);
            auto first = core_->timers.begin();
            if (first == core_->timers.end() || first->first.first > now) break;
            // Removed before the callback runs, so a callback that cancels its own id gets false.
            core_->due_of.erase(first->first.second);
            fn = std::move(first->second);
            core_->timers.erase(first);
        }
        try {
            fn();
        } catch (...) {
            report_unobserved(std::current_exception());
        }
        ++fired;
    }
    return fired;
}

std::size_t TimerService::pending() const {
    std::lock_guard lock(core_->mu);
    return core_->timers.size();
}

std::optional<Duration> TimerService::next_due() const {
    std::lock_guard lock(core_->mu);
    if (core_->timers.empty()) return std::nullopt;
    return core_->timers.begin()->first.first;
}

void TimerService::shutdown() {
    std::map<detail::TimerCore::Key, std::function<void()>> dropped;
    {
        std::lock_guard lock(core_->mu);
        // Set before the dropped callbacks are destroyed, so a timer that their destruction tries
        // to add is refused.
        core_->closed = true;
        dropped.swap(core_->timers);
        core_->due_of.clear();
    }
    dropped.clear();
}

}  // namespace plat::async
