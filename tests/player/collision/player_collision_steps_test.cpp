// Gathering the move's hits and the analysis table that turns them into stumbles and deaths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "player/collision/player_collision_analyze_step.hpp"
#include "player/collision/player_collision_gather_step.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/rewinding.hpp"
#include "player/support/player_scene.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::Vec3;
using Facing = CharacterCollision::Facing;
using Height = CharacterCollision::Height;
using Offset = CharacterCollision::FrontalImpactOffset;
using Depth = CharacterCollision::SideImpactDepth;
using Dir = Lanes::Direction;
using Step = PlayerCollisionAnalyzeStep;
using Kind = Step::CollisionKind;
using testing::PlayerScene;

// A hit made here has no scene object. A test that reads the object's name or its handle sets
// SceneObject itself afterwards.
HitData Hit(Facing facing, Height height, Offset offset = Offset::Middle, Depth depth = Depth::Middle) {
    HitData hit;
    hit.Facing = facing;
    hit.Height = height;
    hit.FrontalImpactOffset = offset;
    hit.SideImpactDepth = depth;
    return hit;
}

// The parts of a collision that the rule tables decide. The hit itself is left out, so the
// defaulted == compares just kind, side, depth and height, and gtest can compare whole vectors of
// them.
struct Outcome {
    Kind kind;
    StumbleSide side;
    StumbleDepth depth;
    StumbleHeight height;
    bool operator==(const Outcome&) const = default;
};

// Reads up to Count and no further, because slots past it can still hold old entries after a
// Clear. The order of the entries is kept, so the expected lists below also fix the order in which
// rules add them.
std::vector<Outcome> Entries(const Step::CollisionBuffer& buffer) {
    std::vector<Outcome> out;
    for (std::int32_t i = 0; i < buffer.Count(); ++i)
        out.push_back({buffer[i].Kind, buffer[i].Side, buffer[i].Depth, buffer[i].Height});
    return out;
}

// None, None and Middle are also what an entry gets when it is added with just a hit and a kind,
// as the buffer test further down shows.
constexpr Outcome kFatal{Kind::Fatal, StumbleSide::None, StumbleDepth::None, StumbleHeight::Middle};
constexpr Outcome kLow{Kind::Normal, StumbleSide::None, StumbleDepth::Front, StumbleHeight::Low};
constexpr Outcome kBackLow{Kind::Normal, StumbleSide::None, StumbleDepth::Back, StumbleHeight::Low};

