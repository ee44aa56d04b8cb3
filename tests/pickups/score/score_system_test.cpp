/*
 * Checks how distance, pickups and board rides become score, coin counts and multipliers. Each
 * test enters a run with Start, pushes events and steps frames. Coins, distance and board charges
 * are credited in the same frame, while sacks, buried items, magnets, doublers, stars and rides
 * first become feedback entities. CompleteAll marks those as landed and the next frame applies
 * them. End adds the pending base values to the shared run's score and removes the statistics.
 */
#include "pickups/score/score_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "pickups/model/events/burried_item_picked_up.hpp"
#include "pickups/model/events/coin_doubler_picked_up.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "pickups/model/events/secret_star_picked_up.hpp"
#include "pickups/model/score/powerup_feedback_component.hpp"
#include "pickups/score/score_run.hpp"
#include "platform/base/errors.hpp"
#include "player/model/events/position_changed_event.hpp"
#include "presentation/model/audio/audio_event.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::ScoreRun;

// The character is at level 2, and ScoreRun also gives it a step for level 1 with multiplier 7.
// That step must not be picked up: without a level 2 step the factor is 1, not 7.
TEST(ScoreSystem, TheRunStartsAtTheUpgradeStepMultiplierOfTheCharactersLevel) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> levelMultiplier;  // the step for level 2; none: no such step
        // The stored factor keeps the step's raw value, even 0. The clamp to 1 appears only in
        // Multiplier(), hence the separate expectation.
        float additive;
        float multiplier;
    };
    const Case cases[] = {
        {"a step with multiplier 3 for the level", 3, 3.0f, 3.0f},
        {"no step for the level", std::nullopt, 1.0f, 1.0f},
        {"a step with multiplier 0: the run multiplier clamps to 1", 0, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        ScoreRun run(c.levelMultiplier);
        run.Start();
        ASSERT_TRUE(run.HasStats()) << c.name;
        const RunStatsComponent& stats = run.Stats();
        EXPECT_EQ(stats.AdditiveMultiplier, c.additive) << c.name;
        EXPECT_EQ(stats.MultiplicativeMultiplier, 1.0f) << c.name;
        EXPECT_EQ(stats.Multiplier(), c.multiplier) << c.name;
        EXPECT_EQ(stats.Score, 0.0f) << c.name;
    }

    // The fixture adds no level 2 step here, so the two pushed below are the only ones. They are
    // added after the system was constructed but before Start, which is when the steps are read.
    ScoreRun twoSteps(std::nullopt);
    twoSteps.dashers.Dashers[0].DasherUpgradeSteps.push_back({2, 0, 0, 4});
    twoSteps.dashers.Dashers[0].DasherUpgradeSteps.push_back({2, 0, 0, 9});
    twoSteps.Start();
    EXPECT_EQ(twoSteps.Stats().AdditiveMultiplier, 4.0f) << "the first step of the level in list order counts";
}

