/*
 * Drives the death and revive systems together through a player's hits and checks how each one
 * ends: a reported death, a forgiven hit, a hit absorbed by the board or a rewind. Build has to
 * come first, then Hit marks the player as Dying and Frame runs both systems once. Frame returns
 * the death events, while Despawns reads the despawn events left by that same frame. Counters in
 * shared.Run and the recorded analytics show what a death adds to the run.
 */
#include "player/death/player_death_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ecs/systems.hpp"
#include "player/death/revive_system.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/events/despawn_event.hpp"
#include "support/recording_analytics_poster.hpp"

namespace zarn::tubeway2 {
namespace {

class PlayerDeathFlowTest : public ::testing::Test {
protected:
    void Build(bool invincible = false) {
        revive.RevivesAllowed = 1;
        revive.Price = 1;
        group->add(std::make_shared<PlayerDeathSystem>(movement, revive, nullptr, invincible));
        group->add(std::make_shared<ReviveSystem>());
        group->inject();
        group->init();
        player = world.new_entity();
        world.pool<Player>().add(player);
        // The revive test expects this exact position in its despawn event, and the analytics test
        // expects the speed of 14 below as run_speed.
        world.pool<Position>().add(player) = Position{1.5f, 0.0f, 120.0f};
        world.pool<Speed>().add(player).Actual = 14.0f;
    }
    // Stands in for the collision code by adding Dying directly. The tests call it again only
    // after the previous Dying has been removed.
    void Hit(bool recoverable = true, bool terminated = false) {
        Dying& d = world.pool<Dying>().add(player);
        d.Recoverable = recoverable;
        d.Terminated = terminated;
    }
    // One frame of dt seconds; the death events it pushed.
    std::vector<DeathEvent> Frame(float dt = 1.0f / 60.0f) {
        // Events are cleared at the start and not after the run, so Despawns can still read them
        // until the next Frame.
        shared.Events.ResetAll();
        shared.Time.Delta = dt;
        group->run();
        std::vector<DeathEvent> events;
        for (const DeathEvent& e : shared.Events.All<DeathEvent>()) events.push_back(e);
        return events;
    }
    std::vector<DespawnEvent> Despawns() {
        std::vector<DespawnEvent> events;
        for (const DespawnEvent& e : shared.Events.All<DespawnEvent>()) events.push_back(e);
        return events;
    }
    // Only the type of the argument matters, so callers pass an empty component such as Dying{} to
    // choose the pool.
    bool Has(auto tag) { return world.pool<decltype(tag)>().has(player); }

