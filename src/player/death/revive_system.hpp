/*
 * Declares the system that acts on players who are dying and reviving at once. Removing Dying
 * takes the player out of the filter, so a revive is handled once even while Reviving is still
 * there.
 */
#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "player/model/movement/states/stumbling.hpp"

namespace zarn::tubeway2 {

// Brings a revived player back: clears the track ahead and ends the dying and stumbling states.
class ReviveSystem final : public common::EcsSystem<ReviveSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "ReviveSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Dying, Reviving, Position>> _reviving{this};
    plat::ecs::InjectPool<Position> _position{this};
    plat::ecs::InjectPool<Dying> _dying{this};
    // Not in the filter, since a revived player need not be stumbling; run therefore asks has
    // before del.
    plat::ecs::InjectPool<Stumbling> _stumbling{this};
};

}  // namespace zarn::tubeway2
