/*
 * Checks the rules that decide which movement states a player may enter and what each transition
 * adds, removes and writes. States are components on the player entity, and MovementHelper works
 * on them through the pools of the world given to Fill. The Can functions only answer whether a
 * request is allowed. The Transition functions for lanes refuse what is not allowed, while the
 * Force functions skip the tests of the current state but still ignore a lane out of bounds or a
 * missing checkpoint. The tests read the outcome straight from the components.
 */
#include "player/model/movement/movement_helper.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ecs/world.hpp"
#include "player/model/movement/player.hpp"

namespace zarn::tubeway2 {
namespace {

using Direction = Lanes::Direction;

// A player entity in a world of its own, grounded in the middle lane, with a helper over it.
class MovementHelperTest : public ::testing::Test {
protected:
    // Fill ties the helper to this world and has to come before any call on it. The position (1,
    // 2, 10) is deliberately not the origin, so the curve and rewind tests can tell a start taken
    // from the player from a default of 0.
    MovementHelperTest() {
        movement.Fill(world);
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<Character>().add(player).IsGrounded = true;
        world.pool<Position>().add(player) = Position{1.0f, 2.0f, 10.0f};
        world.pool<Velocity>().add(player);
        world.pool<PlayerLaneComponent>().add(player) = PlayerLaneComponent::Unmoving(0);
    }

    template <class T>
    bool Has() {
        return world.pool<T>().has(player);
    }
    // Hands out the stored component itself, so tests can assign through it to set up a situation.
    template <class T>
    T& Get() {
        return world.pool<T>().get(player);
    }
    template <class T>
    T& Add() {
        return world.pool<T>().add(player);
    }
    // Replaces the whole Character: not grounded, no time on the ground, and the given time in the
    // air.
    void Airborne(float seconds) { Get<Character>() = Character{{}, {}, false, 0.0f, seconds}; }

    plat::ecs::World world;
    MovementHelper movement;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
};

TEST_F(MovementHelperTest, AJumpIsForgivenForTheCoyoteTimeAfterLeavingTheGround) {
    EXPECT_TRUE(movement.CanJump(player, 0.15f));
    // With a limit of 0.15, 0.1 seconds in the air still allow a jump and 0.2 do not. Rolling gets
    // no such grace, and diving is possible only because the player is off the ground or at least
    // not ruled out by being there.
    Airborne(0.1f);
    EXPECT_TRUE(movement.CanJump(player, 0.15f));
    Airborne(0.2f);
    EXPECT_FALSE(movement.CanJump(player, 0.15f));
    EXPECT_FALSE(movement.CanRoll(player)) << "a roll needs the ground";
    EXPECT_TRUE(movement.CanDive(player));
}

TEST_F(MovementHelperTest, StatesThatRuleOutEachRequest) {
    struct Case {
        const char* state;
        void (*enter)(plat::ecs::World&, plat::ecs::Entity);
        bool jump, roll, laneChange;
    };
    // The columns are jump, roll and lane change, all asked while grounded. Rolling rules out
    // another roll but not a jump, and diving the reverse. Dying and rewinding also block the
    // lanes, whereas reviving leaves lane changes open.
    const Case cases[] = {
        {"jumping", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Jumping>().add(e); }, false, false, true},
        {"rolling", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Rolling>().add(e); }, true, false, true},
        {"stomping", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Stomping>().add(e); }, true, true, true},
        {"stumbling", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Stumbling>().add(e); }, true, true, true},
        {"curving", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Curving>().add(e); }, true, false, true},
        {"diving", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Diving>().add(e); }, false, true, true},
        {"dying", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Dying>().add(e); }, false, false, false},
        {"rewinding", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Rewinding>().add(e); }, false, false,
         false},
        {"reviving", [](plat::ecs::World& w, plat::ecs::Entity e) { w.pool<Reviving>().add(e); }, false, false, true},
    };
    for (const Case& c : cases) {
        // Each row gets its own world, so a state entered for one row cannot influence the next.
        plat::ecs::World w;
        MovementHelper m;
        m.Fill(w);
        const plat::ecs::Entity e = w.new_entity();
        w.pool<Player>().add(e);
        w.pool<Character>().add(e).IsGrounded = true;
        // CanChangeLane reads the lane record, so the player needs one even with its default
        // values.
        w.pool<PlayerLaneComponent>().add(e);
        c.enter(w, e);
        EXPECT_EQ(m.CanJump(e, 0.15f), c.jump) << c.state;
        EXPECT_EQ(m.CanRoll(e), c.roll) << c.state;
        EXPECT_EQ(m.CanChangeLane(e, Direction::Left), c.laneChange) << c.state;
    }
}

