#pragma once

#include <exception>

#include "core/log/log.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"

namespace zarn::gamecore {

// Runs asynchronous work without waiting for it: a cancellation is ignored, any other failure
// is logged on the "Task" channel, nothing reaches the caller.
class TaskUtils {
public:
    TaskUtils() = delete;

    template <class T>
    static void Run(plat::async::Task<T> operation) {
        plat::async::forget(Watch(std::move(operation)));
    }

    // The "Task" channel, errors only.
    static const common::Log& Log();

private:
    template <class T>
    static plat::async::Task<> Watch(plat::async::Task<T> operation) {
        try {
            co_await operation;
        } catch (const plat::OperationCanceledException&) {
        } catch (...) {
            Log().Exception(std::current_exception());
        }
    }
};

}  // namespace zarn::gamecore
