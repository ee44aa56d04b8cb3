#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/timeline/timeline_animators_component.hpp"
#include "presentation/model/timeline/timeline_component.hpp"

namespace zarn::tubeway2 {

// When the clean-up state is left: ends every timeline with its director object, then the
// animator registry.
class CleanupTimelineSystem final : public common::EcsSystem<CleanupTimelineSystem>, public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "CleanupTimelineSystem";

    void destroy(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectPool<TimelineComponent> _timelines{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TimelineComponent>> _playing{this};
    plat::ecs::InjectPool<TimelineAnimatorsComponent> _registries{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TimelineAnimatorsComponent>> _registryEntities{this};
};

}  // namespace zarn::tubeway2
