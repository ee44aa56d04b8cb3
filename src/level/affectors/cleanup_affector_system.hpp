#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "level/model/affectors/relative_graphics_collider_position_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// After a run: deletes the relative-graphics entities left over, which puts their pieces back.
class CleanupAffectorSystem final : public common::EcsSystem<CleanupAffectorSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CleanupAffectorSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<RelativeGraphicsColliderPositionComponent>> _pieces{this};
};

}  // namespace zarn::tubeway2
