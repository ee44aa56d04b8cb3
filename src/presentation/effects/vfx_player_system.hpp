#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "presentation/model/fx/fx_event.hpp"

namespace zarn::tubeway2 {

class FxConfig;

// The player's effects of the frame's pickups and board losses: one coin effect per coin
// pickup, one charge effect per board-charge pickup, one collision effect per board lost in a
// collision.
class VfxPlayerSystem final : public common::EcsSystem<VfxPlayerSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "VfxPlayerSystem";

    explicit VfxPlayerSystem(const FxConfig& config) : _config(config) {}

    void run(plat::ecs::Systems& systems) override;

private:
    using FxEvents = common::event::EventComponent<FxEvent>;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, FxEvents>> _players{this};
    plat::ecs::InjectPool<FxEvents> _fxEvents{this};

    const FxConfig& _config;
};

}  // namespace zarn::tubeway2
