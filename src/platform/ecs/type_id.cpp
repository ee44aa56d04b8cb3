#include "platform/ecs/type_id.hpp"

#include <atomic>

namespace plat::ecs::detail {

int next_type_id() noexcept {
    // 0 stays free so that a zero id can mean "no type".
    static std::atomic<int> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace plat::ecs::detail