// Scripted frames, each row a run from its start; the expectations are the statistics after the
// script. Authored values: 2 a unit run, 10 a coin, 250 a sack, 5 a board charge, 50 a magnet.
TEST(ScoreSystem, TheFormulaOverScriptedFrames) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> levelMultiplier;
        std::function<void(ScoreRun&)> script;
        float score;
        std::int32_t coins;
        float multiplier;
    };
    const Case cases[] = {
        {"distance at the level's x3", 3,
         [](ScoreRun& r) {
             // Only movement along z scores: 1.5 + 0.5 = 2 units, times 2 a unit, times 3. The 0.5
             // along x must add nothing.
             r.Push(PositionChangedEvent{{0.5f, 0.0f, 1.5f}});
             r.Push(PositionChangedEvent{{0.0f, 0.0f, 0.5f}});
             r.Frame();
         },
         2.0f * 2.0f * 3.0f, 0, 3.0f},
        {"a rewind takes distance score back", 1,
         [](ScoreRun& r) {
             // Four units give 8 and the step back of one unit takes away 2, which leaves 6.
             // Negative distance is therefore not clamped to zero.
             r.Push(PositionChangedEvent{{0.0f, 0.0f, 4.0f}});
             r.Frame();
             r.Push(PositionChangedEvent{{0.0f, 0.0f, -1.0f}});
             r.Frame();
         },
         6.0f, 0, 1.0f},
        {"coins 1 and 5 in one frame", 1,
         [](ScoreRun& r) {
             r.Push(CoinPickedUp{1, true});
             r.Push(CoinPickedUp{5, false});
             r.Frame();
         },
         60.0f, 6, 1.0f},
        {"coins 1 and 5 at x3", 3,
         [](ScoreRun& r) {
             r.Push(CoinPickedUp{1, true});
             r.Push(CoinPickedUp{5, false});
             r.Frame();
         },
         180.0f, 6, 3.0f},
        {"a board charge scores the same whatever its amount", 3,
         [](ScoreRun& r) {
             r.Push(BoardChargePickupedUp{7});
             r.Frame();
         },
         15.0f, 0, 3.0f},
        {"a star with the doubler perk on x1: x6, then a coin", 1,
         [](ScoreRun& r) {
             // The perk adds 2 to the additive factor, 1 + 2 = 3, and the star's own 2 multiplies,
             // giving 6. The coin comes a frame after the star has been applied and so earns 10 *
             // 6 = 60.
             r.Push(SecretStarPickedUp{2, true});
             r.Frame();
             r.CompleteAll();
             r.Frame();
             r.Push(CoinPickedUp{1, true});
             r.Frame();
         },
         60.0f, 1, 6.0f},
        {"a star without the perk adds 1 and multiplies by its multiplier", 3,
         [](ScoreRun& r) {
             // Without the perk the star adds 1: (3 + 1) * 2 = 8. The score stays 0 because a star
             // has no base value of its own.
             r.Push(SecretStarPickedUp{2, false});
             r.Frame();
             r.CompleteAll();
             r.Frame();
         },
         0.0f, 0, 8.0f},
        {"factors below 1 clamp: level x0 credits a coin and a sack at x1", 0,
         [](ScoreRun& r) {
             // The coin is credited in its own frame and the sack after landing, but both use the
             // clamped factor, so a level multiplier of 0 does not wipe out the score.
             r.Push(CoinPickedUp{1, true});
             r.Push(CoinSackPickedUp{});
             r.Frame();
             r.CompleteAll();
             r.Frame();
         },
         10.0f + 250.0f, 1, 1.0f},
        {"a star of multiplier 0 multiplies by 1, not 0", 1,
         [](ScoreRun& r) {
             // The additive factor still rises to 1 + 1 = 2. The star's 0 counts as 1, so the coin
             // earns 10 * 2 = 20.
             r.Push(SecretStarPickedUp{0, false});
             r.Frame();
             r.CompleteAll();
             r.Frame();
             r.Push(CoinPickedUp{1, true});
             r.Frame();
         },
         20.0f, 1, 2.0f},
        {"a magnet scores only when its flight completes", 3,
         [](ScoreRun& r) {
             // The second frame passes without a landing, which shows that time alone does not
             // credit the feedback. Once completed it gives 50 * 3 = 150.
             r.Push(MagnetPickedUp{});
             r.Frame();
             r.Frame();
             EXPECT_EQ(r.Stats().Score, 0.0f) << "in flight";
             r.CompleteAll();
             r.Frame();
         },
         150.0f, 0, 3.0f},
        {"a pending credit keeps the factors of its pickup", 1,
         [](ScoreRun& r) {
             // The magnet's feedback stores x1 when it is picked up. The star raises the run to (1
             // + 1) * 3 = 6 in the very frame the magnet is credited, yet the credit stays 50 * 1.
             r.Push(MagnetPickedUp{});
             r.Frame();
             r.Push(SecretStarPickedUp{3, false});
             r.Frame();
             r.CompleteAll();  // the star lands with the magnet
             r.Frame();
         },
         50.0f, 0, 6.0f},
    };
    for (const Case& c : cases) {
        ScoreRun run(c.levelMultiplier);
        run.Start();
        c.script(run);
        const RunStatsComponent& stats = run.Stats();
        EXPECT_FLOAT_EQ(stats.Score, c.score) << c.name;
        EXPECT_EQ(stats.Coins, c.coins) << c.name;
        EXPECT_FLOAT_EQ(stats.Multiplier(), c.multiplier) << c.name;
    }
}

