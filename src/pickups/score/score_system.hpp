#pragma once

#include <string_view>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/tags/data_tag.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/boards/player_board_config_component.hpp"
#include "pickups/model/run_data/run_stats_component.hpp"
#include "pickups/model/score/powerup_feedback_component.hpp"
#include "pickups/model/score/score_feedback_component.hpp"
#include "pickups/model/score/trigger_feedback_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

class AudioConfig;
class StatsConfig;
struct SecretStarPickedUp;
namespace Gamedata {
struct DasherCollection;
}

// Turns the run into score and a score multiplier on the run-statistics entity, which it owns
// for the whole Run state. Distance, coins and board charge score at once; coin sacks, buried
// items, magnets and coin doublers, and every multiplier change, wait on a feedback entity
// until the run screen reports its flight completed. What is still in flight when the state
// ends is settled then: its score goes to RunData, its multiplier change is dropped.
class ScoreSystem final : public common::EcsSystem<ScoreSystem>,
                          public plat::ecs::IInit,
                          public plat::ecs::IRun,
                          public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "ScoreSystem";

    // The configs and the collection must outlive the system; stats must be usable
    // (StatsConfig::ThrowIfInvalid, checked here).
    ScoreSystem(const StatsConfig& stats, const Gamedata::DasherCollection& dashers, const AudioConfig& audio);

    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    void destroy(plat::ecs::Systems& systems) override;

private:
    // A ride's raise of the additive multiplier: what its feedback adds, and whether it has.
    struct BoardRide {
        plat::ecs::PackedEntity Player;
        plat::ecs::PackedEntity Feedback;
        float Amount = 0.0f;
        bool Credited = false;
    };

    void ApplyBoardEvents(RunStatsComponent& stats);
    void EndRide(plat::ecs::Entity player, RunStatsComponent& stats);
    void ApplyCompletedFeedback(RunStatsComponent& stats);

    plat::ecs::Entity NewFeedback();
    void MakeScoreFeedback(float value, const RunStatsComponent& stats);
    void MakePowerupFeedback(common::DataTag tag);
    void MakeSecretStarFeedback(const SecretStarPickedUp& e);

    const StatsConfig& _config;
    const Gamedata::DasherCollection& _dashers;
    const AudioConfig& _audio;
    // Oldest first; a ride ends in the order it started.
    std::vector<BoardRide> _rides;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<RunStatsComponent>> _statsFilter{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerBoardConfigComponent>> _boardConfigs{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ScoreFeedbackComponent>> _scoreFeedbacks{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<TriggerFeedbackComponent>> _triggerFeedbacks{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PowerupFeedbackComponent>> _powerupFeedbacks{this};
    plat::ecs::InjectPool<RunStatsComponent> _statsPool{this};
    plat::ecs::InjectPool<PlayerBoardConfigComponent> _boardConfigPool{this};
    plat::ecs::InjectPool<ScoreFeedbackComponent> _scorePool{this};
    plat::ecs::InjectPool<TriggerFeedbackComponent> _triggerPool{this};
    plat::ecs::InjectPool<PowerupFeedbackComponent> _powerupPool{this};
};

}  // namespace zarn::tubeway2
