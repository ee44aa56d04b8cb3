#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/reviving.hpp"

namespace zarn::tubeway2 {

// Last of a revive's pass: ends the revive timeline and the reviving state.
class ReviveClearSystem final : public common::EcsSystem<ReviveClearSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ReviveClearSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Reviving>> _reviving{this};
    plat::ecs::InjectPool<Reviving> _revivingPool{this};
};

}  // namespace zarn::tubeway2