// One hit can match several rules, and each match adds its own entry. Two directions are easy to
// mix up: a corner of a front face gives a stumble on the opposite side (right corner, moving
// right, side Left), while a side face gives a stumble on its own side (facing Left, moving left,
// side Left).
TEST(PlayerCollisionRules, EachHitMatchesTheRulesOfItsFacingHeightPlaceAndTheLaneDirection) {
    struct Case {
        const char* name;
        HitData hit;
        Dir direction;
        std::vector<Outcome> expected;
    };
    // Height decides between neighbours here. A back corner at Center needs a move into it and
    // gives depth Back; at Bottom it needs no move and gives kLow, then kBackLow; at Top it gives
    // nothing even when moving into it. A mid-depth side, in contrast, still matches at Top.
    const Case cases[] = {
        {"the middle of a front face kills", Hit(Facing::Front, Height::Center), Dir::None, {kFatal}},
        {"so does its top band", Hit(Facing::Front, Height::Top), Dir::Right, {kFatal}},
        {"a low front face is a stumble with a hop", Hit(Facing::Front, Height::Bottom), Dir::None, {kLow}},
        {"the right corner while moving right",
         Hit(Facing::Front, Height::Center, Offset::RightCorner),
         Dir::Right,
         {{Kind::Normal, StumbleSide::Left, StumbleDepth::Front, StumbleHeight::Middle}}},
        {"the right corner while moving left", Hit(Facing::Front, Height::Center, Offset::RightCorner), Dir::Left, {}},
        {"the right corner while not changing lanes",
         Hit(Facing::Front, Height::Top, Offset::RightCorner),
         Dir::None,
         {}},
        {"the left corner while moving left",
         Hit(Facing::Front, Height::Top, Offset::LeftCorner),
         Dir::Left,
         {{Kind::Normal, StumbleSide::Right, StumbleDepth::Front, StumbleHeight::Middle}}},
        {"a side in the middle while moving into it",
         Hit(Facing::Left, Height::Center, Offset::Middle, Depth::Middle),
         Dir::Left,
         {{Kind::Normal, StumbleSide::Left, StumbleDepth::None, StumbleHeight::Middle}}},
        {"its front corner too",
         Hit(Facing::Right, Height::Center, Offset::Middle, Depth::FrontCorner),
         Dir::Right,
         {{Kind::Normal, StumbleSide::Right, StumbleDepth::None, StumbleHeight::Middle}}},
        {"the side rules have no height condition",
         Hit(Facing::Right, Height::Top, Offset::Middle, Depth::Middle),
         Dir::Right,
         {{Kind::Normal, StumbleSide::Right, StumbleDepth::None, StumbleHeight::Middle}}},
        {"a side while moving away from it",
         Hit(Facing::Left, Height::Center, Offset::Middle, Depth::Middle),
         Dir::Right,
         {}},
        {"a side while not changing lanes", Hit(Facing::Right, Height::Center), Dir::None, {}},
        {"a back corner while moving into it",
         Hit(Facing::Left, Height::Center, Offset::Middle, Depth::BackCorner),
         Dir::Left,
         {{Kind::Normal, StumbleSide::Left, StumbleDepth::Back, StumbleHeight::Middle}}},
        {"a low back corner in any direction: the bottom and the back-low rule",
         Hit(Facing::Right, Height::Bottom, Offset::Middle, Depth::BackCorner),
         Dir::None,
         {kLow, kBackLow}},
        {"a low side while moving into it: the bottom and the side rule",
         Hit(Facing::Left, Height::Bottom, Offset::Middle, Depth::Middle),
         Dir::Left,
         {kLow, {Kind::Normal, StumbleSide::Left, StumbleDepth::None, StumbleHeight::Middle}}},
        {"a high back corner", Hit(Facing::Right, Height::Top, Offset::Middle, Depth::BackCorner), Dir::Right, {}},
        {"an unclassified facing above the bottom band", Hit(Facing::All, Height::Center), Dir::Right, {}},
        {"an unclassified facing in the bottom band", Hit(Facing::All, Height::Bottom), Dir::None, {kLow}},
        {"a ground contact", Hit(Facing::All, Height::All), Dir::Left, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new buffer for each case, since the rules add to what is already there and the
        // comparison covers the whole content.
        Step::CollisionBuffer buffer;
        Step::AddHitRules(buffer, c.hit, c.direction);
        EXPECT_EQ(Entries(buffer), c.expected);
    }
}

// The middle lane is 0 and a move to 1 is inside, while 2 and -2 lie beyond the walls. The
// comparison with the threshold is strict: progress 0.2 against 0.2 gives nothing, 0.2001 gives a
// flinch.
TEST(PlayerCollisionRules, TheLaneBoundsFlinchNeedsAMoveOutsideTheLanesPastTheThreshold) {
    struct Case {
        const char* name;
        Dir direction;
        std::int32_t target;
        float progress;
        std::vector<Outcome> expected;
    };
    // A flinch takes its side from the direction of the move, as there is no contact to take it
    // from.
    const Outcome right{Kind::Flinch, StumbleSide::Right, StumbleDepth::None, StumbleHeight::Middle};
    const Outcome left{Kind::Flinch, StumbleSide::Left, StumbleDepth::None, StumbleHeight::Middle};
    const Case cases[] = {
        {"exactly at the threshold", Dir::Right, 2, 0.2f, {}},
        {"just past it", Dir::Right, 2, 0.2001f, {right}},
        {"towards the left wall", Dir::Left, -2, 0.9f, {left}},
        {"a move inside the lanes", Dir::Right, 1, 0.9f, {}},
        {"no move", Dir::None, 2, 0.9f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Step::CollisionBuffer buffer;
        Step::AddLaneBounds(buffer, c.direction, c.target, c.progress, 0.2f);
        EXPECT_EQ(Entries(buffer), c.expected);
        if (!c.expected.empty()) {
            // No contact lies behind this entry, so it carries a default HitData. The double space
            // in the text is where the object's name would stand.
            EXPECT_EQ(buffer[0].Hit.ToString(), "Hit  All All All All");
        }
    }
}

// The first add allocates four slots. The fourth add brings the count up to the capacity and
// doubles it to 8, and the eighth doubles it to 16, so a free slot remains after every one of
// these adds.
TEST(PlayerCollisionRules, TheBufferDoublesBeforeItFillsAndClearDropsTheObjects) {
    plat::Engine engine;
    HitData hit = Hit(Facing::Front, Height::Center);
    hit.SceneObject = &engine.create_object("Wall");
    Step::CollisionBuffer buffer;
    EXPECT_EQ(buffer.Capacity(), 0) << "nothing allocated before the first add";
    std::vector<std::int32_t> capacities;
    for (int i = 0; i < 8; ++i) {
        buffer.Add({hit, Kind::Fatal});
        capacities.push_back(buffer.Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::int32_t>{4, 4, 4, 8, 8, 8, 8, 16}));
    EXPECT_EQ(buffer[7].ToString(), "Collision(kind=Fatal, side=None, depth=None, height=Middle object=Wall)");
    buffer.Clear();
    EXPECT_EQ(buffer.Count(), 0);
    // Clear sets the count to zero but keeps the storage, so slot 0 can still be read. Its kind is
    // still Fatal; what has gone is the handle to the scene object, so the buffer no longer refers
    // to objects of an earlier step.
    EXPECT_EQ(buffer[0].Hit.SceneObject.try_get(), nullptr);
    EXPECT_EQ(buffer[0].ToString(), "Collision(kind=Fatal, side=None, depth=None, height=Middle object=none)");
}

// The player in the middle lane with an empty collision list, analysed by the step alone.
class PlayerCollisionAnalyzeStepTest : public ::testing::Test {
protected:
    PlayerCollisionAnalyzeStepTest() { scene.Add<PlayerCollisionsComponent>().Setup(); }

    // Replaces the whole list and runs the step once. Hits of an earlier call do not pile up, but
    // components that call left on the player, such as Stumbling or ForceLane, stay until a test
    // removes them.
    void Analyze(std::vector<HitData> hits) {
        scene.Get<PlayerCollisionsComponent>().Hits = std::move(hits);
        analyze->run();
    }
    // Writes the lane record by hand. No movement step runs in this group, so the progress stays
    // where it was put over several Analyze calls.
    void ChangeLane(Dir direction, std::int32_t current, std::int32_t target, float progress) {
        PlayerLaneComponent& lane = scene.Get<PlayerLaneComponent>();
        lane.IsMoving = true;
        lane.Current = current;
        lane.Target = target;
        lane.Direction = direction;
        lane.Progress = progress;
    }
    bool Dying() { return scene.Has<tubeway2::Dying>(); }

    PlayerScene scene;
    // Must be declared after scene, because members are initialised in order and this one uses
    // scene.Group and scene.config. Tests change scene.config later and expect the step to follow,
    // so the step has to read the live config and not values taken at construction.
    std::unique_ptr<plat::ecs::Systems> analyze =
        scene.Group({std::make_shared<Step>(common::Log::Null(), scene.config)});
};

TEST_F(PlayerCollisionAnalyzeStepTest, NoHitsAndNoLaneChangeChangeNothing) {
    Analyze({});
    EXPECT_FALSE(scene.Has<Stumbling>());
    EXPECT_FALSE(scene.Has<ForceLane>());
    EXPECT_FALSE(scene.Has<ForceJump>());
    EXPECT_FALSE(Dying());
}

// Hits are resolved in list order, and a fatal one ends the work for that step. The low hit behind
// it would otherwise add a ForceJump to a player who is already dying.
TEST_F(PlayerCollisionAnalyzeStepTest, AFrontalHitKillsRecoverablyWithTheHitAndResolvesNothingAfter) {
    HitData front = Hit(Facing::Front, Height::Center);
    front.SceneObject = &scene.engine.create_object("Block");
    Analyze({front, Hit(Facing::Front, Height::Bottom)});
    ASSERT_TRUE(Dying());
    const tubeway2::Dying& dying = scene.Get<tubeway2::Dying>();
    EXPECT_TRUE(dying.Recoverable);
    EXPECT_FALSE(dying.Terminated);
    // The text lists the object's name, the facing, the height and then the two impact places, so
    // it checks that the whole hit was carried over into Dying.
    EXPECT_EQ(dying.Hit.ToString(), "Hit Block Front Center Middle Middle");
    EXPECT_FALSE(scene.Has<Stumbling>());
    EXPECT_FALSE(scene.Has<ForceJump>()) << "the low hit after the fatal one is not resolved";
}

TEST_F(PlayerCollisionAnalyzeStepTest, PushingIntoTheWallFlinchesAndSendsThePlayerBack) {
    // Lane 2 is outside the lanes, so this is a push into the right wall from lane 1. The same
    // move is tried at 0.2 and then at 0.25 to show both sides of the configured threshold.
    ChangeLane(Dir::Right, 1, 2, 0.2f);
    Analyze({});
    EXPECT_FALSE(scene.Has<Stumbling>()) << "exactly at the threshold";

    ChangeLane(Dir::Right, 1, 2, 0.25f);
    Analyze({});
    ASSERT_TRUE(scene.Has<Stumbling>());
    EXPECT_TRUE(scene.Get<Stumbling>().IsFlinch);
    EXPECT_EQ(scene.Get<Stumbling>().Side, StumbleSide::Right);
    EXPECT_FLOAT_EQ(scene.Get<Stumbling>().TotalDuration, scene.config.StumbleDuration());
    ASSERT_TRUE(scene.Has<ForceLane>());
    // The forced lane is the one the move started from, which is Current and not Target.
    EXPECT_EQ(scene.Get<ForceLane>().Lane, 1);

    // The lane record is unchanged, so the next run flinches again. A flinch sets the running
    // stumble back to 0 and does not kill, unlike a normal hit that comes late in a stumble.
    scene.Get<Stumbling>().Duration = 0.4f;
    Analyze({});
    EXPECT_EQ(scene.Get<Stumbling>().Duration, 0.0f) << "a flinch restarts a running stumble";
    EXPECT_FALSE(Dying());
}

TEST_F(PlayerCollisionAnalyzeStepTest, AHitDuringAStumbleIsIgnoredEarlyAndKillsLater) {
    // Set here so that the cases do not depend on the configured default. A stumble of 0.3 is
    // below 0.5 and the hit is ignored; 0.5 is no longer below it, so the hit kills, as it does at
    // 0.7.
    scene.config._stumbleIgnoreDuration = 0.5f;
    struct Case {
        float stumbledFor;
        bool dies;
    };
    for (const Case c : {Case{0.3f, false}, Case{0.5f, true}, Case{0.7f, true}}) {
        SCOPED_TRACE(c.stumbledFor);
        // A dying player is not analysed, so the death of the previous case has to go first or the
        // next case would test nothing. In the first round there is none to remove.
        scene.world.pool<tubeway2::Dying>().del(scene.player);
        scene.Add<Stumbling>().Duration = c.stumbledFor;
        Analyze({Hit(Facing::Front, Height::Bottom)});
        EXPECT_EQ(Dying(), c.dies);
        if (!c.dies) {
            EXPECT_FLOAT_EQ(scene.Get<Stumbling>().Duration, c.stumbledFor) << "ignored, not restarted";
            EXPECT_FALSE(scene.Has<ForceJump>());
            scene.world.pool<Stumbling>().del(scene.player);
        }
    }
}

// The first low hit starts a stumble at duration 0, and the second hit meets it within the same
// step. With a positive ignore time 0 is below it and the second hit is dropped; with an ignore
// time of 0 it is not, and the second hit kills.
TEST_F(PlayerCollisionAnalyzeStepTest, TwoHitsInOneStepStumbleOnceOrKillWithoutIgnoreTime) {
    // The two hits differ in facing, but both are in the bottom band and match the same low rule.
    const std::vector<HitData> twoLow{Hit(Facing::Front, Height::Bottom), Hit(Facing::All, Height::Bottom)};
    Analyze(twoLow);
    EXPECT_FALSE(Dying());
    ASSERT_TRUE(scene.Has<Stumbling>());
    EXPECT_EQ(scene.Get<Stumbling>().Height, StumbleHeight::Low);
    EXPECT_EQ(scene.Get<Stumbling>().Depth, StumbleDepth::Front);
    ASSERT_TRUE(scene.Has<ForceJump>());
    EXPECT_FLOAT_EQ(scene.Get<ForceJump>().Velocity, scene.config.InitialLowStumbleVelocity());
    EXPECT_GT(scene.Get<ForceJump>().Velocity, 0.0f) << "a hop up";

    // Without this the second run would begin with a stumble already going, and its first hit
    // would kill. The ForceJump of the first run is left in place, which is why it is not checked
    // again below.
    scene.world.pool<Stumbling>().del(scene.player);
    scene.config._stumbleIgnoreDuration = 0.0f;
    Analyze(twoLow);
    EXPECT_TRUE(Dying()) << "the first hit's stumble counts as running for the second";
}

TEST_F(PlayerCollisionAnalyzeStepTest, ASideHitWhileChangingLanesForcesTheLaneBackAlsoWhenItKills) {
    // Both lanes are inside the bounds, so no flinch can be added and the forced lane must come
    // from the side hit.
    ChangeLane(Dir::Right, 0, 1, 0.5f);
    const HitData side = Hit(Facing::Right, Height::Center, Offset::Middle, Depth::Middle);
    Analyze({side});
    ASSERT_TRUE(scene.Has<Stumbling>());
    EXPECT_EQ(scene.Get<Stumbling>().Side, StumbleSide::Right);
    ASSERT_TRUE(scene.Has<ForceLane>());
    EXPECT_EQ(scene.Get<ForceLane>().Lane, 0);

    // Removed so that finding it again proves that the second run added it. The stumble is then
    // aged to 1.0, past the ignore time, so the same normal hit kills and still sends the player
    // back to lane 0.
    scene.world.pool<ForceLane>().del(scene.player);
    scene.Get<Stumbling>().Duration = 1.0f;
    Analyze({side});
    EXPECT_TRUE(Dying());
    ASSERT_TRUE(scene.Has<ForceLane>());
    EXPECT_EQ(scene.Get<ForceLane>().Lane, 0);
}

// Without a lane record the step works as if the direction were None. Each of the four hits is of
// a kind that a move in the right direction would turn into a stumble.
TEST_F(PlayerCollisionAnalyzeStepTest, WithoutALaneRecordNoDirectedRuleApplies) {
    scene.world.pool<PlayerLaneComponent>().del(scene.player);
    // The player stands well off the middle, which shows that a position alone does not cause a
    // flinch.
    scene.Get<Position>().X = 3.0f;
    Analyze({Hit(Facing::Front, Height::Center, Offset::RightCorner),
             Hit(Facing::Front, Height::Center, Offset::LeftCorner),
             Hit(Facing::Right, Height::Center, Offset::Middle, Depth::Middle),
             Hit(Facing::Left, Height::Center, Offset::Middle, Depth::BackCorner)});
    EXPECT_FALSE(scene.Has<Stumbling>());
    EXPECT_FALSE(scene.Has<ForceLane>());
    EXPECT_FALSE(Dying());

    Analyze({Hit(Facing::Front, Height::Center)});
    EXPECT_TRUE(Dying()) << "the undirected rules still do";
}

// The two states are tried one after the other, each with a hit that would have had an effect on a
// running player.
TEST_F(PlayerCollisionAnalyzeStepTest, ADyingOrRewindingPlayerIsNotAnalysed) {
    scene.Add<Rewinding>();
    Analyze({Hit(Facing::Front, Height::Center)});
    EXPECT_FALSE(Dying());
    scene.world.pool<Rewinding>().del(scene.player);

    // The step marks its own deaths as recoverable, so false serves as a marker: a second death
    // written over this one would turn it to true.
    scene.Add<tubeway2::Dying>().Recoverable = false;
    Analyze({Hit(Facing::Front, Height::Bottom)});
    EXPECT_FALSE(scene.Has<Stumbling>());
    EXPECT_FALSE(scene.Get<tubeway2::Dying>().Recoverable) << "the first death stays as it was";
}

// The collider's contacts of one move become the player's hit list, one step at a time.
class PlayerCollisionGatherStepTest : public ::testing::Test {
protected:
    PlayerCollisionGatherStepTest() {
        scene.Add<PlayerCollisionsComponent>().Setup();
        wall = &scene.Box("Wall", Vec3(-1.5f, 0, 2), Vec3(1.5f, 3, 4));
        // Gathering has to come before the analysis, so that a contact takes effect in the same
        // step in which it is collected.
        step = scene.Group(
            {std::make_shared<PlayerCollisionGatherStep>(), std::make_shared<Step>(common::Log::Null(), scene.config)});
    }

    // A contact on the wall's front face, as the controller reports it.
    void Contact(const Vec3& normal) {
        plat::ControllerHit hit;
        hit.controller = scene.controller;
        hit.collider = wall;
        hit.object = &wall->owner();
        // On the face at z = 2, halfway across and one unit up a wall three units high. The tests
        // see this point as Center and Middle, so the normal alone decides the facing.
        hit.point = Vec3(0, 1, 2);
        hit.normal = normal;
        // Calls the collider's callback directly, without a physics move. The contact then waits
        // in the collider until the gather step runs.
        scene.collider->OnControllerColliderHit(hit);
    }
    std::vector<std::string> Hits() {
        std::vector<std::string> texts;
        for (const HitData& h : scene.Get<PlayerCollisionsComponent>().Hits) texts.push_back(h.ToString());
        return texts;
    }

    PlayerScene scene;
    plat::BoxCollider* wall = nullptr;
    std::unique_ptr<plat::ecs::Systems> step;
};

TEST_F(PlayerCollisionGatherStepTest, TheMovesContactsReplaceTheLastStepsAndLeaveTheColliderEmpty) {
    // Both normals lean towards the player but not enough to count as a front: the first points
    // mostly up, the second has -0.5 on both axes. Facing All at Center height matches no rule, so
    // the hits are listed without any effect.
    Contact(Vec3(0, 0.8f, -0.6f));
    Contact(Vec3(-0.5f, 0, -0.5f));
    step->run();
    // Two contacts with the same wall stay two hits; they are not merged by collider.
    EXPECT_EQ(Hits(),
              (std::vector<std::string>{"Hit Wall All Center Middle Middle", "Hit Wall All Center Middle Middle"}));
    EXPECT_TRUE(scene.collider->Hits().empty());
    EXPECT_FALSE(scene.Has<Stumbling>());
    EXPECT_FALSE(scene.Has<tubeway2::Dying>()) << "neither the steep normal nor the -0.5 side is a front or a side";

    // With no new contacts the list becomes empty, which shows that a run replaces the list and
    // does not append to it.
    step->run();
    EXPECT_TRUE(Hits().empty());
}

TEST_F(PlayerCollisionGatherStepTest, AFrontContactKillsAndLaterHitsAreDiscardedWhileDying) {
    Contact(Vec3(0, 0, -1));
    step->run();
    EXPECT_EQ(Hits(), std::vector<std::string>{"Hit Wall Front Center Middle Middle"});
    ASSERT_TRUE(scene.Has<tubeway2::Dying>());
    EXPECT_EQ(scene.Get<tubeway2::Dying>().Hit.ToString(), "Hit Wall Front Center Middle Middle");

    // A marker value: if the second contact were analysed as a new death, the duration would not
    // be expected to stay at 1.0.
    scene.Get<tubeway2::Dying>().Duration = 1.0f;
    Contact(Vec3(0, 0, -1));
    step->run();
    EXPECT_EQ(Hits().size(), 1u) << "gathered while dying";
    EXPECT_EQ(scene.Get<tubeway2::Dying>().Duration, 1.0f) << "but not analysed";
    step->run();
    EXPECT_TRUE(Hits().empty());
}

TEST_F(PlayerCollisionGatherStepTest, APlayerWithoutItsSceneObjectHasNoHits) {
    // A leftover hit that would kill if it were analysed. The gather step must empty the list even
    // when it has no scene object to read contacts from.
    scene.Get<PlayerCollisionsComponent>().Hits.push_back(Hit(Facing::Front, Height::Center));
    scene.engine.destroy(scene.controller->owner());
    // Carries out the destroy requested above without letting any time pass.
    scene.engine.step(0.0f);
    step->run();
    EXPECT_TRUE(Hits().empty());
}

}  // namespace
}  // namespace zarn::tubeway2
