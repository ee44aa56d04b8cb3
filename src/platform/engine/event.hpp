#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/method_arg.hpp"
#include "platform/engine/object.hpp"

namespace plat {

using ListenerId = std::uint64_t;

// An authored listener: calls a named method on a target object, with the listener's own
// argument, or else the event's argument when the event has one that fits a MethodArg.
struct PersistentListener {
    Handle<Object> target;
    std::string method;
    MethodArg arg;
};

namespace detail {
// A gone target is skipped; a target without the method is reported on the console.
void invoke_persistent(const PersistentListener& listener, const MethodArg& event_arg);

template <class... Args>
MethodArg event_arg_of([[maybe_unused]] const Args&... args) {
    if constexpr (sizeof...(Args) == 1) {
        if constexpr ((std::is_constructible_v<MethodArg, const Args&> && ...)) return MethodArg(args...);
    }
    return {};
}
}  // namespace detail

// An event with authored (persistent) listeners and listeners added by code. invoke calls the
// persistent ones first, then the others, each in the order added. A listener added during an
// invoke is first called by the next one; one removed during an invoke is not called after.
// A listener's exception propagates out of invoke. Main thread only.
template <class... Args>
class EngineEvent {
public:
    using Listener = std::function<void(Args...)>;

    EngineEvent() = default;
    EngineEvent(const EngineEvent& other) { *this = other; }
    EngineEvent& operator=(const EngineEvent& other) {
        if (this == &other) return *this;
        persistent_ = other.persistent_;
        runtime_.clear();
        for (const auto& e : other.runtime_)
            if (!e->removed) runtime_.push_back(std::make_shared<Entry>(Entry{e->id, e->fn, false}));
        next_id_ = other.next_id_;
        return *this;
    }
    EngineEvent(EngineEvent&&) noexcept = default;
    EngineEvent& operator=(EngineEvent&&) noexcept = default;

    ListenerId add_listener(Listener fn) {
        const ListenerId id = next_id_++;
        runtime_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), false}));
        return id;
    }
    // False when no such listener.
    bool remove_listener(ListenerId id) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                runtime_.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes the listeners added by code; authored ones stay.
    void remove_all_listeners() {
        for (auto& e : runtime_) e->removed = true;
        runtime_.clear();
    }
    std::size_t listener_count() const noexcept { return runtime_.size(); }

    void add_persistent(Handle<Object> target, std::string method, MethodArg arg = {}) {
        persistent_.push_back(PersistentListener{std::move(target), std::move(method), std::move(arg)});
    }
    const std::vector<PersistentListener>& persistent_listeners() const noexcept { return persistent_; }
    void clear_persistent() { persistent_.clear(); }

    void invoke(Args... args) {
        const std::vector<PersistentListener> persistent = persistent_;
        if (!persistent.empty()) {
            const MethodArg event_arg = detail::event_arg_of<Args...>(args...);
            for (const PersistentListener& l : persistent) detail::invoke_persistent(l, event_arg);
        }
        const std::vector<std::shared_ptr<Entry>> runtime = runtime_;
        for (const auto& e : runtime)
            if (!e->removed && e->fn) e->fn(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        bool removed;
    };
    std::vector<PersistentListener> persistent_;
    std::vector<std::shared_ptr<Entry>> runtime_;
    ListenerId next_id_ = 1;
};

}  // namespace plat
