#pragma once

#include <memory>
#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/configs/boards_config.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/boards/board_state_change_reason.hpp"
#include "pickups/model/boards/player_board_active_time_component.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "presentation/model/fx/vfx_component.hpp"

namespace plat {
class AnimatorOverrideController;
}

namespace zarn::tubeway2 {

// The board ride. When a run is prepared it loads the first board of the configuration, hangs a
// hidden copy under every player's board attach point and merges the board's clip overrides into
// the player's animator; during the run it starts the rides the charge accepted and ends them when
// the board takes its hit or the charge runs dry; when the run is over it lets the boards go.
class PlayerBoardRideSystem final : public common::EcsSystem<PlayerBoardRideSystem>,
                                    public common::IEcsLoadSystem,
                                    public plat::ecs::IInit,
                                    public plat::ecs::IRun,
                                    public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "PlayerBoardRideSystem";

    // InvalidOperationException when the configuration lists no board.
    explicit PlayerBoardRideSystem(const BoardsConfig& config);

    // Loads the board's model; fails with the loader's error.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    // Gives every player a hidden board and the board's clips. Throws for a player without the
    // effect listener, its attach points or the board attach point, and before the model loaded.
    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    // Destroys every board copy, then releases the loaded model.
    void destroy(plat::ecs::Systems& systems) override;

private:
    void AttachBoard(plat::ecs::Entity player);
    void ActivateBoard(plat::ecs::Entity player);
    // rideWasOn: the ride had not ended before this call. A board lost to a hit is ended twice
    // (the hit, then the charge's follow-up), and only the first end counts its time and shakes.
    void DeactivateBoard(plat::ecs::Entity player, BoardStateChangeReason reason, bool rideWasOn);

    plat::AssetReference<plat::Template> _board;
    std::shared_ptr<plat::AnimatorOverrideController> _overrideController;
    plat::LoadHandle<plat::Template> _template;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent, VfxComponent, PlayerBoardChargeComponent>>
        _players{this};
    plat::ecs::InjectFilter<
        plat::ecs::Inc<PlayerReferencesComponent, VfxComponent, PlayerBoardChargeComponent, PlayerBoardRideComponent>>
        _riders{this};
    plat::ecs::InjectPool<PlayerBoardRideComponent> _rides{this};
    plat::ecs::InjectPool<PlayerBoardActiveTimeComponent> _activeTimes{this};
    plat::ecs::InjectPool<PlayerReferencesComponent> _references{this};
    plat::ecs::InjectPool<VfxComponent> _vfx{this};
    plat::ecs::InjectPool<PlayerBoardChargeComponent> _charges{this};
};

}  // namespace zarn::tubeway2