// A magnet and a doubler each make two entities, one for the score and one for the power-up, while
// the sack, the buried item and the star make one each. The star is pushed in the same frame, but
// the other feedback still carries the factors from before it.
TEST(ScoreSystem, DeferredPickupsMakeTriggeredFeedbackWithTheFactorsOfTheMoment) {
    ScoreRun run(3);
    run.Start();
    run.Push(CoinSackPickedUp{});
    run.Push(BurriedItemPickedUp{});
    run.Push(MagnetPickedUp{});
    run.Push(CoinDoublerPickedUp{});
    run.Push(SecretStarPickedUp{2, true});
    run.Frame();

    const RunStatsComponent& stats = run.Stats();
    EXPECT_EQ(stats.CoinBags, 1);
    EXPECT_EQ(stats.Stompables, 1);
    EXPECT_EQ(stats.Magnets, 1);
    EXPECT_EQ(stats.CoinDoublers, 1);
    EXPECT_EQ(stats.SecretStars, 1);
    EXPECT_EQ(stats.Score, 0.0f) << "nothing is credited before the flights complete";

    std::vector<float> scores;
    std::vector<std::int32_t> powerups;
    auto& triggers = run.world.pool<TriggerFeedbackComponent>();
    auto& feedbacks = run.world.pool<ScoreFeedbackComponent>();
    auto& powerupPool = run.world.pool<PowerupFeedbackComponent>();
    // The score and power-up lists are compared in order, so this check depends on the filter
    // returning the entities in the order in which the pickups were handled.
    for (const plat::ecs::Entity e : run.world.filter(plat::ecs::Mask().inc<TriggerFeedbackComponent>()).entities()) {
        EXPECT_TRUE(triggers.get(e).IsTriggered);
        EXPECT_FALSE(triggers.get(e).IsCompleted);
        if (const ScoreFeedbackComponent* f = feedbacks.try_get(e)) {
            if (f->FeedbackType == ScoreFeedbackType::Score) {
                scores.push_back(f->BaseValue);
                EXPECT_EQ(f->AdditiveMultiplier, 3.0f);
                EXPECT_EQ(f->MultiplicativeMultiplier, 1.0f);
            } else {
                EXPECT_EQ(f->FeedbackType, ScoreFeedbackType::SecretStar);
                EXPECT_EQ(f->BaseValue, 0.0f);
                EXPECT_EQ(f->AdditiveMultiplier, 2.0f) << "the doubler perk";
                EXPECT_EQ(f->MultiplicativeMultiplier, 2.0f);
            }
        } else {
            ASSERT_TRUE(powerupPool.has(e)) << "a feedback entity without a score carries a power-up";
            powerups.push_back(powerupPool.get(e).PowerupTag);
        }
    }
    EXPECT_EQ(scores, (std::vector<float>{250.0f, 100.0f, 50.0f, 40.0f})) << "sack, buried item, magnet, doubler";
    EXPECT_EQ(powerups, (std::vector<std::int32_t>{common::DataTags::Themed::PickupMagnet,
                                                   common::DataTags::Themed::PickupCoinDoubler}));

    run.CompleteAll();
    run.Frame();
    // The star lands in this same frame and lifts the run's factors, but each credit uses the x3
    // stored at its pickup: 440 * 3 = 1320.
    EXPECT_FLOAT_EQ(run.Stats().Score, (250.0f + 100.0f + 50.0f + 40.0f) * 3.0f);
    EXPECT_EQ(run.FeedbackCount(), 0) << "completed feedback goes, power-up feedback included";
}

