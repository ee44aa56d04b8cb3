#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "bootstrap/model/shared_data.hpp"
#include "core/configs/stats_config.hpp"
#include "meta/model/gamedata/dasher.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/boards/player_board_config_component.hpp"
#include "pickups/model/run_data/run_stats_component.hpp"
#include "pickups/model/score/score_feedback_component.hpp"
#include "pickups/model/score/trigger_feedback_component.hpp"
#include "pickups/score/score_system.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2::testing {

// A Run state around the score system: a player with a board multiplier, a character at level 2
// whose upgrade step for that level carries the given multiplier (none: no such step), authored
// score values, and frames driven like the runner's (events pushed, the group run, the bus
// cleared).
class ScoreRun {
public:
    static constexpr std::int32_t Character = 0x632319AC;

    static void Author(StatsConfig& stats) {
        stats.set_name("Stats");
        stats.ScoreRunMultiplier = 2.0f;
        stats.ScorePerCoin = 10.0f;
        stats.ScorePerCoinSack = 250.0f;
        stats.ScorePerBoardCharge = 5.0f;
        stats.ScorePerBuriedItem = 100.0f;
        stats.ScorePerMagnet = 50.0f;
        stats.ScorePerCoinDoubler = 40.0f;
    }

    // tune: changes to the authored values.
    explicit ScoreRun(std::optional<std::int32_t> levelMultiplier = 1, void (*tune)(StatsConfig&) = nullptr) {
        Author(stats);
        if (tune) tune(stats);
        Gamedata::Dasher dasher;
        dasher.DataTag = Character;
        dasher.DasherUpgradeSteps.push_back({1, 0, 0, 7});
        if (levelMultiplier) dasher.DasherUpgradeSteps.push_back({2, 0, 0, *levelMultiplier});
        dashers.Dashers.push_back(dasher);
        shared.Profile->SetCharacter(Character);
        shared.Profile->SetDasherLevel(Character, 2);
        starSound.AudioEmitterType = 0x1234;
        audio.PickUpStarEventObject = &starSound;
        player = world.new_entity();
        world.pool<PlayerBoardConfigComponent>().add(player).Multiplier = 2.0f;
        system = std::make_shared<ScoreSystem>(stats, dashers, audio);
    }

    // The Run state is entered: a new group over the same system, as each state entry does.
    void Start() {
        group = std::make_unique<plat::ecs::Systems>(world, &shared);
        group->add(system);
        group->inject();
        group->init();
    }
    void Frame() {
        group->run();
        shared.Events.ResetAll();
    }
    // The Run state is left.
    void End() { group->destroy(); }

    template <class E>
    void Push(const E& e) {
        shared.Events.Push(e);
    }
    void Ride() {
        Push(BoardStateChangeEvent{BoardState::Riding, BoardStateChangeReason::Activated, ChargeState::Draining});
    }
    void RideEnds(BoardStateChangeReason reason, ChargeState charge = ChargeState::Charging) {
        Push(BoardStateChangeEvent{BoardState::Deactivated, reason, charge});
    }

    // What the run screen does when every widget in flight lands.
    void CompleteAll() {
        auto& triggers = world.pool<TriggerFeedbackComponent>();
        for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<TriggerFeedbackComponent>()).entities())
            triggers.get(e).IsCompleted = true;
    }
    int Count(ScoreFeedbackType type) {
        int n = 0;
        for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<ScoreFeedbackComponent>()).entities())
            n += world.pool<ScoreFeedbackComponent>().get(e).FeedbackType == type;
        return n;
    }
    int FeedbackCount() { return world.filter(plat::ecs::Mask().inc<TriggerFeedbackComponent>()).size(); }

    RunStatsComponent& Stats() {
        const plat::ecs::Entity e = world.filter(plat::ecs::Mask().inc<RunStatsComponent>()).first();
        return world.pool<RunStatsComponent>().get(e);
    }
    bool HasStats() { return !world.filter(plat::ecs::Mask().inc<RunStatsComponent>()).empty(); }

    plat::ecs::World world;
    SharedData shared;
    StatsConfig stats;
    Gamedata::DasherCollection dashers;
    FxEventObject starSound;
    AudioConfig audio;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    std::shared_ptr<ScoreSystem> system;
    std::unique_ptr<plat::ecs::Systems> group;
};

}  // namespace zarn::tubeway2::testing
