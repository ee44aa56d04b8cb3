#include "backend/citadel/tasks.hpp"

#include <atomic>
#include <memory>

namespace zarn::citadel::Tasks {

using plat::async::Task;
using plat::async::TaskStatus;

Task<Task<>> WhenAnyFault(std::vector<Task<>> tasks) {
    if (tasks.empty()) return plat::async::from_result(plat::async::completed());
    struct Op {
        explicit Op(std::size_t n) : left(n) {}
        std::atomic<std::size_t> left;
        std::atomic<bool> decided{false};
        plat::async::TaskCompletionSource<Task<>> done;
    };
    auto op = std::make_shared<Op>(tasks.size());
    Task<Task<>> result = op->done.task();
    for (const Task<>& task : tasks) {
        const auto& state = plat::async::detail::TaskAccess::state(task);
        // Weak: a task that never ends must not keep itself alive through its own callback.
        std::weak_ptr<plat::async::detail::State<void>> weak = state;
        state->on_done([op, weak] {
            std::shared_ptr<plat::async::detail::State<void>> ended = weak.lock();
            if (ended && ended->status() == TaskStatus::Faulted) {
                if (!op->decided.exchange(true, std::memory_order_acq_rel))
                    op->done.try_set_result(plat::async::detail::TaskAccess::wrap(std::move(ended)));
            } else if (ended) {
                ended->mark_observed();
            }
            if (op->left.fetch_sub(1, std::memory_order_acq_rel) == 1 &&
                !op->decided.exchange(true, std::memory_order_acq_rel))
                op->done.try_set_result(plat::async::completed());
        });
    }
    return result;
}

}  // namespace zarn::citadel::Tasks
