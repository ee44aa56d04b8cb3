/*
 * Registers with the type registry the values that describe a launch: its distance, height and arc
 * form, the time for blocking rolls and the source tag.
 */
#include "player/model/interactions/fixed_jump_element_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void FixedJumpElementComponent::reflect(plat::TypeBuilder<FixedJumpElementComponent>& t) {
    t.field("Distance", &FixedJumpElementComponent::Distance)
        .field("Height", &FixedJumpElementComponent::Height)
        .field("IsHalfArc", &FixedJumpElementComponent::IsHalfArc)
        .field("RollBlockTime", &FixedJumpElementComponent::RollBlockTime)
        .field("Source", &FixedJumpElementComponent::Source);
}

}  // namespace zarn::tubeway2
