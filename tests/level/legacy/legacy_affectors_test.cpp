/*
 * Drives the legacy affectors, components that move or remove level objects according to where the
 * player is. Objects are built inactive, given their fields and then activated, which registers
 * them; a test then moves the player and steps the affector by hand, or starts a despawn sweep and
 * runs frames until it is through. Deactivation has to put back what an affector moved. The
 * despawn record and the set of active despawn affectors are static, so they are read without
 * going through an instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "generator_fixture.hpp"
#include "level/legacy/affectors/affector.hpp"
#include "level/legacy/affectors/despawn_affector.hpp"
#include "level/legacy/affectors/position_affectors.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/runner/collider_behaviour_old.hpp"
#include "platform/physics/box_collider.hpp"

namespace zarn::runner::testing {
namespace {

using gamecore::DataTag_Old;
using plat::Vec3;
using Record = RecordComponent;

// Each number is a key under which the first test stores a float; the affector finds that float
// through the tag field set to the same number, so the numbers have to differ from each other.
constexpr std::int32_t kVz = 20, kVmin = 21, kVmax = 22, kAcceleration = 23, kGravity = 24;

// The reference actor is the generator fixture's actor 7; its scene object stands in for the
// player.
class LegacyAffectors : public GeneratorTest {
public:
    plat::Transform& PlayerAt(float z) {
        // The affectors reach this object through the same data, so moving it here is what changes
        // the distance they measure at their next step.
        plat::Transform& player = data.Get<gamecore::SceneObjectData>().Value->transform();
        player.set_position(Vec3(0, 0, z));
        return player;
    }
    // Makes an object with one affector and leaves it inactive, so the test can set fields before
    // anything runs on activation; the caller has to activate it. The position is in world space
    // even with a parent: at 310 under a chunk at 300 the local z is 10. The requires check lets
    // the same helper serve kinds without a _referenceTag.
    template <class T>
    T& Affect(const std::string& name, const Vec3& position, plat::SceneObject* parent = nullptr) {
        plat::SceneObject& object = Object(name, parent);
        object.set_active(false);
        object.transform().set_position(position);
        T& affector = object.add_component<T>();
        if constexpr (requires(T& a) { a._referenceTag; }) affector._referenceTag = DataTag_Old(7);
        return affector;
    }
    void Sweep(float x, float z) {
        DespawnAffector::Despawn(data, x, z, limiter);
        // A sweep is asynchronous and may wait on a despawn, so its results are complete only
        // after some frames.
        for (int i = 0; i < 5; ++i) harness.frame(kFrame);
    }
    // Returns the names despawned since the last call and empties the shared record, so a second
    // call doesn't report them again. Sorting frees the tests from the order in which the sweep
    // reached the objects.
    std::vector<std::string> Despawned() {
        std::vector<std::string> names;
        for (const Record::Entry& entry : Record::record)
            if (!entry.spawn) names.push_back(entry.name);
        Record::record.clear();
        std::sort(names.begin(), names.end());
        return names;
    }
    // Adds a Record, through which Despawned() sees the object go, and makes the object its own
    // _root even when it has a parent. Activation comes last, when the record and the root are in
    // place.
    DespawnAffector& Despawnable(const std::string& name, const Vec3& position, plat::SceneObject* parent = nullptr) {
        auto& affector = Affect<DespawnAffector>(name, position, parent);
        affector.owner().add_component<Record>();
        affector._root = plat::Handle<plat::SceneObject>(affector.owner());
        affector.owner().set_active(true);
        return affector;
    }

    TimeLimiter limiter{1000};
};

TEST_F(LegacyAffectors, ACurveOffsetMovesBackByOneJumpAtThePlayersSpeed) {
    for (const auto& [tag, value] :
         {std::pair{kVz, 10.0f}, {kVmin, 10.0f}, {kVmax, 20.0f}, {kAcceleration, 0.0f}, {kGravity, -30.0f}})
        data.Get<gamecore::FloatData>(tag).Value = value;
    plat::SceneObject& chunk = Object("Chunk");
    // The chunk has to be placed before the child is made, since the child is given a world
    // position and its local z of 10 results from the chunk's 300.
    chunk.transform().set_position(Vec3(0, 0, 300));
    auto& affector = Affect<CurveOffsetAffector>("Offset", Vec3(1, 0, 310), &chunk);
    affector._playerTag = DataTag_Old(7);
    affector._velocityZTag = DataTag_Old(kVz);
    affector._minVelocityZTag = DataTag_Old(kVmin);
    affector._maxVelocityZTag = DataTag_Old(kVmax);
    affector._accelerationTag = DataTag_Old(kAcceleration);
    affector._gravityTag = DataTag_Old(kGravity);
    affector.owner().set_active(true);
    // 2 * sqrt(0.2) is about 0.894; at speed 10 that is 8.94 units, so the local z goes from 10 to
    // about 1.06. With an acceleration of 0 the speed adds nothing more.
    EXPECT_NEAR(affector.transform().local_position().z, 10.0f - 2.0f * std::sqrt(0.2f) * 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(affector.transform().local_position().x, 1.0f);
    affector.owner().set_active(false);
    EXPECT_EQ(affector.transform().local_position(), Vec3(1, 0, 10)) << "despawn restores it";
}

TEST_F(LegacyAffectors, ReferenceFollowingKindsCaptureAtTheirFirstStep) {
    auto& relative = Affect<RelativePositionAffector>("Relative", Vec3(0, 0, 100));
    relative._axis = RelativePositionAffector::Axis::Y;
    relative._speed = 1.0f;
    relative.owner().set_active(true);
    PlayerAt(90.0f);
    // The start is captured at z 100 with the player at 90: distance 10 times speed 1 lifts y to
    // 10. The next step measures from the captured start again, so at distance 0 y returns to 0
    // and doesn't add up.
    relative.FixedStepAffector();
    EXPECT_EQ(relative.transform().local_position(), Vec3(0, 10, 100));
    PlayerAt(100.0f);
    relative.FixedStepAffector();
    EXPECT_EQ(relative.transform().local_position(), Vec3(0, 0, 100));

    // A negative world z is never captured: taken again at every step, from where it was moved.
    auto& behind = Affect<RelativePositionAffector>("Behind", Vec3(0, 0, -5));
    behind._axis = RelativePositionAffector::Axis::Y;
    behind._speed = 1.0f;
    behind.owner().set_active(true);
    PlayerAt(-15.0f);
    behind.FixedStepAffector();
    EXPECT_FLOAT_EQ(behind.transform().local_position().y, 10.0f);
    // The player hasn't moved, but the start is now the moved position at y 10, so another 10 is
    // added. With a captured start y would stay at 10.
    behind.FixedStepAffector();
    EXPECT_FLOAT_EQ(behind.transform().local_position().y, 20.0f);

    auto& curve = Affect<RelativeCurvePositionAffector>("Curve", Vec3(0, 0, 100));
    curve._axis = RelativeCurvePositionAffector::Axis::X;
    curve._curve = plat::AnimationCurve::linear(0, 0, 1, 1);
    curve._scale = 10.0f;
    curve.owner().set_active(true);
    struct Step {
        float playerZ;
        float x;
        const char* why;
    };
    // The distance is 100 minus playerZ, and x is the curve at distance / 10, times 10. The order
    // of the rows matters: where the distance is 15 or -1 the affector leaves x alone, so those
    // rows expect the value of the row before.
    const Step steps[] = {
        {95.0f, 5.0f, "d 5 of 10: half the curve, times the scale"},
        {92.0f, 8.0f, "d 8"},
        {85.0f, 8.0f, "beyond the scale: stays"},
        {98.0f, 2.0f, "in reach again"},
        {101.0f, 2.0f, "passed: stays"},
    };
    for (const Step& s : steps) {
        PlayerAt(s.playerZ);
        curve.FixedStepAffector();
        EXPECT_FLOAT_EQ(curve.transform().local_position().x, s.x) << s.why;
    }
    curve._ignoreDistance = true;
    // Here the distance is 20.5, and its remainder 0.5 goes into the curve as it is, without a
    // division by the scale: 0.5 * 10 gives 5. Dividing the remainder first would give 0.5.
    PlayerAt(79.5f);
    curve.FixedStepAffector();
    EXPECT_NEAR(curve.transform().local_position().x, 5.0f, 1e-4f) << "t = d 20.5 modulo 10";
    curve.owner().set_active(false);
    curve.owner().set_active(true);
    EXPECT_EQ(curve.transform().local_position(), Vec3(0, 0, 100)) << "a new spawn restores and uncaptures";
}

TEST_F(LegacyAffectors, TheGraphicsColliderKindShortensAndStacksCollidersAndRestoresThem) {
    auto& affector = Affect<RelativeGraphicsColliderPositionAffector_Old>("Moving", Vec3(0, 0, 50));
    affector._speed = 1.0f;
    plat::SceneObject& functional = Object("Functional", &affector.owner());
    // Lies outside the functional root, so it shows what happens to children that belong to no
    // pair.
    plat::SceneObject& deco = Object("Deco", &affector.owner());
    deco.transform().set_local_position(Vec3(2, 0, 0));
    affector._functionalPrefabRoot = plat::Handle<plat::SceneObject>(functional);
    std::vector<plat::BoxCollider*> colliders;
    std::vector<plat::Transform*> graphics;
    for (int i = 0; i < 2; ++i) {
        plat::SceneObject& part = Object("Part" + std::to_string(i), &functional);
        part.transform().set_local_position(Vec3(0, 0, 4.0f * static_cast<float>(i)));
        plat::SceneObject& shape = Object("Shape", &part);
        shape.transform().set_local_position(Vec3(0.5f, 0, 2));
        // With a length of 4 centred at local z 2, each collider fills its part from 0 to 4. The
        // parts are 4 apart, so in world space the two cover 50 to 54 and 54 to 58 without a gap.
        shape.transform().set_local_scale(Vec3(1, 1, 4));
        colliders.push_back(&shape.add_component<plat::BoxCollider>());
        graphics.push_back(&Object("Graphics", &part).transform());
        auto& pair = part.add_component<RelativeGraphicsColliderComponent_Old>();
        pair._transform = plat::Handle<plat::Transform>(graphics.back());
        pair._collider = plat::Handle<plat::Collider>(colliders.back());
    }
    affector.owner().set_active(true);
    PlayerAt(40.0f);
    affector.FixedStepAffector();  // collects the pairs
    EXPECT_EQ(colliders[0]->transform().local_scale(), Vec3(1, 1, 4)) << "the first step only collects";
    affector.FixedStepAffector();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(colliders[i]->transform().local_scale(), Vec3(1, 1, 2)) << "shortened by _speed + 1";
        EXPECT_FLOAT_EQ(colliders[i]->transform().local_position().x, 0.5f);
    }
    // The shortened colliders of length 2 cover 50 to 52 and 52 to 54, which puts their centres at
    // 51 and 53. Shortening alone, without stacking, would leave a gap between them.
    EXPECT_FLOAT_EQ(colliders[0]->transform().position().z, 51.0f);
    EXPECT_FLOAT_EQ(colliders[1]->transform().position().z, 53.0f) << "stacked right after the first";
    // The graphics come toward the reference: captured at z 50, the reference 10 away.
    EXPECT_FLOAT_EQ(graphics[0]->local_position().z, 10.0f);
    // Measured from its own part at z 54 this one would be 14 away from the player and not 10.
    EXPECT_FLOAT_EQ(graphics[1]->local_position().z, 10.0f) << "every pair follows the first one's reference";
    EXPECT_EQ(deco.transform().local_position(), Vec3(2, 0, 10));

    // Deactivation has to undo scale, collider position, graphics and the loose child alike, or
    // the next activation would start from a moved layout.
    affector.owner().set_active(false);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(colliders[i]->transform().local_scale(), Vec3(1, 1, 4));
        EXPECT_EQ(colliders[i]->transform().local_position(), Vec3(0.5f, 0, 2));
        EXPECT_EQ(graphics[i]->local_position(), Vec3(0.0f));
    }
    EXPECT_EQ(deco.transform().local_position(), Vec3(2, 0, 0));
}

TEST_F(LegacyAffectors, ASweepRemovesWithinNineSidewaysAtOrBehindItsZ) {
    for (const auto& [name, position] : {std::pair{"L8.9", Vec3(-8.9f, 0, 5)},
                                         {"R8.9", Vec3(8.9f, 0, 5)},
                                         {"L9", Vec3(-9, 0, 5)},
                                         {"R9", Vec3(9, 0, 5)},
                                         {"AtZ", Vec3(0, 0, 10)},
                                         {"Ahead", Vec3(0, 0, 10.1f)}})
        Despawnable(name, position);
    // Sideways the limit is strict, so 9 stays and 8.9 goes; along z it is inclusive, so exactly
    // 10 goes and 10.1 stays.
    ASSERT_EQ(DespawnAffector::Active().size(), 6u);
    Sweep(0.0f, 10.0f);
    EXPECT_EQ(Despawned(), (std::vector<std::string>{"AtZ", "L8.9", "R8.9"}));
    EXPECT_EQ(DespawnAffector::Active().size(), 3u);
}

TEST_F(LegacyAffectors, AGroupGoesInOnePassAndAProcessingHandlerIsProcessedInstead) {
    plat::SceneObject& group = Object("Group");
    group.add_component<DespawnAffectorRoot>();
    // Near alone is in reach of the sweep; Far goes with it because both stand under the same
    // DespawnAffectorRoot. Alone has the same position as Far but no group, and so stays.
    Despawnable("Near", Vec3(0, 0, 5), &group);
    Despawnable("Far", Vec3(0, 0, 80), &group);
    Despawnable("Alone", Vec3(0, 0, 80));

    auto& handled = Despawnable("Handled", Vec3(3, 0, 2));
    auto& behaviour = Object("Behaviour").add_component<ColliderBehaviour_Old>();
    std::vector<std::string> log;
    auto& effect = behaviour.owner().add_component<gamecore::testing::RecordEffect>();
    effect.log = &log;
    behaviour._effects.emplace_back(&effect);
    // The handler is set on the object's own level component. The sweep then runs the behaviour's
    // effects, which write to the log, and the object itself leaves no despawn entry.
    handled.owner().get_component<Record>()->_despawnHandler = plat::Handle<BaseLevelComponent_Old>(behaviour);

    Sweep(0.0f, 10.0f);
    EXPECT_EQ(Despawned(), (std::vector<std::string>{"Far", "Near"})) << "the whole group, not its neighbour";
    EXPECT_EQ(log, std::vector<std::string>{"Behaviour"}) << "the handler decides instead of a despawn";
    // Handled has left the active set as well, although it was never recorded as despawned, so a
    // later sweep doesn't process it again.
    ASSERT_EQ(DespawnAffector::Active().size(), 1u);
    EXPECT_EQ(DespawnAffector::Active()[0]->owner().name(), "Alone");
}

// A level component whose despawn takes two frames.
class TwoFrameDespawn final : public BaseLevelComponent_Old {
public:
    // Each await gives up one frame, so a sweep that waits for this despawn is still suspended
    // when the test destroys another member. The using-declaration below keeps the base overloads
    // visible, which this override would hide.
    plat::async::Task<> Despawn(TimeLimiter& /*limiter*/) override {
        co_await plat::async::next_frame();
        co_await plat::async::next_frame();
    }
    using BaseLevelComponent_Old::Despawn;
};

