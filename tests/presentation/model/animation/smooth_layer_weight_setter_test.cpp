/*
 * Checks how SmoothLayerWeightSetter eases an animator layer's weight towards a target from frame
 * to frame. The setter tests build a SmoothingScene, ask for a weight through SetWeight and step
 * the engine by kFrame; the result is read back from the animator, and the running transition from
 * Weights(), keyed by layer index. Where no golden number is at hand, a separate SmoothFloat
 * advanced by hand with the same inputs serves as the reference.
 */
#include "presentation/model/animation/smooth_layer_weight_setter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class SmoothingScene {
public:
    SmoothingScene() {
        auto controller = std::make_shared<plat::AnimatorController>();
        auto clip = std::make_shared<plat::AnimationClip>();
        // "Upper" is index 1 and starts at weight 0, so SetWeight("Upper", ...) and SetWeight(1,
        // ...) address the same layer.
        controller->layers = {{"Base", 1.0f, {{"Run", clip, 1.0f, {}}}, "", {}},
                              {"Upper", 0.0f, {{"Wave", clip, 1.0f, {}}}, "", {}}};
        animator.set_controller(controller);
    }
    float Weight() { return animator.layer_weight(1); }

    // Members initialise in declaration order, so the engine has to stand before the rig it
    // creates, and the rig before its components.
    plat::Engine engine;
    plat::SceneObject& rig = engine.create_object("Rig");
    plat::Animator& animator = rig.add_component<plat::Animator>();
    SmoothLayerWeightSetter& setter = rig.add_component<SmoothLayerWeightSetter>();
};

TEST(SmoothLayerWeightSetter, ALayerMovesCriticallyDampedAtSixtyFramesASecondAndSnapsWithinTheThreshold) {
    SmoothingScene s;
    s.setter.SetWeight("Upper", 1.0f, 0.1f);
    // From 0 to 1 with a smooth time of 0.1 s.
    const float golden[] = {0.0444592f, 0.1440079f, 0.2638582f, 0.3845131f, 0.4958947f, 0.5935714f,
                            0.6763674f, 0.7448736f, 0.8005406f, 0.8451443f, 0.8804850f, 0.9082310f};
    for (const float expected : golden) {
        s.engine.step(kFrame);
        EXPECT_NEAR(s.Weight(), expected, 2e-6f);
        EXPECT_EQ(s.setter.Weights().count(1), 1u);
    }
    // The snap is judged on the weight a frame starts with. The eleventh value, 0.880, is still
    // 0.120 away, so the twelfth frame eases on to 0.908; that is 0.092 away, so the thirteenth
    // frame writes exactly 1.
    s.engine.step(kFrame);
    EXPECT_EQ(s.Weight(), 1.0f) << "within 0.1 of the target it snaps";
    EXPECT_TRUE(s.setter.Weights().empty()) << "and leaves the transition";
}

TEST(SmoothLayerWeightSetter, NearTheTargetItSnapsOnTheNextFrame) {
    SmoothingScene s;
    s.animator.set_layer_weight(1, 0.95f);
    s.setter.SetWeight(1, 1.0f);
    EXPECT_FLOAT_EQ(s.setter.Weights().at(1).Value, 0.95f) << "starting from the layer's weight";
    EXPECT_FLOAT_EQ(s.setter.Weights().at(1).Duration, 0.1f) << "the smooth time when none is given";
    s.engine.step(kFrame);
    EXPECT_EQ(s.Weight(), 1.0f);
    EXPECT_TRUE(s.setter.Weights().empty());
}