TEST_F(MovementHelperTest, ALaneChangeCanOnlyBeReversed) {
    EXPECT_FALSE(movement.CanChangeLane(player, Direction::None));
    movement.TransitionLaneChange(player, Direction::Right);
    EXPECT_EQ(Get<PlayerLaneComponent>().Target, 1);
    EXPECT_TRUE(movement.IsChangingLane(player));
    EXPECT_FALSE(movement.CanChangeLane(player, Direction::Right)) << "never extended";
    // The transition makes the same test as CanChangeLane, so a second move to the right changes
    // nothing and the target stays 1 instead of becoming 2.
    movement.TransitionLaneChange(player, Direction::Right);
    EXPECT_EQ(Get<PlayerLaneComponent>().Target, 1);
    ASSERT_TRUE(movement.CanChangeLane(player, Direction::Left));
    movement.TransitionLaneChange(player, Direction::Left);
    EXPECT_EQ(Get<PlayerLaneComponent>().Target, 0) << "back to the lane it came from";
    EXPECT_EQ(Get<PlayerLaneComponent>().Direction, Direction::Left);

    // Lane 2 is outside the bounds, so the running move back to lane 0 carries on untouched.
    movement.ForceTransitionToLane(player, 2);
    EXPECT_EQ(Get<PlayerLaneComponent>().Target, 0) << "a forced move out of the bounds is ignored";
    movement.ForceTransitionToLane(player, -1);
    EXPECT_TRUE(Get<PlayerLaneComponent>().IsForced);
    EXPECT_EQ(Get<PlayerLaneComponent>().Target, -1) << "forced even while changing lane";
    EXPECT_FALSE(movement.CanChangeLane(player, Direction::Right)) << "a forced change cannot be reversed";
}

TEST_F(MovementHelperTest, TransitionsReplaceTheStatesTheyExclude) {
    // The states are attached directly, bypassing the transitions, to get a combination for the
    // jump to clear.
    Add<Rolling>();
    Add<Stomping>();
    // The velocity goes to two places: the Jumping state remembers the take-off value, and
    // Velocity.Vertical is what moves the player.
    movement.TransitionJump(player, 13.0f);
    EXPECT_FALSE(Has<Rolling>());
    EXPECT_FALSE(Has<Stomping>());
    EXPECT_EQ(Get<Jumping>().InitialVelocity, 13.0f);
    EXPECT_EQ(Get<Velocity>().Vertical, 13.0f);

    movement.TransitionDive(player, -9.0f);
    EXPECT_FALSE(Has<Jumping>());
    EXPECT_EQ(Get<Diving>().InitialVelocity, -9.0f);
    EXPECT_EQ(Get<Velocity>().Vertical, -9.0f);

    // A dive landing: forced roll and stomp together.
    movement.ForceTransitionRoll(player, 0.54f);
    // The roll and the stomp must be able to exist together, so neither forced transition may
    // remove the other; both do end the dive.
    movement.ForceTransitionStomp(player, 0.25f);
    EXPECT_FALSE(Has<Diving>());
    EXPECT_EQ(Get<Rolling>().TotalDuration, 0.54f);
    EXPECT_EQ(Get<Stomping>().TotalDuration, 0.25f);
    // Forcing a roll during a roll starts it over with the new duration, 0.3 in place of 0.54.
    movement.ForceTransitionRoll(player, 0.3f);
    EXPECT_TRUE(Has<Stomping>()) << "a forced roll leaves the stomp";
    EXPECT_EQ(Get<Rolling>().TotalDuration, 0.3f);

    // A forced jump also breaks off a rewind, a state in which CanJump would refuse.
    Add<Rewinding>();
    movement.ForceTransitionJump(player, 5.0f);
    EXPECT_FALSE(Has<Rewinding>());
    EXPECT_FALSE(Has<Rolling>());
    EXPECT_EQ(Get<Jumping>().Duration, 0.0f);
}

