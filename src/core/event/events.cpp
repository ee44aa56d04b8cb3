#include "core/event/events.hpp"

#include "platform/base/errors.hpp"

namespace zarn::common::event {

Events::Events(std::int32_t capacity) {
    if (capacity < 1) throw plat::ArgumentOutOfRangeException("capacity", "The bus needs room for at least one pool.");
    _pools.resize(static_cast<std::size_t>(capacity));
    _poolsByType.reserve(static_cast<std::size_t>(capacity));
}

void Events::ResetAll() {
    for (std::int32_t i = 0; i < _poolsNext; ++i) _pools[i]->Reset();
}

}  // namespace zarn::common::event
