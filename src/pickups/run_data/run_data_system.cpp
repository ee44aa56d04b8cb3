/*
 * Fills the shared RunData in two stages: init loads the profile's figures, and run then mirrors
 * the run statistics and advances the clocks.
 */
#include "pickups/run_data/run_data_system.hpp"

#include <cmath>

#include "core/utils/truncate_to_int.hpp"
#include "ui/model/events/revive_event.hpp"

namespace zarn::tubeway2 {

void RunDataSystem::init(plat::ecs::Systems&) {
    RunData& run = *_shared->Run;
    // Has to come before the profile values, or it could wipe them.
    run.Reset();
    PlayerProfile& profile = *_shared->Profile;
    run.BouncedTimes = profile.BouncedTimes();
    run.StompedTimes = profile.StompedTimes();
    run.LastMaxScore = profile.CurrentCharacterHighscore();
}

void RunDataSystem::run(plat::ecs::Systems&) {
    RunData& run = *_shared->Run;
    for (const plat::ecs::Entity e : _stats) {
        const RunStatsComponent& stats = _statsPool->get(e);
        // Time goes on through a revive: at 30 seconds, a revive with a delta of 0.02 leaves Time
        // at 30.02 and RunTime at 0.02.
        if (_shared->Events.All<ReviveEvent>().Count() > 0) run.RunTime = 0.0f;
        const float delta = _shared->Time.Delta;
        run.Time += delta;
        run.RunTime += delta;
        run.Score = common::TruncateToInt(std::floor(stats.Score));
        run.Multiplier = stats.Multiplier();
        // Must precede the Coins assignment, or it would compare equal values. A drop in coins
        // sets it too.
        run.CoinPickedUp = run.Coins != stats.Coins;
        run.Coins = stats.Coins;
        run.Keys = stats.Keys;
        run.BoardTokens = stats.BoardTokens;
        run.CoinBags = stats.CoinBags;
        run.SecretStars = stats.SecretStars;
        run.Stompables = stats.Stompables;
        run.Magnets = stats.Magnets;
        run.CoinDoublers = stats.CoinDoublers;
    }
}

}  // namespace zarn::tubeway2