TEST_F(LegacyAffectors, ASweepSkipsGroupMembersDestroyedWhileItWaits) {
    plat::SceneObject& group = Object("Group");
    group.add_component<DespawnAffectorRoot>();
    auto& slow = Affect<DespawnAffector>("Slow", Vec3(0, 0, 5), &group);
    // Slow gets no Record, so an entry in Despawned() could not come from it.
    slow.owner().add_component<TwoFrameDespawn>();
    slow._root = plat::Handle<plat::SceneObject>(slow.owner());
    slow.owner().set_active(true);
    auto& doomed = Despawnable("Doomed", Vec3(0, 0, 6), &group);
    Despawnable("Kept", Vec3(0, 0, 50));

    // Called directly and not through Sweep(), because the destruction has to fall between the
    // start of the sweep and the first frame.
    DespawnAffector::Despawn(data, 0.0f, 10.0f, limiter);
    doomed.owner().destroy();  // gone at the end of the next frame, while the first despawn waits
    for (int i = 0; i < 5; ++i) harness.frame(kFrame);
    EXPECT_TRUE(Despawned().empty()) << "the destroyed member is never despawned";
    ASSERT_EQ(DespawnAffector::Active().size(), 1u);
    EXPECT_EQ(DespawnAffector::Active()[0]->owner().name(), "Kept");
}

