#pragma once

#include <cstdint>
#include <string_view>

#include "core/ecs/ecs_system.hpp"

namespace zarn::tubeway2 {

class CollisionConfig;

// When a run starts: sets the hit classification's tolerances from the configuration and
// keeps the character from colliding with the masked physics layers.
class ConfigureCollisionSystem final : public common::EcsSystem<ConfigureCollisionSystem>, public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "ConfigureCollisionSystem";

    // A negative mask (all bits, the default) changes no layer collision. Without a
    // configuration the tolerances go back to their defaults.
    explicit ConfigureCollisionSystem(const CollisionConfig* config, std::int32_t ignoreLayerMask = -1);

    void init(plat::ecs::Systems& systems) override;

private:
    const CollisionConfig* _config;
    std::int32_t _ignoreLayerMask;
};

}  // namespace zarn::tubeway2