TEST(SmoothLayerWeightSetter, AWeightChangedFromOutsideIsTakenOverAndARetargetKeepsTheVelocity) {
    SmoothingScene s;
    s.setter.SetWeight(1, 1.0f, 0.1f);
    s.engine.step(kFrame);
    s.engine.step(kFrame);
    s.animator.set_layer_weight(1, 0.5f);  // someone else moves the layer
    // The same transition's velocity after two frames from 0.
    SmoothFloat history(0.0f);
    history.Target = 1.0f;
    history.Duration = 0.1f;
    history.Advance(kFrame);
    history.Advance(kFrame);
    const float velocity = s.setter.Weights().at(1).Velocity();
    EXPECT_FLOAT_EQ(velocity, history.Velocity());

    s.setter.SetWeight(1, 0.0f, 0.2f);  // retarget
    EXPECT_FLOAT_EQ(s.setter.Weights().at(1).Velocity(), velocity) << "the velocity goes on";
    EXPECT_FLOAT_EQ(s.setter.Weights().at(1).Target, 0.0f);
    s.engine.step(kFrame);
    // The setter starts each frame from the animator's weight, so the reference takes over 0.5 but
    // keeps its own velocity. The golden run rises from 0.044 to 0.144 in its second frame, about
    // 6 per second, which outweighs the pull towards 0 for this one frame.
    history.Value = 0.5f;
    history.Target = 0.0f;
    history.Duration = 0.2f;
    history.Advance(kFrame);
    EXPECT_FLOAT_EQ(s.Weight(), history.Value) << "from the outside value, with the old velocity";
    EXPECT_GT(s.Weight(), 0.5f) << "the velocity still carries it up first";
}

TEST(SmoothLayerWeightSetter, TwoCallsInOneFrameKeepTheFirstStartAndTakeTheSecondTarget) {
    SmoothingScene s;
    s.animator.set_layer_weight(1, 0.2f);
    s.setter.SetWeight(1, 1.0f, 0.5f);
    s.animator.set_layer_weight(1, 0.7f);  // moved elsewhere between the two calls
    s.setter.SetWeight("Upper", 0.0f, 0.1f);
    // Refers into the setter's own container, so it is read before the step, which removes an
    // entry that has ended.
    const SmoothFloat& tracked = s.setter.Weights().at(1);
    EXPECT_FLOAT_EQ(tracked.Value, 0.2f) << "the first call's starting weight";
    EXPECT_EQ(tracked.Velocity(), 0.0f) << "and its velocity";
    EXPECT_FLOAT_EQ(tracked.Target, 0.0f) << "the second call's target";
    EXPECT_FLOAT_EQ(tracked.Duration, 0.1f) << "and duration";

    s.engine.step(kFrame);
    SmoothFloat expected(0.7f);  // each frame starts from the animator's weight
    expected.Target = 0.0f;
    expected.Duration = 0.1f;
    expected.Advance(kFrame);
    EXPECT_FLOAT_EQ(s.Weight(), expected.Value);
}

TEST(SmoothLayerWeightSetter, ADurationOfZeroReachesTheTargetWithinTwoFrames) {
    SmoothingScene s;
    // The first frame starts a full 1.0 from the target and cannot snap, so a second one may be
    // needed to end the transition. A NaN weight would fail the equality below, as NaN equals
    // nothing.
    s.setter.SetWeight(1, 1.0f, 0.0f);
    s.engine.step(kFrame);
    s.engine.step(kFrame);
    EXPECT_EQ(s.Weight(), 1.0f);
    EXPECT_TRUE(s.setter.Weights().empty()) << "the transition is over";
}

TEST(SmoothFloat, ConvertsFromAndToAFloatAndKeepsItsValueOnAStepThatGivesNoNumber) {
    SmoothFloat f = 0.25f;
    EXPECT_EQ(static_cast<float>(f), 0.25f);
    EXPECT_EQ(f.Target, 0.25f);
    EXPECT_EQ(f.Duration, 0.0f);
    // Advance has to drop a NaN result from both Value and Velocity, since either would carry it
    // into the steps that follow.
    f.Target = std::numeric_limits<float>::quiet_NaN();
    f.Advance(kFrame);
    EXPECT_EQ(f.Value, 0.25f);
    EXPECT_FALSE(std::isnan(f.Velocity()));
}

}  // namespace
}  // namespace zarn::tubeway2
