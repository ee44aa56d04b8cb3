#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/time.hpp"

namespace plat::sys {

// The thread that runs the frame loop. Code that may only run there (start-up, localization,
// engine calls) checks is_current(); the runtime marks the thread that constructs it.
class MainThread {
public:
    static void mark_current() noexcept;
    static bool is_current() noexcept;
    // A default-constructed id while no thread has been marked.
    static std::thread::id id() noexcept;
};

// A signal that lets exactly one waiter through per set(), then closes again by itself.
class AutoResetEvent {
public:
    explicit AutoResetEvent(bool initially_set = false) : set_(initially_set) {}
    AutoResetEvent(const AutoResetEvent&) = delete;
    AutoResetEvent& operator=(const AutoResetEvent&) = delete;

    void set();
    void reset();
    void wait();
    // Real (wall) time: it bounds how long the calling thread blocks. False on time-out.
    bool wait_for(Duration timeout);

private:
    std::mutex mu_;
    std::condition_variable cv_;
    bool set_;
};

// A small locked FIFO for handing work between threads.
template <class T>
class ConcurrentQueue {
public:
    void push(T value) {
        std::lock_guard lock(mu_);
        items_.push_back(std::move(value));
    }

    std::optional<T> try_pop() {
        std::lock_guard lock(mu_);
        if (items_.empty()) return std::nullopt;
        std::optional<T> out(std::move(items_.front()));
        items_.pop_front();
        return out;
    }

    // Everything queued so far, oldest first.
    std::vector<T> pop_all() {
        std::deque<T> taken;
        {
            std::lock_guard lock(mu_);
            taken.swap(items_);
        }
        return std::vector<T>(std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
    }

    std::size_t size() const {
        std::lock_guard lock(mu_);
        return items_.size();
    }
    bool empty() const { return size() == 0; }

private:
    mutable std::mutex mu_;
    std::deque<T> items_;
};

}  // namespace plat::sys
