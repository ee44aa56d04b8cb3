#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/guard/guard_references_component.hpp"

namespace zarn::tubeway2 {

// When the game cleans up after a run: deletes the guard, whose references destroy its scene
// object.
class GuardCharacterDestroySystem final : public common::EcsSystem<GuardCharacterDestroySystem>,
                                          public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "GuardCharacterDestroySystem";

    void init(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<GuardReferencesComponent>> _guards{this};
};

}  // namespace zarn::tubeway2
