#pragma once

#include "platform/base/type_name.hpp"

namespace plat::ecs {

namespace detail {
int next_type_id() noexcept;
}

// A small process-wide id per type, handed out on first use. Pools, masks and injected
// objects are keyed by it, so lookups are array indexing rather than name comparisons.
template <class T>
int type_id() noexcept {
    static const int id = detail::next_type_id();
    return id;
}

// Names are for error messages only; identity is type_id.
using plat::type_name;

}  // namespace plat::ecs
