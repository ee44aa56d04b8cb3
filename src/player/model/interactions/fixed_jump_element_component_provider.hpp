/*
 * Converts a fixed jump element for its entity, first replacing its own values with those of an
 * enclosing element, if there is one.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "player/model/interactions/fixed_jump_element_component.hpp"

namespace zarn::tubeway2 {

// Nested elements take the values of the nearest enclosing element.
class FixedJumpElementComponentProvider final : public MonoProvider<FixedJumpElementComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& pool) override {
        // The search starts at the parent so that it does not find this provider itself.
        if (const plat::SceneObject* parent = owner().parent()) {
            if (const auto* enclosing = parent->get_component_in_parent<FixedJumpElementComponentProvider>(true))
                value = enclosing->value;
        }
        // Must come last, so that the base converts the inherited value.
        MonoProvider::Convert(entity, world, pool);
    }
};

}  // namespace zarn::tubeway2
