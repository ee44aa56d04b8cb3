/*
 * Joins a list of tasks into one through a shared Op whose callbacks each record an outcome, the
 * last one settling the result.
 */
#include "platform/async/when_all.hpp"

namespace plat::async {

Task<> when_all(std::vector<Task<>> tasks) {
    for (const auto& t : tasks)
        if (!t.valid()) throw ArgumentException("when_all was given a task that is not valid.", "tasks");
    // With no tasks no callback would ever run, and the result would never complete.
    if (tasks.empty()) return completed();
    struct Op {
        explicit Op(std::size_t n) : failures(n), left(n) {}
        std::vector<std::exception_ptr> failures;
        std::atomic<std::size_t> left;
        TaskCompletionSource<> done;
    };
    auto op = std::make_shared<Op>(tasks.size());
    Task<> result = op->done.task();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const auto& state = detail::TaskAccess::state(tasks[i]);
        detail::State<void>* raw = state.get();
        state->on_done([op, raw, i] {
            raw->mark_observed();
            op->failures[i] = raw->failure();
            // fetch_sub returns the old count: three tasks see 3, 2 and 1, and the one seeing 1
            // goes on. The acq_rel order lets it read the others' failures.
            if (op->left.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
            std::exception_ptr first_canceled;
            for (auto& f : op->failures) {
                if (!f) continue;
                // A fault beats an earlier cancellation: {canceled, none, fault} ends with the
                // fault.
                if (!detail::is_cancellation(f)) {
                    op->done.try_set_exception(f);
                    return;
                }
                if (!first_canceled) first_canceled = f;
            }
            if (first_canceled) op->done.try_set_exception(first_canceled);
            else op->done.try_set_result();
        });
    }
    return result;
}

}  // namespace plat::async