TEST(ScoreSystem, OnlyCompletedFeedbackIsCreditedAndDeleted) {
    ScoreRun run;
    run.Start();
    run.Push(MagnetPickedUp{});
    run.Push(CoinSackPickedUp{});
    run.Frame();
    // The magnet accounts for two of the three, its score and its power-up, and the sack for one.
    ASSERT_EQ(run.FeedbackCount(), 3);
    // The sack's widget lands first; the magnet's and its power-up's are still flying.
    for (const plat::ecs::Entity e : run.world.filter(plat::ecs::Mask().inc<ScoreFeedbackComponent>()).entities())
        if (run.world.pool<ScoreFeedbackComponent>().get(e).BaseValue == 250.0f)
            run.world.pool<TriggerFeedbackComponent>().get(e).IsCompleted = true;
    run.Frame();
    EXPECT_EQ(run.Stats().Score, 250.0f);
    EXPECT_EQ(run.FeedbackCount(), 2);
    // One more frame without a new landing: the credited sack feedback has been deleted, so it
    // cannot be added a second time.
    run.Frame();
    EXPECT_EQ(run.Stats().Score, 250.0f) << "a credit is made once";
}

TEST(ScoreSystem, ASecretStarPlaysItsSound) {
    ScoreRun run;
    run.Start();
    run.Push(SecretStarPickedUp{2, false});
    run.Push(SecretStarPickedUp{2, false});
    // The group is run directly because Frame would clear the bus and with it the audio events
    // checked below.
    run.group->run();
    ASSERT_EQ(run.shared.Events.All<AudioEvent>().Count(), 2) << "one sound per star";
    for (const AudioEvent& e : run.shared.Events.All<AudioEvent>()) {
        EXPECT_EQ(e.EmitterType, 0x1234);
        EXPECT_FALSE(e.IsGrounded);
        EXPECT_FALSE(e.IsStop);
    }
    run.shared.Events.ResetAll();

    // The system looks at the audio config when a star is picked up and not when it is
    // constructed, so the change takes effect in the middle of a run. The star is still counted.
    run.audio.PickUpStarEventObject = nullptr;
    run.Push(SecretStarPickedUp{2, false});
    run.group->run();
    EXPECT_EQ(run.shared.Events.All<AudioEvent>().Count(), 0) << "no sound authored: silent";
    EXPECT_EQ(run.Stats().SecretStars, 3);
}

