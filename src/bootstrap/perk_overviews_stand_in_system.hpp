#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/perks/i_perk_overviews_ui.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Stand-in for the run screen's perk presentation until the run screen exists: each run it
// "plays" for a set number of seconds of game time (standing still while the game is paused),
// so that headless runs get their perks after the presentation as the game would. It is
// playing from its construction and again from the end of each run, so the perk system finds
// it playing at the start of a run whatever their order in the group.
class PerkOverviewsStandInSystem final : public common::EcsSystem<PerkOverviewsStandInSystem>,
                                         public IPerkOverviewsUI,
                                         public plat::ecs::IInit,
                                         public plat::ecs::IRun,
                                         public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "PerkOverviewsStandInSystem";

    // seconds: how long the presentation plays; 0 ends it on the first frame of the run.
    // Negative or not a number throws ArgumentOutOfRangeException.
    explicit PerkOverviewsStandInSystem(float seconds);

    bool IsPlaying() const override { return _playing; }

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

private:
    void Restart();

    float _seconds;
    float _left = 0.0f;
    bool _playing = true;
    plat::ecs::InjectShared<SharedData> _shared{this};
};

}  // namespace zarn::tubeway2
