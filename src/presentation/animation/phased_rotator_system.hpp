#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/animation/phased_rotator_component.hpp"

namespace zarn::tubeway2 {

// Turns every phased rotator about y by the game time and its spawn depth, the other way when
// mirrored; the depth and the mirroring are captured once, on its first pass.
class PhasedRotatorSystem final : public common::EcsSystem<PhasedRotatorSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PhasedRotatorSystem";

    explicit PhasedRotatorSystem(common::Log log);

    void run(plat::ecs::Systems& systems) override;

private:
    common::Log _log;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PhasedRotatorComponent>> _rotators{this};
    plat::ecs::InjectPool<PhasedRotatorComponent> _components{this};
};

}  // namespace zarn::tubeway2
