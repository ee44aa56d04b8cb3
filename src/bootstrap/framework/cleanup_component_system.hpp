#pragma once

#include <string_view>

#include "bootstrap/model/cleanup_component.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Removes the run's marked entities when its state is entered, before that state's first frame.
class CleanupComponentSystem final : public common::EcsSystem<CleanupComponentSystem>, public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "CleanupComponentSystem";

    void init(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<CleanupComponent>> _marked{this};
};

}  // namespace zarn::tubeway2
