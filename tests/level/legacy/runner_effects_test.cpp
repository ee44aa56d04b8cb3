/*
 * Checks the runner effects by applying them to an actor's data container and reading back what
 * they left there. The fixture makes one actor per test and sets its forward speed; a test puts
 * inputs under integer tags, points an effect's tag fields at them, calls Apply and compares the
 * entries or the scene object. State that must outlast one Apply, such as the running lane change
 * or the hit array, sits in the container, so the order of calls within a test matters.
 * RandomLaneEffect differs: it keeps its remaining lanes in the effect itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/pickups/pickup_to_process.hpp"
#include "level/legacy/rigs/rig_component_data.hpp"
#include "level/legacy/runner/lane_change.hpp"
#include "level/legacy/runner/runner_effects.hpp"
#include "platform/base/math.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"

namespace zarn::runner::testing {
namespace {

using gamecore::DataTag_Old;
using plat::Vec3;

// The ids must differ: four of them key float entries in the same container and would otherwise
// share one value.
constexpr std::int32_t kVelocityX = 30, kVelocityZ = 31, kOffsetX = 32, kVelocityY = 33, kLastPosition = 34,
                       kForceLane = 35;

class RunnerEffects : public gamecore::testing::LegacyTest {
public:
    // At this speed a lane change of 4.5 units forward takes 4.5 / 15 = 0.3 s, and crossing 3
    // units sideways in that time needs a velocity of 10.
    RunnerEffects() { data.Get<gamecore::FloatData>(kVelocityZ).Value = 15.0f; }

    // Each call makes a new object with its own component. A test that relies on state kept in the
    // effect has to hold on to the returned reference.
    template <class T>
    T& Effect() {
        return Object("Effect").add_component<T>();
    }
    StartLaneChangeEffect& Change(StartLaneChangeEffect::Direction direction, bool rotate = false) {
        auto& effect = Effect<StartLaneChangeEffect>();
        effect._direction = direction;
        effect._velocityXTag = DataTag_Old(kVelocityX);
        effect._velocityZTag = DataTag_Old(kVelocityZ);
        effect._worldOffsetXTag = DataTag_Old(kOffsetX);
        effect._applyRotation = rotate;
        return effect;
    }

    // The actor must stay declared before data and self: both are references reached through it,
    // and members are initialised in declaration order.
    std::shared_ptr<gamecore::Actor> actor = gamecore::Actor::Create(7);
    gamecore::DataContainer& data = actor->Data();
    plat::SceneObject& self = data.Get<gamecore::SceneObjectData>().Value.get();
};

TEST_F(RunnerEffects, LaneChangesCountFromTheCurrentLaneOrTheRunningTarget) {
    using Direction = StartLaneChangeEffect::Direction;
    struct Step {
        const char* name;
        float x;
        Direction direction;
        std::int32_t target;
        float velocityX;
    };
    // The steps share one container, so each starts with the change before it still active. The
    // nearest lane counts: 1.4 / 3 = 0.47 rounds to lane 0, 1.6 / 3 = 0.53 to lane 1. The fourth
    // step turns against the running direction and takes the stored target, 2 - 1 = 1, where the
    // position would give 1 - 1 = 0.
    const Step steps[] = {
        {"from lane 0 to the right", 0.0f, Direction::Right, 1, 10.0f},
        {"again to the right before the middle: lane 0 + 1, no stacking", 1.4f, Direction::Right, 1, 10.0f},
        {"past the middle, to the right: lane 1 + 1", 1.6f, Direction::Right, 2, 10.0f},
        {"a reversal: the running target - 1", 1.6f, Direction::Left, 1, -10.0f},
        {"left again: lane 1 - 1", 3.1f, Direction::Left, 0, -10.0f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        self.transform().set_position(Vec3(s.x, 0, 0));
        // Change makes a new effect each time, so a running target can only come from the
        // container.
        Change(s.direction).Apply(data, 0.0f);
        const LaneChangeData& change = data.Get<LaneChangeData>();
        EXPECT_TRUE(change.Active);
        EXPECT_EQ(change.Direction, static_cast<std::int32_t>(s.direction));
        EXPECT_EQ(change.TargetLane, s.target);
        EXPECT_FLOAT_EQ(data.Get<gamecore::FloatData>(kVelocityX).Value, s.velocityX) << "15 / 4.5 x 3";
    }
    EXPECT_EQ(data.Get<LaneChangeData>().ToString(), "True : -1 : 0");
    // With the offset at 3, x = 3 is lane (3 - 3) / 3 = 0, and one to the left is -1. Without the
    // offset it would be lane 1 and the target 0.
    data.Get<gamecore::FloatData>(kOffsetX).Value = 3.0f;
    self.transform().set_position(Vec3(3.0f, 0, 0));
    Change(Direction::Left).Apply(data, 0.0f);
    EXPECT_EQ(data.Get<LaneChangeData>().TargetLane, -1) << "lanes count from the world offset";
}

TEST_F(RunnerEffects, TheLeanTweensTheRigOutAndBackAndResetsItsRotation) {
    plat::SceneObject& rigObject = Object("Rig", &self);
    auto& rig = rigObject.add_component<gamecore::RigComponent>();
    data.Get<gamecore::RigComponentData>().Value = plat::Handle<gamecore::RigComponent>(rig);
    harness.frame(0.01f);

    Change(StartLaneChangeEffect::Direction::Left, true).Apply(data, 0.0f);
    // Copied, because the next change replaces the record's Tweener while the test still asks
    // about this tween.
    plat::TweenHandle first = data.Get<LaneChangeData>().Tweener;
    ASSERT_TRUE(first.active());
    EXPECT_EQ(first.euler_target(), Vec3(0, -45, 0));
    // One way takes half the change, 0.15 s, so the two yoyo loops bring the rig out and back in
    // 0.3 s.
    EXPECT_FLOAT_EQ(first.duration(), 4.5f / 15.0f * 0.5f);
    EXPECT_EQ(first.loops(), 2);
    EXPECT_EQ(first.loop_type(), plat::LoopType::Yoyo);
    harness.frame(0.05f);
    EXPECT_NE(rigObject.transform().local_rotation(), plat::quat_identity()) << "leaning";

    // A second change kills the first lean where it is and starts another.
    Change(StartLaneChangeEffect::Direction::Right, true).Apply(data, 0.0f);
    EXPECT_FALSE(first.active());
    const plat::TweenHandle second = data.Get<LaneChangeData>().Tweener;
    EXPECT_EQ(second.euler_target(), Vec3(0, 45, 0));
    // 20 frames of 0.05 s make 1 s, well past the 0.3 s of the lean, so its completion has run.
    for (int i = 0; i < 20; ++i) harness.frame(0.05f);
    EXPECT_FALSE(second.active());
    EXPECT_EQ(rigObject.transform().rotation(), plat::quat_identity()) << "reset on completion";

    // The record's tear-down stops a running lean without completing it.
    Change(StartLaneChangeEffect::Direction::Right, true).Apply(data, 0.0f);
    const plat::TweenHandle third = data.Get<LaneChangeData>().Tweener;
    harness.frame(0.05f);
    data.Get<LaneChangeData>().TearDown();
    EXPECT_FALSE(third.active());
}

TEST_F(RunnerEffects, JumpVelocityAndRandomLanes) {
    auto& jump = Effect<FixedJumpVelocityEffect>();
    jump._velocityYTag = DataTag_Old(kVelocityY);
    jump._jumpHeightVaue = 2.0f;
    jump._gravity = -30.0f;
    jump.Apply(data, 0.0f);
    // The speed that reaches height h under gravity g is sqrt(2 x g x h), here 2 x 30 x 2 = 120. A
    // negative height keeps the size and turns the sign.
    EXPECT_FLOAT_EQ(data.Get<gamecore::FloatData>(kVelocityY).Value, std::sqrt(120.0f));
    jump._jumpHeightVaue = -2.0f;
    jump.Apply(data, 0.0f);
    EXPECT_FLOAT_EQ(data.Get<gamecore::FloatData>(kVelocityY).Value, -std::sqrt(120.0f));

    auto& lanes = Effect<RandomLaneEffect>();
    lanes._lanes = {-1, 0, 1};
    lanes._noRepeat = true;
    // With _noRepeat three draws use up the three lanes in an order left open, hence the multiset.
    // The later rounds show that the list refills once it is empty.
    for (int round = 0; round < 3; ++round) {
        std::multiset<float> xs;
        for (int i = 0; i < 3; ++i) {
            lanes.Apply(data, 0.0f);
            xs.insert(self.transform().position().x);
        }
        EXPECT_EQ(xs, (std::multiset<float>{-3.0f, 0.0f, 3.0f})) << "round " << round;
    }
    lanes._forceLaneTag = DataTag_Old(kForceLane);
    // Lane 2 is not in _lanes, so x = 2 x 3 = 6 can only come from the forced entry. The nine
    // draws before used up three full lists, so this one leaves two of a new three.
    data.Get<gamecore::IntData>(kForceLane).Value = 2;
    lanes.Apply(data, 0.0f);
    EXPECT_EQ(self.transform().position(), Vec3(6, 0, 0));
    EXPECT_EQ(lanes._currentLanes.size(), 2u) << "a forced lane still takes an entry";
}

TEST_F(RunnerEffects, TheBoxCastFillsAtMostItsHitsAlongTheLastStep) {
    self.set_layer(1);
    Effect<AddCharacterControllerEffect>().Apply(data, 0.0f);
    Effect<AddCharacterControllerColliderEffect>().Apply(data, 0.0f);
    auto* controller = data.Get<CharacterControllerData>().Value.try_get();
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->slope_limit(), 70.0f);
    EXPECT_EQ(controller->center(), Vec3(0, 1, 0));
    auto* recorder = data.Get<CharacterControllerColliderData>().Value.try_get();
    ASSERT_NE(recorder, nullptr);
    EXPECT_FLOAT_EQ(recorder->BottomSafeHeight(), 0.25f);
    EXPECT_EQ(recorder->Actor, actor);

    self.transform().set_position(Vec3(0, 0, 10));
    // The cast reaches ahead as far as the last step, 10 - 4 = 6, so from z 10 to about 16. Three
    // boxes lie in that range and compete for two places.
    data.Get<gamecore::Vector3Data>(kLastPosition).Value = Vec3(0, 0, 4);
    std::vector<plat::SceneObject*> boxes;
    for (const float z : {12.0f, 14.0f, 15.5f, 30.0f}) {
        plat::SceneObject& box = Object("Box");
        box.transform().set_position(Vec3(0, 1, z));
        box.add_component<plat::BoxCollider>();
        boxes.push_back(&box);
    }
    auto& cast = Effect<RaycastEffect>();
    cast._lastPositionDataTag = DataTag_Old(kLastPosition);
    cast._raycastLayer = 1u;  // layer 0 only: not the player's own
    cast._hitCountPerFrame = 2;
    cast.Apply(data, 0.0f);
    // This stays a reference to the container's record, so the later casts show through it.
    const RaycastResult& result = data.Get<RaycastEffect::RaycastResultData>().Value;
    EXPECT_EQ(result.Hits.size(), 2u) << "the array holds _hitCountPerFrame";
    EXPECT_EQ(result.HitCount, 2);

    cast._hitCountPerFrame = 8;
    cast.Apply(data, 0.0f);
    EXPECT_EQ(result.Hits.size(), 2u) << "made once per container";

    data.Get<gamecore::Vector3Data>(kLastPosition).Value = Vec3(0, 0, 8);
    cast.Apply(data, 0.0f);
    EXPECT_EQ(result.HitCount, 1) << "a step of 2 reaches the box at 12 only";
    // Works from the result the cast left in the same container, so it has to follow the cast.
    Effect<PreparePickupArrayEffect>().Apply(data, 0.0f);
    const PickupToProcess& pickups = data.Get<PickupToProcessData>().Value;
    ASSERT_EQ(pickups.PickupCount, 1);
    EXPECT_EQ(pickups.PickupObjects[0].try_get(), boxes[0]);
}

}  // namespace
}  // namespace zarn::runner::testing
