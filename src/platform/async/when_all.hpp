#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"

// Combining tasks. These need no runtime.
//
// With g++ 12, build the vector before the co_await: a braced list inside a co_await expression
// (co_await when_all({a, b})) miscompiles ("array used as initializer").
namespace plat::async {

// Ends once every task has. Then: the failure of the first faulted task in list order (as thrown);
// else canceled if any was; else success. Every task counts as observed. An empty list is done.
Task<> when_all(std::vector<Task<>> tasks);

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> when_all(std::vector<Task<T>> tasks) {
    for (const auto& t : tasks)
        if (!t.valid()) throw ArgumentException("when_all was given a task that is not valid.", "tasks");
    if (tasks.empty()) return from_result(std::vector<T>{});
    struct Op {
        explicit Op(std::size_t n) : values(n), failures(n), left(n) {}
        std::vector<std::optional<T>> values;
        std::vector<std::exception_ptr> failures;
        std::atomic<std::size_t> left;
        TaskCompletionSource<std::vector<T>> done;
    };
    auto op = std::make_shared<Op>(tasks.size());
    Task<std::vector<T>> result = op->done.task();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto& state = detail::TaskAccess::state(tasks[i]);
        detail::State<T>* raw = state.get();
        state->on_done([op, raw, i] {
            raw->mark_observed();
            if (raw->status() == TaskStatus::Succeeded) {
                try {
                    op->values[i].emplace(raw->get(false));
                } catch (...) {
                    op->failures[i] = std::current_exception();
                }
            } else {
                op->failures[i] = raw->failure();
            }
            if (op->left.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
            std::exception_ptr first_canceled;
            for (auto& f : op->failures) {
                if (!f) continue;
                if (!detail::is_cancellation(f)) {
                    op->done.try_set_exception(f);
                    return;
                }
                if (!first_canceled) first_canceled = f;
            }
            if (first_canceled) {
                op->done.try_set_exception(first_canceled);
                return;
            }
            std::vector<T> out;
            out.reserve(op->values.size());
            for (auto& v : op->values) out.push_back(std::move(*v));
            op->done.try_set_result(std::move(out));
        });
    }
    return result;
}

template <class T>
auto when_all(std::initializer_list<Task<T>> tasks) {
    return when_all(std::vector<Task<T>>(tasks));
}

// The index of the first task to end, in any way (its failure is not rethrown here: read the
// task). Tasks already done at the call are taken in list order. The winner counts as observed.
// An empty list throws ArgumentException.
template <class T>
Task<std::size_t> when_any(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw ArgumentException("when_any needs at least one task.", "tasks");
    for (const auto& t : tasks)
        if (!t.valid()) throw ArgumentException("when_any was given a task that is not valid.", "tasks");
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].is_done()) {
            detail::TaskAccess::state(tasks[i])->mark_observed();
            return from_result(i);
        }
    }
    struct Op {
        std::atomic<bool> decided{false};
        TaskCompletionSource<std::size_t> done;
    };
    auto op = std::make_shared<Op>();
    Task<std::size_t> result = op->done.task();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto& state = detail::TaskAccess::state(tasks[i]);
        detail::State<T>* raw = state.get();
        state->on_done([op, raw, i] {
            if (op->decided.exchange(true, std::memory_order_acq_rel)) return;
            raw->mark_observed();
            op->done.try_set_result(i);
        });
        if (op->decided.load(std::memory_order_acquire)) break;
    }
    return result;
}

template <class T>
Task<std::size_t> when_any(std::initializer_list<Task<T>> tasks) {
    return when_any(std::vector<Task<T>>(tasks));
}

}  // namespace plat::async
