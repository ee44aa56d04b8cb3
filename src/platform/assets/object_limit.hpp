#pragma once

#include <cstdint>

namespace plat {

// The most objects that building one template or one scene root may make, counted through its
// template instances before anything is made: content past it is refused rather than allowed to
// exhaust memory. "maxObjectsPerInstance" of package/engine.json sets another.
inline constexpr std::uint64_t kDefaultObjectLimit = 100000;

}  // namespace plat
