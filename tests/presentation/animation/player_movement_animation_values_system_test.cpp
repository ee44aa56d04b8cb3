/*
 * Checks how PlayerMovementAnimationValuesSystem condenses a player's gameplay components into the
 * record that the animations read. ValuesScene holds one player, and its Be() turns a set of state
 * bits into marker components before an update. The first test walks a single scene through a
 * chain of states and compares the flags raised at each change, so every row builds on the one
 * before it. The second looks at the copied details and at what remains of them once their state
 * has ended.
 */
#include "presentation/animation/player_movement_animation_values_system.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {
namespace {

using Direction = Lanes::Direction;

// The player's states, as the marker components present in one update.
enum StateBits : std::uint32_t {
    Grounded = 1 << 0,
    Jump = 1 << 1,
    Roll = 1 << 2,
    Dive = 1 << 3,
    Curve = 1 << 4,
    Tarp = 1 << 5,
    Stumble = 1 << 6,
    // Both death bits produce the same Dying component; DieTerminated also sets its Terminated
    // field, which keeps the death from raising a trigger.
    Die = 1 << 7,
    DieTerminated = 1 << 8,
    Revive = 1 << 9,
    Rewind = 1 << 10,
    RewindPossible = 1 << 11,
};
// The flags raised in one update.
enum TriggerBits : std::uint32_t {
    // Each position has to equal the index of its flag in the array of Raised(), so a new flag
    // must be added in the same place in both.
    GroundedT = 1 << 0,
    JumpT = 1 << 1,
    RollT = 1 << 2,
    DiveT = 1 << 3,
    CurveT = 1 << 4,
    TarpT = 1 << 5,
    StumbleBeginT = 1 << 6,
    StumbleEndT = 1 << 7,
    DieT = 1 << 8,
    ReviveT = 1 << 9,
    RewindT = 1 << 10,
};

// Packs the flags into one number, so a single comparison catches a missing flag as well as one
// too many. A tarp and a catapult in the same update set bits 5 and 4, giving 32 + 16 = 48, which
// is TarpT | CurveT.
std::uint32_t Raised(const PlayerAnimationValuesComponent& v) {
    std::uint32_t bits = 0;
    const bool flags[] = {v.GroundedTriggered, v.JumpingTriggered,  v.RollingTriggered,        v.DivingTriggered,
                          v.CurvingTriggered,  v.TarpingTriggered,  v.StumblingBeginTriggered, v.StumblingEndTriggered,
                          v.DyingTriggered,    v.RevivingTriggered, v.RewindingTriggered};
    for (std::uint32_t i = 0; i < std::size(flags); ++i) bits |= flags[i] ? 1u << i : 0u;
    return bits;
}

class ValuesScene {
public:
    ValuesScene() {
        group.add(std::make_shared<PlayerMovementAnimationValuesSystem>());
        group.inject();
        group.init();
        // Just the components that are there throughout. Those of passing states are added and
        // removed by Be() or by the tests themselves.
        world.pool<Player>().add(player);
        world.pool<PlayerAnimationValuesComponent>().add(player);
        world.pool<Position>().add(player);
        world.pool<Velocity>().add(player);
        world.pool<Speed>().add(player);
        world.pool<Character>().add(player);
        world.pool<PlayerLaneComponent>().add(player);
    }

