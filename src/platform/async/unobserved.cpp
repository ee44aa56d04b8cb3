/*
 * Keeps one process-wide handler behind a mutex and passes it failures nobody awaited, falling
 * back to std::cerr when the handler itself throws.
 */
#include "platform/async/unobserved.hpp"

#include <iostream>
#include <mutex>

#include "platform/base/errors.hpp"

namespace plat::async {

namespace {

// A function-local static is built on first use, so a failure reported during static
// initialization still finds the mutex.
std::mutex& handler_mutex() {
    static std::mutex mu;
    return mu;
}

UnobservedHandler& handler_slot() {
    static UnobservedHandler handler = default_unobserved_handler;
    return handler;
}

}  // namespace

UnobservedHandler set_unobserved_handler(UnobservedHandler handler) {
    if (!handler) handler = default_unobserved_handler;
    std::lock_guard lock(handler_mutex());
    // The swap leaves the previous handler in the parameter, which is then returned.
    std::swap(handler_slot(), handler);
    return handler;
}

void report_unobserved(std::exception_ptr failure) noexcept {
    if (!failure) return;
    // Copied under the lock but called after its release, so a handler may itself call
    // set_unobserved_handler without deadlocking.
    UnobservedHandler handler;
    try {
        {
            std::lock_guard lock(handler_mutex());
            handler = handler_slot();
        }
        handler(failure);
    } catch (...) {
        try {
            std::cerr << "Unobserved failure handler threw " << type_name_of(std::current_exception()) << ": "
                      << message_of(std::current_exception()) << " while reporting " << type_name_of(failure) << ": "
                      << message_of(failure) << '\n';
        } catch (...) {
        }
    }
}

void default_unobserved_handler(std::exception_ptr failure) {
    std::cerr << "Unobserved task failure: " << type_name_of(failure) << ": " << message_of(failure) << '\n';
}

}  // namespace plat::async
