#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "platform/net/transport_error.hpp"

namespace plat::net::testing {

// Blocks the test thread until the task has ended, at most the timeout; true when it has.
template <class T>
bool wait_done(const async::Task<T>& task, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    struct Latch {
        std::mutex mu;
        std::condition_variable cv;
        bool set = false;
    };
    auto latch = std::make_shared<Latch>();
    auto signal = [](async::Task<T> watched, std::shared_ptr<Latch> l) -> async::Task<> {
        try {
            (void)co_await std::move(watched).resume_anywhere();
        } catch (...) {
        }
        std::lock_guard lock(l->mu);
        l->set = true;
        l->cv.notify_all();
    };
    async::Task<> watcher = signal(task, latch);
    std::unique_lock lock(latch->mu);
    return latch->cv.wait_for(lock, timeout, [&] { return latch->set; });
}

// What a failed send raised, as "Type: message", with the transport status when there is one:
// "plat::net::HttpRequestError(ConnectFailure)".
inline std::string failure_kind(const std::exception_ptr& failure) {
    if (!failure) return "ok";
    try {
        std::rethrow_exception(failure);
    } catch (const HttpRequestError& e) {
        const auto status = e.transport_status();
        return "plat::net::HttpRequestError(" + std::string(status ? enum_name(*status) : "no transport error") + ")";
    } catch (const std::exception& e) {
        return type_name_of(e);
    }
}

// The message of the TransportError inside an HttpRequestError; empty when there is none.
inline std::string transport_message(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const HttpRequestError& e) {
        return e.inner() ? message_of(e.inner()) : std::string();
    } catch (...) {
        return {};
    }
}

}  // namespace plat::net::testing