    PlayerMovementConfig movement;
    ReviveConfig revive;
    zarn::testing::ScopedRecordingPoster recorder;
    plat::ecs::World world;
    SharedData shared;
    std::unique_ptr<plat::ecs::Systems> group = std::make_unique<plat::ecs::Systems>(world, &shared);
    plat::ecs::Entity player = plat::ecs::kNoEntity;
};

TEST_F(PlayerDeathFlowTest, DeathReviveAndSecondDeath) {
    Build();
    // Added so the test can see that a revive removes Stumbling along with Dying.
    world.pool<Stumbling>().add(player);
    Hit();
    std::vector<DeathEvent> deaths = Frame();
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_TRUE(deaths[0].CanRevive);
    EXPECT_FALSE(deaths[0].Terminated);
    EXPECT_EQ(shared.Run->DeathCount, 1);
    EXPECT_TRUE(Frame().empty()) << "a death is reported once";
    EXPECT_TRUE(Has(Dying{}));

    // Accepted: the revive flow counts it and adds Reviving for one pass.
    shared.Run->RevivedTimes += 1;
    world.pool<Reviving>().add(player);
    Frame();
    const std::vector<DespawnEvent> despawns = Despawns();
    ASSERT_EQ(despawns.size(), 1u);
    // An empty root means there is no hit object to start from, so the clearing goes by the
    // player's position.
    EXPECT_FALSE(despawns[0].Root);
    EXPECT_EQ(despawns[0].Position, plat::Vec3(1.5f, 0.0f, 120.0f));
    EXPECT_FALSE(Has(Dying{}));
    EXPECT_FALSE(Has(Stumbling{}));
    // Reviving lasts one pass, and if it stayed, the next hit would meet a player who is still
    // being revived.
    world.pool<Reviving>().del(player);

    Hit();
    deaths = Frame();
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_FALSE(deaths[0].CanRevive) << "RevivesAllowed 1 is used up";
    EXPECT_EQ(shared.Run->DeathCount, 2);
}

// The fixture is invincible, which swallows recoverable hits without a death event, so the one
// event here shows that a terminated hit gets past it.
TEST_F(PlayerDeathFlowTest, TerminatedDeathIsNeitherForgivenNorRevivable) {
    Build(/*invincible=*/true);
    Hit(/*recoverable=*/false, /*terminated=*/true);
    const std::vector<DeathEvent> deaths = Frame();
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_TRUE(deaths[0].Terminated);
}

TEST_F(PlayerDeathFlowTest, InvincibleForgivesEveryRecoverableHit) {
    Build(/*invincible=*/true);
    // Three hits are more than the one revive allowed, so forgiving them cannot depend on that
    // limit. Dying has to be gone after each frame for the next Hit to start afresh.
    for (int i = 0; i < 3; ++i) {
        Hit();
        EXPECT_TRUE(Frame().empty());
        ASSERT_EQ(Despawns().size(), 1u);
        EXPECT_FALSE(Has(Dying{}));
    }
    EXPECT_EQ(shared.Run->DeathCount, 0);
}

TEST_F(PlayerDeathFlowTest, BoardAbsorbsOneHit) {
    Build();
    // One collision is left: the first hit takes it to 0 and raises HoverboardHits to 1, and the
    // second finds none left and becomes a death. The component itself stays on the player at 0.
    world.pool<PlayerBoardRideComponent>().add(player).RemainingCollisions = 1;
    Hit();
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(Despawns().size(), 1u);
    EXPECT_FALSE(Has(Dying{}));
    EXPECT_EQ(world.pool<PlayerBoardRideComponent>().get(player).RemainingCollisions, 0);
    EXPECT_EQ(shared.Run->HoverboardHits, 1);
    Hit();
    EXPECT_EQ(Frame().size(), 1u) << "the next hit is not absorbed";
}

TEST_F(PlayerDeathFlowTest, CheckpointRewindsAfterTheDelayWithoutDeath) {
    Build();
    world.pool<RewindEnabled>().add(player);
    world.pool<RewindCheckpoint>().add(player);
    Hit();
    // Two frames of half the delay add up to exactly the delay, so reaching it must be enough.
    // Until then Dying stays on the player, and then ForceRewind takes its place with no death
    // counted and no analytics sent.
    const float delay = movement.RewindStartDelay();
    EXPECT_TRUE(Frame(delay * 0.5f).empty());
    EXPECT_FALSE(Has(ForceRewind{}));
    EXPECT_TRUE(Has(Dying{}));
    EXPECT_TRUE(Frame(delay * 0.5f).empty());
    EXPECT_TRUE(Has(ForceRewind{}));
    EXPECT_FALSE(Has(Dying{}));
    EXPECT_EQ(shared.Run->DeathCount, 0);
    EXPECT_TRUE(recorder->Events.empty());
}

TEST_F(PlayerDeathFlowTest, RunFinishReportsTheRun) {
    Build();
    // A time of 2.5 tells the rounding modes apart: halves to even gives 2, halves upward would
    // give 3. Cutting off the fraction would also give 2, but the 41.6 below has to become 42,
    // which rules that out.
    shared.Run->HoverboardTime = 2.5f;
    shared.Run->RunTime = 41.6f;
    shared.Run->DistanceRan = 512;
    shared.Run->Score = 900;
    shared.Run->AnalyticsPickedUpItems["coin"] = 12;
    Hit();
    Frame();
    ASSERT_EQ(recorder->Events.size(), 1u);
    EXPECT_EQ(recorder->Events[0].Name, "run_finish");
    EXPECT_EQ(recorder->Events[0].Kind, AnalyticsRecordKind::Plain);
    using analytics::ParameterValue;
    // Values the test leaves unset are listed too, as zeros, empty strings or empty maps, because
    // the whole map is compared and a missing or extra key fails the test.
    const analytics::ParameterMap expected{
        {"itm_collected", analytics::IntMap{{"coin", 12}}},
        {"hoverboard_hits", 0},
        {"hoverboard_time", 2},  // halves to even
        {"chunk_id", std::string()},
        {"position", 512},
        {"character", std::string()},
        {"character_lvl", 1},  // a dasher without an entry is at level 1
        {"score", 900},
        {"run_no", 2},  // the death count after this death, plus one
        {"game_no", 1},
        {"run_speed", 14.0f},
        {"itm_used", analytics::IntMap{}},
        {"stumbles", 0},
        {"end_reason", std::string()},
        {"active_features", std::vector<std::string>{}},
        {"location", std::string()},
        {"run_time", 42},
    };
    EXPECT_TRUE(recorder->Events[0].Parameters == expected);
}

}  // namespace
}  // namespace zarn::tubeway2