// The board multiplier (2 here) over a ride, from the level's x1. A ride takes back exactly what
// it gave: its raise once its feedback has been credited, otherwise the pending feedback.
TEST(ScoreSystem, ABoardRideRaisesTheMultiplierOnlyWhileItsRaiseStands) {
    struct Case {
        const char* name;
        std::function<void(ScoreRun&)> script;
        float additive;
        // Counts the multiplier feedback still in flight after the script, which separates a ride
        // whose raise was dropped from one that has yet to land.
        int pendingMultiplierFeedback;
    };
    const Case cases[] = {
        {"a ride raises only once its feedback completes",
         [](ScoreRun& r) {
             // The board's 2 is added to the level's 1 on landing, which gives 3. Before that the
             // ride exists only as feedback.
             r.Ride();
             r.Frame();
             EXPECT_EQ(r.Stats().AdditiveMultiplier, 1.0f) << "in flight";
             r.CompleteAll();
             r.Frame();
         },
         3.0f, 0},
        {"running out of energy takes the raise back",
         [](ScoreRun& r) {
             r.Ride();
             r.Frame();
             r.CompleteAll();
             r.Frame();
             r.RideEnds(BoardStateChangeReason::EnergyEmpty);
             r.Frame();
         },
         1.0f, 0},
        {"a ride shorter than its flight neither raises nor lowers",
         [](ScoreRun& r) {
             // The end of the ride removes the pending feedback, so CompleteAll finds nothing to
             // land. Taking 2 back here without having given it would leave 1 - 2 = -1.
             r.Ride();
             r.Frame();
             r.RideEnds(BoardStateChangeReason::EnergyEmpty);
             r.Frame();
             r.CompleteAll();
             r.Frame();
         },
         1.0f, 0},
        {"a ride ending in the frame its flight lands neither raises nor lowers",
         [](ScoreRun& r) {
             // The landing and the end reach the system in the same run. Whatever it handles
             // first, the raise and the take-back have to cancel out and leave 1.
             r.Ride();
             r.Frame();
             r.CompleteAll();
             r.RideEnds(BoardStateChangeReason::EnergyEmpty);
             r.Frame();
         },
         1.0f, 0},
        {"a collision alone leaves the raise; the energy running out after it takes it back",
         [](ScoreRun& r) {
             // The collision arrives while the charge is still draining, so the ride's raise has
             // to be remembered across it. The later event with the energy empty is the one that
             // takes it back.
             r.Ride();
             r.Frame();
             r.CompleteAll();
             r.Frame();
             r.RideEnds(BoardStateChangeReason::Collision, ChargeState::Draining);
             r.Frame();
             EXPECT_EQ(r.Stats().AdditiveMultiplier, 3.0f) << "after the collision";
             r.RideEnds(BoardStateChangeReason::EnergyEmpty);
             r.Frame();
         },
         1.0f, 0},
        {"a collision during the flight keeps the feedback flying",
         [](ScoreRun& r) {
             // Unlike an empty board, a collision does not cancel the pending feedback, so one is
             // left in flight and the factor is still 1.
             r.Ride();
             r.Frame();
             r.RideEnds(BoardStateChangeReason::Collision, ChargeState::Draining);
             r.Frame();
         },
         1.0f, 1},
        {"a deactivation with the charge disabled (death) leaves the raise",
         [](ScoreRun& r) {
             // The reason is the same as in the rows that lose the raise. Only the disabled charge
             // state differs, so the system has to look at both fields.
             r.Ride();
             r.Frame();
             r.CompleteAll();
             r.Frame();
             r.RideEnds(BoardStateChangeReason::EnergyEmpty, ChargeState::Disabled);
             r.Frame();
         },
         3.0f, 0},
        {"a ride takes back what it gave, not the multiplier raised since",
         [](ScoreRun& r) {
             // The ride gave 2 and the board is changed to 3 before it ends. Subtracting the
             // current value would leave 3 - 3 = 0, so the amount given has to be stored.
             r.Ride();
             r.Frame();
             r.CompleteAll();
             r.Frame();
             r.world.pool<PlayerBoardConfigComponent>().get(r.player).Multiplier = 3.0f;
             r.RideEnds(BoardStateChangeReason::EnergyEmpty);
             r.Frame();
         },
         1.0f, 0},
        {"two rides, the first short: only the second's raise stands",
         [](ScoreRun& r) {
             // Only the second ride's feedback may still exist when CompleteAll runs. Had the
             // first one survived, the result would be 1 + 2 + 2 = 5.
             r.Ride();
             r.Frame();
             r.RideEnds(BoardStateChangeReason::EnergyEmpty);
             r.Frame();
             r.Ride();
             r.Frame();
             r.CompleteAll();
             r.Frame();
         },
         3.0f, 0},
        {"an end without a ride changes nothing",
         [](ScoreRun& r) {
             // No raise is on record, so there is nothing to subtract, although the player's board
             // multiplier is 2.
             r.RideEnds(BoardStateChangeReason::EnergyEmpty);
             r.Frame();
         },
         1.0f, 0},
    };
    for (const Case& c : cases) {
        ScoreRun run;
        run.Start();
        c.script(run);
        EXPECT_FLOAT_EQ(run.Stats().AdditiveMultiplier, c.additive) << c.name;
        EXPECT_EQ(run.Count(ScoreFeedbackType::Multiplier), c.pendingMultiplierFeedback) << c.name;
    }
}