TEST_F(LegacyAffectors, AffectorsRegisterWhileEnabledAndDuringShutdownStillDespawn) {
    auto& first = Affect<RelativePositionAffector>("First", Vec3(0, 0, 10));
    auto& second = Affect<DespawnAffector>("Second", Vec3(0, 0, 10));
    first.owner().set_active(true);
    second.owner().set_active(true);
    AffectorController* controller = AffectorController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Affectors(), (std::vector<Affector*>{&first, &second}));
    first.owner().set_active(false);
    EXPECT_EQ(controller->Affectors(), std::vector<Affector*>{&second});
    second.owner().destroy();
    // Destruction takes effect at the end of a frame, so the sets are checked only after one has
    // run.
    harness.frame(kFrame);
    EXPECT_TRUE(controller->Affectors().empty()) << "a destroyed affector is gone from the set";
    EXPECT_TRUE(DespawnAffector::Active().empty());

    auto& last = Despawnable("Last", Vec3(0, 0, 10));
    engine().application().quit();
    harness.frame(kFrame);
    EXPECT_EQ(AffectorController::Instance(), nullptr);
    // With the controller gone, deactivation has to manage without it and still take the affector
    // out of the static set.
    last.owner().set_active(false);
    EXPECT_TRUE(DespawnAffector::Active().empty()) << "its despawn still ran";
}

}  // namespace
}  // namespace zarn::runner::testing
