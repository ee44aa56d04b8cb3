/*
 * Keeps a per-thread list of held ranked locks and tests each new lock against the last entry.
 * lock() checks first, then takes the mutex, then records it; unlock() drops the record and
 * releases. Breaches go to one process-wide handler, which has a plain mutex of its own outside
 * the ranking.
 */
#include "core/utils/ranked_mutex.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zarn::common {

namespace {

#ifndef NDEBUG
constexpr bool kChecked = true;
#else
constexpr bool kChecked = false;
#endif

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<void(const std::string&)>& Handler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

// The ranked locks this thread holds, in the order taken.
std::vector<const RankedMutex*>& Held() {
    thread_local std::vector<const RankedMutex*> held;
    return held;
}

std::string Describe(const RankedMutex& lock) {
    return std::string("'") + lock.Name() + "' (rank " + std::to_string(lock.Rank()) + ")";
}

// The handler is copied under the guard and called after it is released, so it may throw or call
// SetBreachHandler() without blocking on that mutex. If it returns, the caller goes on to take the
// lock.
void Breach(const std::string& message) {
    std::function<void(const std::string&)> handler;
    {
        std::lock_guard guard(HandlerMutex());
        handler = Handler();
    }
    if (handler) {
        handler(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

// While holding rank 10, taking 20 passes, but 10, 5 or kAlone (0) is a breach. While holding -10,
// kAlone passes; once kAlone is held, any further rank is a breach.
void CheckOrder(const RankedMutex& taking) {
    const std::vector<const RankedMutex*>& held = Held();
    if (held.empty()) return;
    const RankedMutex& last = *held.back();
    if (last.Rank() == RankedMutex::kAlone || taking.Rank() <= last.Rank())
        Breach("Lock order broken: taking " + Describe(taking) + " while holding " + Describe(last) + ".");
}

}  // namespace

void RankedMutex::lock() {
    // Checked before blocking, so an ordering that could deadlock is reported rather than hanging.
    // A handler that throws leaves the mutex untaken and the list unchanged.
    if constexpr (kChecked) CheckOrder(*this);
    _mutex.lock();
    if constexpr (kChecked) Held().push_back(this);
}

void RankedMutex::unlock() {
    if constexpr (kChecked) {
        std::vector<const RankedMutex*>& held = Held();
        // Locks may be released in any order, so the newest matching entry is searched for.
        // erase() needs a forward iterator, and std::next(it).base() points at the element that it
        // refers to.
        if (const auto it = std::find(held.rbegin(), held.rend(), this); it != held.rend())
            held.erase(std::next(it).base());
    }
    _mutex.unlock();
}

void RankedRecursiveMutex::lock() {
    if constexpr (kChecked) {
        const std::vector<const RankedMutex*>& held = Held();
        const bool again = std::find(held.begin(), held.end(), &_rank) != held.end();
        // Retaking the lock on top skips the check, since its equal rank would count as a breach.
        // Testing again first keeps back() from being called on an empty list.
        if (!again || held.back() != &_rank) CheckOrder(_rank);
    }
    _mutex.lock();
    // One entry per level, so the lock counts as held until its outermost unlock().
    if constexpr (kChecked) Held().push_back(&_rank);
}

void RankedRecursiveMutex::unlock() {
    if constexpr (kChecked) {
        std::vector<const RankedMutex*>& held = Held();
        if (const auto it = std::find(held.rbegin(), held.rend(), &_rank); it != held.rend())
            held.erase(std::next(it).base());
    }
    _mutex.unlock();
}

void RankedMutex::SetBreachHandler(std::function<void(const std::string& message)> handler) {
    std::lock_guard guard(HandlerMutex());
    Handler() = std::move(handler);
}

bool RankedMutex::Checked() { return kChecked; }

}  // namespace zarn::common
