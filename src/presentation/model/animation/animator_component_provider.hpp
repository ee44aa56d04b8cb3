#pragma once

#include <memory>

#include "level/model/conversion/mono_provider.hpp"
#include "presentation/model/animation/animator_component.hpp"

namespace zarn::tubeway2 {

// Puts its authored AnimatorComponent on the object's entity, naming itself as the provider.
class AnimatorComponentProvider final : public MonoProvider<AnimatorComponent> {
public:
    void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) override;
};

}  // namespace zarn::tubeway2