TEST(ScoreSystem, ARideMakesMultiplierFeedbackOfTheBoardMultiplier) {
    ScoreRun run;
    run.Start();
    // The value is read from the player's component when the ride starts, so it has to change
    // before Ride is handled. It differs from the fixture's 2 to show that it is the one used.
    run.world.pool<PlayerBoardConfigComponent>().get(run.player).Multiplier = 2.5f;
    run.Ride();
    run.Frame();
    const plat::ecs::Entity e = run.world.filter(plat::ecs::Mask().inc<ScoreFeedbackComponent>()).first();
    ASSERT_NE(e, plat::ecs::kNoEntity);
    const ScoreFeedbackComponent& f = run.world.pool<ScoreFeedbackComponent>().get(e);
    EXPECT_EQ(f.FeedbackType, ScoreFeedbackType::Multiplier);
    EXPECT_EQ(f.BaseValue, 0.0f);
    EXPECT_EQ(f.AdditiveMultiplier, 2.5f);
    // A ride raises only the additive factor and leaves this one at 0. Multiplier() treats it as
    // 1, so the widget's value is 2.5 * 1 and not 0.
    EXPECT_EQ(f.MultiplicativeMultiplier, 0.0f);
    EXPECT_EQ(f.Multiplier(), 2.5f) << "the flying widget shows x2.5";
    EXPECT_TRUE(run.world.pool<TriggerFeedbackComponent>().get(e).IsTriggered);
    run.CompleteAll();
    run.Frame();
    EXPECT_EQ(run.Stats().MultiplicativeMultiplier, 1.0f) << "a zero factor multiplies by 1";
}

TEST(ScoreSystem, LeavingTheRunSettlesPendingScoreAndEndsTheStatistics) {
    // The fraction makes the rounding visible: two sacks floored one by one give 2 + 2 = 4, while
    // flooring their sum would give 5.
    ScoreRun run(1, [](StatsConfig& s) { s.ScorePerCoinSack = 2.5f; });
    run.Start();
    run.Push(CoinSackPickedUp{});
    run.Push(CoinSackPickedUp{});
    run.Push(SecretStarPickedUp{2, true});
    run.Push(MagnetPickedUp{});
    run.Ride();
    run.Frame();
    // The magnet's score feedback lands in the last frame but is not yet taken.
    for (const plat::ecs::Entity e : run.world.filter(plat::ecs::Mask().inc<ScoreFeedbackComponent>()).entities())
        if (run.world.pool<ScoreFeedbackComponent>().get(e).BaseValue == 50.0f)
            run.world.pool<TriggerFeedbackComponent>().get(e).IsCompleted = true;
    // Set after the last frame and before End, because End adds the pending credits on top of the
    // value it finds here. The total is 100 + 4 + 50 = 154, and the star and the ride have base
    // value 0.
    run.shared.Run->Score = 100;

    run.End();
    EXPECT_EQ(run.shared.Run->Score, 100 + 2 + 2 + 50) << "each credit floored on its own; multipliers add nothing";
    EXPECT_FALSE(run.HasStats());
    EXPECT_EQ(run.world.filter(plat::ecs::Mask().inc<ScoreFeedbackComponent>()).size(), 0);
    EXPECT_EQ(run.world.filter(plat::ecs::Mask().inc<PowerupFeedbackComponent>()).size(), 0)
        << "the magnet's power-up feedback, still in flight, goes too";
    // Leaving the run deletes the feedback and the statistics entity, but the player is not the
    // score system's to remove.
    EXPECT_TRUE(run.world.is_alive(run.player));

    // The same system object is entered again, so anything it kept from the first run would show
    // up in these statistics.
    run.Start();
    EXPECT_EQ(run.Stats().Score, 0.0f) << "the next run starts afresh";
    EXPECT_EQ(run.Stats().SecretStars, 0);
}