TEST_F(MovementHelperTest, ACurveStartsAtThePlayerAndAHalfArcEndsInTheMiddle) {
    Add<Jumping>();
    // The arc is 20 long and starts at the player's z of 10, so the full arc would end at 30. As a
    // half arc it really ends at 20, and completion is judged by that value.
    movement.ForceTransitionCurve(player, 4.0f, 20.0f, true);
    EXPECT_FALSE(Has<Jumping>());
    const Curving& curve = Get<Curving>();
    EXPECT_EQ(curve.StartY, 2.0f);
    EXPECT_EQ(curve.StartZ, 10.0f);
    EXPECT_EQ(curve.EndZ, 30.0f);
    EXPECT_EQ(curve.EndZReal, 20.0f);
    // Being grounded alone must not complete the curve, because the player usually stands on the
    // ground when it begins.
    EXPECT_FALSE(movement.IsCurveCompleted(player)) << "no progress yet, though grounded";
    Get<Position>().Z = 20.0f;
    EXPECT_TRUE(movement.IsCurveCompleted(player));
}

TEST_F(MovementHelperTest, ARewindHeadsForTheCheckpointInItsLane) {
    // The player has neither RewindEnabled nor a checkpoint yet, and the forced transition then
    // leaves everything as it is.
    movement.ForceTransitionRewind(player, 2.0f);
    EXPECT_FALSE(Has<Rewinding>()) << "without a checkpoint nothing happens";

    Add<RewindEnabled>();
    Add<RewindCheckpoint>().Position = plat::Vec3(-3.0f, 2.0f, 4.0f);
    Add<Stumbling>();
    // A lane change is under way to show that the rewind cancels it.
    Get<PlayerLaneComponent>() = PlayerLaneComponent::MoveRightFrom(PlayerLaneComponent::Unmoving(0));
    ASSERT_TRUE(movement.CanRewind(player));
    movement.ForceTransitionRewind(player, 2.0f);
    const Rewinding& rewind = Get<Rewinding>();
    EXPECT_EQ(rewind.Destination, plat::Vec3(-3.0f, 2.0f, 4.0f));
    // From (1, 2, 10) to (-3, 2, 4) the differences are 4, 0 and 6, so the distance is sqrt(16 +
    // 36) = sqrt(52), and at speed 2 it takes about 3.6 seconds.
    EXPECT_NEAR(rewind.TotalDuration, std::sqrt(52.0f) / 2.0f, 1e-5f) << "straight-line distance over speed";
    EXPECT_FALSE(Has<Stumbling>());
    EXPECT_FALSE(Get<PlayerLaneComponent>().IsMoving);
    // The lane comes from the checkpoint's x of -3 and is set at once, before the player has
    // travelled there.
    EXPECT_EQ(Get<PlayerLaneComponent>().Current, -1);
    EXPECT_FALSE(movement.CanRewind(player)) << "already rewinding";
}

TEST_F(MovementHelperTest, DyingKeepsTheHitAndQuittingForgetsTheCheckpoint) {
    Add<Jumping>();
    Add<RewindEnabled>();
    Add<RewindCheckpoint>();
    HitData hit;
    hit.Facing = CharacterCollision::Facing::Front;
    // The two flags are recoverable and terminated, in that order. Dying leaves the checkpoint in
    // place, while QuitRun below removes it together with RewindEnabled.
    movement.ForceTransitionToDying(player, hit, true, false);
    EXPECT_FALSE(Has<Jumping>());
    EXPECT_TRUE(movement.IsDying(player));
    EXPECT_FALSE(movement.IsDead(player));
    EXPECT_TRUE(Get<Dying>().Recoverable);
    EXPECT_EQ(Get<Dying>().Hit.Facing, CharacterCollision::Facing::Front);
    EXPECT_TRUE(Has<RewindCheckpoint>());

    // Died is set by hand so that the next transition has something to clear: QuitRun builds a
    // fresh Dying instead of changing the old one, and IsDead turns false again.
    Get<Dying>().Died = true;
    movement.QuitRun(player, HitData{}, false, true);
    EXPECT_FALSE(movement.IsDead(player)) << "made anew";
    EXPECT_TRUE(Get<Dying>().Terminated);
    EXPECT_FALSE(Has<RewindEnabled>());
    EXPECT_FALSE(Has<RewindCheckpoint>());
}

}  // namespace
}  // namespace zarn::tubeway2