    // The player in these states for the next update.
    void Be(std::uint32_t states, Direction lane) {
        Mark<Jumping>(states & Jump);
        Mark<Rolling>(states & Roll);
        Mark<Diving>(states & Dive);
        Mark<Curving>(states & Curve);
        Mark<PlayerOnTarpInteractionComponent>(states & Tarp);
        Mark<Stumbling>(states & Stumble);
        Mark<Dying>(states & (Die | DieTerminated));
        // Comes after Mark, as the component must exist before its field can be set.
        if (states & DieTerminated) world.pool<Dying>().get(player).Terminated = true;
        Mark<Reviving>(states & Revive);
        Mark<Rewinding>(states & Rewind);
        Mark<RewindEnabled>(states & RewindPossible);
        world.pool<Character>().get(player).IsGrounded = states & Grounded;
        world.pool<PlayerLaneComponent>().get(player).Direction = lane;
    }
    template <class T>
    void Mark(bool present) {
        plat::ecs::Pool<T>& pool = world.pool<T>();
        // A component that is already there is left untouched, so a state lasting over two rows is
        // the same one to the system and must raise nothing the second time.
        if (present && !pool.has(player)) pool.add(player);
        if (!present && pool.has(player)) pool.del(player);
    }
    const PlayerAnimationValuesComponent& Values() { return world.pool<PlayerAnimationValuesComponent>().get(player); }

    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group{world, &shared};
    const plat::ecs::Entity player = world.new_entity();
};

TEST(PlayerMovementAnimationValuesSystem, EachTriggeredFlagHoldsForTheOneUpdateItsStateBegins) {
    struct Row {
        const char* what;
        std::uint32_t states;
        Direction lane;
        std::uint32_t raised;
        Direction laneRaised;
        bool dying, recovering;
    };
    const Row rows[] = {
        {"the first update compares with the zeroed record", Grounded, Direction::None, GroundedT, Direction::None,
         false, false},
        {"a jump to the right", Jump, Direction::Right, JumpT, Direction::Right, false, false},
        {"still the same jump and lane change", Jump, Direction::Right, 0, Direction::None, false, false},
        {"a lane change reversed in mid-move, diving", Dive, Direction::Left, DiveT, Direction::Left, false, false},
        {"back to no direction fires nothing", Grounded | Roll, Direction::None, GroundedT | RollT, Direction::None,
         false, false},
        {"a tarp and a catapult", Grounded | Tarp | Curve, Direction::None, TarpT | CurveT, Direction::None, false,
         false},
        {"a stumble", Grounded | Stumble, Direction::None, StumbleBeginT, Direction::None, false, false},
        {"its end", Grounded, Direction::None, StumbleEndT, Direction::None, false, false},
        {"a death", Grounded | Die | RewindPossible, Direction::None, DieT, Direction::None, true, false},
        {"the same death, recovering", Grounded | Die, Direction::None, 0, Direction::None, true, true},
        {"reviving while the death lasts counts as no death", Grounded | Die | Revive, Direction::None, ReviveT,
         Direction::None, false, false},
        {"revived", Grounded | Revive, Direction::None, 0, Direction::None, false, false},
        {"dying again after the revive", Grounded | Die, Direction::None, DieT, Direction::None, true, false},
        {"a rewind", Grounded | Rewind, Direction::None, RewindT, Direction::None, false, false},
        {"a death that is terminated raises nothing", Grounded | DieTerminated, Direction::None, 0, Direction::None,
         true, false},
    };
    ValuesScene scene;
    // Row order is part of the test. GroundedT, for instance, is expected in the first row against
    // an empty record and again after the jumps and the dive, but not in the rows between which
    // the player stays on the ground.
    for (const Row& r : rows) {
        scene.Be(r.states, r.lane);
        scene.group.run();
        const PlayerAnimationValuesComponent& v = scene.Values();
        EXPECT_EQ(Raised(v), r.raised) << r.what;
        EXPECT_EQ(v.LaneChangeTriggered, r.laneRaised) << r.what;
        EXPECT_EQ(v.LaneChange, r.lane) << r.what;
        EXPECT_EQ(v.Dying, r.dying) << r.what;
        // False in the first update of a death and true in the one after it. A revive makes the
        // next death count as new, so DieT is raised again and recovering starts over at false.
        EXPECT_EQ(v.DyingRecovering, r.recovering) << r.what;
        EXPECT_EQ(v.Jumping, (r.states & Jump) != 0) << r.what;
        EXPECT_EQ(v.Rewinding, (r.states & Rewind) != 0) << r.what;
        EXPECT_EQ(v.RewindingPossible, (r.states & RewindPossible) != 0) << r.what;
    }
}

TEST(PlayerMovementAnimationValuesSystem, DetailsAreCopiedOnlyWhileTheirStateLasts) {
    ValuesScene scene;
    plat::ecs::World& world = scene.world;
    const plat::ecs::Entity p = scene.player;
    world.pool<Position>().get(p) = Position{-3.0f, 0.5f, 42.0f};
    world.pool<Velocity>().get(p) = Velocity{1.0f, 2.0f, 10.0f};
    world.pool<Speed>().get(p).Normalized = 0.25f;
    world.pool<Character>().get(p) = Character{{}, {}, false, 0.0f, 0.75f};
    // The first number is the time already spent rolling and the second the full length, so 1.0 -
    // 0.25 = 0.75 remains.
    world.pool<Rolling>().add(p) = Rolling{0.25f, 1.0f};
    world.pool<Stumbling>().add(p) =
        Stumbling{0.0f, 1.0f, true, StumbleSide::Left, StumbleDepth::Front, StumbleHeight::Low};
    world.pool<Dying>().add(p).Hit.Facing = CharacterCollision::Facing::Right;
    world.pool<Dying>().get(p).Died = true;
    world.pool<PlayerAnimationValuesComponent>().get(p).HoldingItem = true;  // as a magnet sets it
    scene.group.run();

    // A reference into the pool, so the checks after the later runs read fresh values without
    // fetching the record again.
    const PlayerAnimationValuesComponent& v = scene.Values();
    EXPECT_EQ(v.Position, plat::Vec3(-3.0f, 0.5f, 42.0f));
    EXPECT_EQ(v.Velocity, plat::Vec3(1.0f, 2.0f, 10.0f));
    EXPECT_FLOAT_EQ(v.ForwardVelocityNormalized, 0.25f);
    EXPECT_FLOAT_EQ(v.AirborneDuration, 0.75f);
    EXPECT_FLOAT_EQ(v.RollTimeLeft, 0.75f);
    EXPECT_TRUE(v.StumblingIsFlinch);
    EXPECT_EQ(v.StumblingSide, StumbleSide::Left);
    EXPECT_EQ(v.StumblingDepth, StumbleDepth::Front);
    EXPECT_EQ(v.StumblingHeight, StumbleHeight::Low);
    EXPECT_TRUE(v.DyingDead);
    EXPECT_EQ(v.DyingFacing, CharacterCollision::Facing::Right);
    EXPECT_TRUE(v.HoldingItem) << "the magnet's to write";

    // Duration is the elapsed time: 1.5 is past the length of 1.0, which would leave -0.5 and is
    // cut to 0.
    world.pool<Rolling>().get(p).Duration = 1.5f;
    // With their components gone, the two states part ways on what they leave behind: side, flinch
    // and facing keep their last values, while DyingDead goes back to false. Readers of the kept
    // details must look at the state or its trigger first.
    world.pool<Stumbling>().del(p);
    world.pool<Dying>().del(p);
    world.pool<Position>().get(p).Z += 1.0f;
    scene.group.run();
    EXPECT_FLOAT_EQ(v.RollTimeLeft, 0.0f) << "clamped at 0";
    EXPECT_EQ(v.Position.z, 43.0f);
    EXPECT_TRUE(v.StumblingIsFlinch) << "the stumble's details stay as they were";
    EXPECT_EQ(v.StumblingSide, StumbleSide::Left);
    EXPECT_FALSE(v.DyingDead);
    EXPECT_EQ(v.DyingFacing, CharacterCollision::Facing::Right) << "the facing stays";
    EXPECT_TRUE(v.HoldingItem);

    // Removing the component ends the roll, so this time the 0 comes without any elapsed time to
    // compute it from, and Rolling itself turns false.
    world.pool<Rolling>().del(p);
    scene.group.run();
    EXPECT_FLOAT_EQ(v.RollTimeLeft, 0.0f);
    EXPECT_FALSE(v.Rolling);
}

}  // namespace
}  // namespace zarn::tubeway2
