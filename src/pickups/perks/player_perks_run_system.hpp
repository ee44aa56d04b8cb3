#pragma once

#include <memory>
#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "meta/model/gamedata/perks_collection.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "pickups/model/perks/i_perk_overviews_ui.hpp"
#include "platform/async/lifetime.hpp"
#include "platform/async/task.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// Applies the dasher's perks once per player when the run screen has shown them, and passes
// the perks that take effect on to the run screen.
class PlayerPerksRunSystem final : public common::EcsSystem<PlayerPerksRunSystem>,
                                   public plat::ecs::IInit,
                                   public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerPerksRunSystem";

    // On a player whose perks have been applied.
    struct PerksInitialized {};

    // findOverviews: finds the run screen's perk presentation when the run starts; without a
    // finder or when it finds none, the perks apply at once.
    PlayerPerksRunSystem(common::Log log, Gamedata::DasherCollection dashers, Gamedata::PerksCollection perks,
                         PerkOverviewsFinder findOverviews);

    // Finds the presentation and starts the activation, which waits (checking once per frame)
    // for it to end and then applies the perks. It is not awaited: it reports its own failures.
    void init(plat::ecs::Systems& systems) override;
    // Hands the perk triggers of the last frame to the run screen, each with its icon.
    void run(plat::ecs::Systems& systems) override;

    // Uses every unlocked perk of the dasher on each player without PerksInitialized, then
    // marks the player. A perk that fails is logged and the others still apply.
    void ApplyPerks();
    // The activation started by the last init.
    const plat::async::Task<>& Activation() const { return _activation; }

private:
    plat::async::Task<> ActivatePerksAsync();

    common::Log _log;
    Gamedata::DasherCollection _dashers;
    Gamedata::PerksCollection _perks;
    PerkOverviewsFinder _findOverviews;
    std::shared_ptr<const IPerkOverviewsUI> _overviews;
    plat::async::Task<> _activation;

    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PerkTriggeredEvents>> _triggered{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>, plat::ecs::Exc<PerksInitialized>> _players{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _triggerEvents{this};
    plat::ecs::InjectPool<PerksInitialized> _initialized{this};
    // Last: ends the pending wait before anything else of the system goes.
    plat::async::LifetimeScope _lifetime;
};

}  // namespace zarn::tubeway2