TEST(ScoreSystem, PendingScoreBeyondTheIntRangeSaturatesTheRunsScore) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* what;
        std::int32_t score;
        float pending;
        std::int32_t expected;
    };
    // In the second row the credit itself fits and only the sum overflows, so clamping the credit
    // alone is not enough. In the last row 50.9 is floored to 50 before it is added, which gives
    // 150.
    const Case cases[] = {
        {"a credit beyond the range", 100, 3.0e9f, Max},
        {"a sum beyond the range", Max - 10, 50.0f, Max},
        {"a negative credit beyond the range", 0, -3.0e9f, Min},
        {"an infinite credit", 0, std::numeric_limits<float>::infinity(), Max},
        {"within the range", 100, 50.9f, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScoreRun run;
        run.Start();
        run.Push(MagnetPickedUp{});
        run.Frame();
        // A magnet makes a single score feedback, whose base value is replaced here while it is
        // pending. This feeds End extreme values without authoring them in the config.
        for (const plat::ecs::Entity e : run.world.filter(plat::ecs::Mask().inc<ScoreFeedbackComponent>()).entities())
            run.world.pool<ScoreFeedbackComponent>().get(e).BaseValue = c.pending;
        run.shared.Run->Score = c.score;
        run.End();
        EXPECT_EQ(run.shared.Run->Score, c.expected);
    }
}

TEST(ScoreSystem, TheRunsCoinsStopAtTheEndOfTheIntRange) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    ScoreRun run;
    run.Start();
    // Only 3 more coins fit, so a pickup of 10 would overflow by 7. Signed overflow is undefined
    // in C++, so the limit has to be applied before or instead of the plain addition.
    run.Stats().Coins = Max - 3;
    run.Push(CoinPickedUp{10, true});
    run.Frame();
    EXPECT_EQ(run.Stats().Coins, Max) << "not wrapped round to a negative count";
}

TEST(ScoreSystem, ARideOfAnEarlierRunIsNotTakenBackFromTheNext) {
    ScoreRun run;
    run.Start();
    run.Ride();
    run.Frame();
    run.CompleteAll();
    run.Frame();
    // The raise of 2 has landed and is still on record when the run is left. The system object
    // lives on into the next run, so the record has to be dropped, or the ride end below would
    // give 1 - 2 = -1.
    run.End();
    run.Start();
    run.RideEnds(BoardStateChangeReason::EnergyEmpty);
    run.Frame();
    EXPECT_EQ(run.Stats().AdditiveMultiplier, 1.0f);
}

TEST(ScoreSystem, WithoutRunStatisticsAFrameDoesNothing) {
    ScoreRun run;
    run.Start();
    run.End();
    run.Start();
    // Start has just created the statistics, so they are removed by hand. The magnet must then be
    // ignored altogether, without leaving feedback that has nothing to be credited to.
    run.world.del_entity(run.world.filter(plat::ecs::Mask().inc<RunStatsComponent>()).first());
    run.Push(MagnetPickedUp{});
    run.Frame();
    EXPECT_EQ(run.FeedbackCount(), 0);
}

TEST(ScoreSystem, AnUnusableStatsConfigIsRefusedNamingTheAsset) {
    ScoreRun run;
    // This config is built without ScoreRun's Author, so only the coin value is set. The exception
    // has to come from the constructor, before a run can start with missing values.
    StatsConfig unauthored;
    unauthored.set_name("Stats");
    unauthored.ScorePerCoin = 10.0f;
    try {
        ScoreSystem system(unauthored, run.dashers, run.audio);
        FAIL() << "a config without score values was taken";
    } catch (const plat::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("StatsConfig 'Stats' is not usable"), std::string::npos) << message;
        EXPECT_NE(message.find("ScorePerMagnet is not authored"), std::string::npos) << message;
        // The trailing space matters: ScorePerCoinSack and ScorePerCoinDoubler begin with the same
        // letters and may rightly appear in the message, since neither is authored.
        EXPECT_EQ(message.find("ScorePerCoin "), std::string::npos) << "the authored value is fine: " << message;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
