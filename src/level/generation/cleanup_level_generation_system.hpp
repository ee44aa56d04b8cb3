#pragma once

#include <cstdint>
#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Clears the generated track, so that it is rebuilt from z 0: when the scheduler or the theme
// changes, when the profile's tutorial step changes, and when the run is torn down. The chunk
// count, the randomizer and the pool's instances carry over.
class CleanupLevelGenerationSystem final : public common::EcsSystem<CleanupLevelGenerationSystem>,
                                           public plat::ecs::IInit,
                                           public plat::ecs::IRun,
                                           public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "CleanupLevelGenerationSystem";

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

    void Cleanup();

private:
    std::int32_t ProfileTutorialStep() const;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<LevelGenerationComponent>> _levels{this};
    plat::ecs::InjectPool<LevelGenerationComponent> _levelComponents{this};
    std::int32_t _tutorialStep = 0;
};

}  // namespace zarn::tubeway2
