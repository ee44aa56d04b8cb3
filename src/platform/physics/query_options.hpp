#pragma once

#include <cstdint>

namespace plat {

// One bit per layer (0..31).
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
// "Ignore Raycast": left out of the default ray cast layers.
inline constexpr int kIgnoreRaycastLayer = 2;
inline constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);

// Whether a query sees trigger colliders; UseGlobal follows PhysicsWorld::queries_hit_triggers.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

}  // namespace plat
