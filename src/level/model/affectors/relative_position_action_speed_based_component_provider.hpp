#pragma once

#include <memory>

#include "level/model/affectors/relative_position_action_speed_based_component.hpp"
#include "level/model/conversion/mono_provider.hpp"

namespace zarn::tubeway2 {

// Its object's world z at conversion is the trigger point.
class RelativePositionActionSpeedBasedComponentProvider final
    : public MonoProvider<RelativePositionActionSpeedBasedComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override;
};

}  // namespace zarn::tubeway2
