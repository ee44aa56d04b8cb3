#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

class CharacterDataConfig;

// On the way into a run: makes the guard, one entity with its references, effect pipeline and
// effect-event buffer, and the scene object "GuardAndDog" with the guard's model built into it.
class GuardCharacterCreateSystem final : public common::EcsSystem<GuardCharacterCreateSystem>, public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "GuardCharacterCreateSystem";

    // ArgumentNullException without guard data.
    GuardCharacterCreateSystem(common::Log log, const CharacterDataConfig* guardData);

    // A guard that cannot be built is logged and left out; the run goes on without one.
    void init(plat::ecs::Systems& systems) override;

    // The new guard entity. On a throw nothing of the half-made guard is left.
    plat::ecs::Entity CreateGuard(plat::ecs::World& world);

private:
    common::Log _log;
    const CharacterDataConfig* _guardData;
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
