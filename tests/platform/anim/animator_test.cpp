/*
 * Runs Animator on a two-layer controller built in code, with no content or asset loading. The
 * fixture gives each test its own engine, controller and "Rig" object, so parameters, weights and
 * state times start from the same values. Time moves either through engine.step, which reaches the
 * animator as part of a frame, or through a direct update call. In both cases a state's normalized
 * time grows by seconds times animator speed times state speed, divided by clip length.
 */
#include "platform/anim/animator.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "clips.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animation_module.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"
#include "platform/testing/log_capture.hpp"

namespace plat::testing {
namespace {

// A base layer running or idling and a board layer, off by default.
std::shared_ptr<AnimatorController> runner_controller() {
    auto c = std::make_shared<AnimatorController>();
    c->set_name("Runner");
    c->parameters = {
        {"VelocityX", AnimatorParameterType::Float, 1.5f, 0, false},
        {"Jump", AnimatorParameterType::Trigger, 0.0f, 0, false},
        {"Grounded", AnimatorParameterType::Bool, 0.0f, 0, true},
        {"StumbleSide", AnimatorParameterType::Int, 0.0f, -1, false},
    };
    // Run crosses its 0.5 s clip at speed 2, so one loop takes 0.25 s. The time checks below build
    // on these two numbers.
    AnimatorLayer base{
        "Base Layer", 0.0f, {{"Idle", clip("idle", 2.0f), 1.0f, {}}, {"Run", clip("run", 0.5f), 2.0f, {}}}, "Run", {}};
    // The Board clip does not loop, which lets a test see its time stop at 1 while the base layer
    // keeps counting.
    AnimatorLayer board{"HB Layer", 0.0f, {{"Board", clip("board", 1.0f, false), 1.0f, {}}}, "", {}};
    c->layers = {base, board};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the engine and the controller exist
    // here. The engine owns the component; rig is a plain pointer that must not be used after the
    // engine is gone.
    AnimatorTest() {
        rig = &engine.create_object("Rig").add_component<Animator>();
        rig->set_controller(controller);
    }
    Engine engine;
    std::shared_ptr<AnimatorController> controller = runner_controller();
    Animator* rig = nullptr;
};

TEST_F(AnimatorTest, ParametersByHashStartAtRestAndTriggersStaySetUntilReset) {
    const int jump = animator_id("Jump");
    EXPECT_FLOAT_EQ(rig->get_float(animator_id("VelocityX")), 1.5f);
    EXPECT_TRUE(rig->get_bool(animator_id("Grounded")));
    EXPECT_EQ(rig->get_int(animator_id("StumbleSide")), -1);
    EXPECT_FALSE(rig->get_bool(jump));

    rig->set_trigger(jump);
    rig->set_float("VelocityX", -3.0f);
    rig->set_int(animator_id("StumbleSide"), 1);
    rig->set_bool(animator_id("Grounded"), false);
    // The step evaluates the layers once. They hold no transitions, so the trigger has to survive
    // it.
    engine.step(0.1f);
    EXPECT_TRUE(rig->get_bool(jump)) << "nothing consumes the trigger";
    EXPECT_FLOAT_EQ(rig->get_float(animator_id("VelocityX")), -3.0f);
    EXPECT_EQ(rig->get_int(animator_id("StumbleSide")), 1);
    rig->reset_trigger(jump);
    EXPECT_FALSE(rig->get_bool(jump));

    ASSERT_EQ(rig->parameters().size(), 4u);
    EXPECT_EQ(rig->parameters()[1].type, AnimatorParameterType::Trigger);
}

TEST_F(AnimatorTest, UnknownParametersAndWrongTypesAreIgnoredWithOneWarning) {
    LogCapture log;
    rig->set_float("HoldItem", 1.0f);
    // The repeat must add no second warning: two calls for HoldItem and one of the wrong type give
    // a count of 2. The two reads that follow add none either.
    rig->set_float("HoldItem", 1.0f);
    rig->set_bool(animator_id("VelocityX"), true);
    EXPECT_FLOAT_EQ(rig->get_float(animator_id("HoldItem")), 0.0f);
    EXPECT_FLOAT_EQ(rig->get_float(animator_id("VelocityX")), 1.5f);
    EXPECT_EQ(log.count(LogSeverity::Warning), 2u);
    EXPECT_TRUE(log.contains("Animator 'Rig' has no parameter 'HoldItem'."));
    EXPECT_TRUE(log.contains("Parameter 'VelocityX' of animator 'Rig' is a Float, not a Bool."));

    Animator& bare = engine.create_object("Bare").add_component<Animator>();
    bare.set_trigger("Jump");  // no controller: nothing to set
    EXPECT_EQ(bare.layer_count(), 0);
    EXPECT_EQ(bare.current_state(0).name_hash, 0);
}

TEST_F(AnimatorTest, LayersByNameWithWeights) {
    EXPECT_EQ(rig->layer_count(), 2);
    EXPECT_EQ(rig->layer_index("HB Layer"), 1);
    EXPECT_EQ(rig->layer_index("Missing"), -1);
    EXPECT_EQ(rig->layer_name(1), "HB Layer");
    EXPECT_FLOAT_EQ(rig->layer_weight(0), 1.0f) << "the first layer plays fully";
    EXPECT_FLOAT_EQ(rig->layer_weight(1), 0.0f);
    rig->set_layer_weight(1, 0.99f);
    EXPECT_FLOAT_EQ(rig->layer_weight(1), 0.99f);
    // With two layers the valid indexes are 0 and 1, so -1 and 2 sit just outside both ends.
    rig->set_layer_weight(-1, 1.0f);
    rig->set_layer_weight(2, 1.0f);
    EXPECT_FLOAT_EQ(rig->layer_weight(-1), 0.0f) << "a missing layer is no layer";
}

TEST_F(AnimatorTest, StateTimeRunsWithTheFrameAndTheSpeedsAndRebindStartsOver) {
    AnimatorStateInfo run = rig->current_state(0);
    EXPECT_TRUE(run.is_name("Run"));
    EXPECT_FLOAT_EQ(run.length, 0.5f);
    EXPECT_FLOAT_EQ(run.normalized_time, 0.0f);

    engine.step(0.25f);  // run plays at speed 2: a whole loop
    EXPECT_FLOAT_EQ(rig->current_state(0).normalized_time, 1.0f);
    rig->set_speed(0.5f);
    // 0.25 s * 0.5 * 2 / 0.5 s adds 0.5, which takes the time from 1.0 to 1.5.
    rig->update(0.25f);
    EXPECT_FLOAT_EQ(rig->current_state(0).normalized_time, 1.5f) << "loops count in the normalized time";
    // The base layer gains 2 * 0.5 * 2 / 0.5 = 4 and reaches 5.5. The board layer has run 0.25 +
    // 0.125 + 1 = 1.375 s of a 1 s clip and is held at 1.0, although its weight is 0.
    rig->update(2.0f);
    EXPECT_FLOAT_EQ(rig->current_state(1).normalized_time, 1.0f) << "a clip that does not loop stops at its end";

    rig->set_enabled(false);
    // Had the animator been evaluated, this step would have added 2 and given 7.5.
    engine.step(1.0f);
    EXPECT_FLOAT_EQ(rig->current_state(0).normalized_time, 5.5f) << "a disabled animator is not evaluated";

    rig->set_layer_weight(1, 1.0f);
    rig->set_trigger("Jump");
    // Weight and trigger are changed just before, so the checks show that rebind restores them
    // along with the state time, even while the animator is disabled.
    rig->rebind();
    EXPECT_FLOAT_EQ(rig->current_state(0).normalized_time, 0.0f);
    EXPECT_FLOAT_EQ(rig->layer_weight(1), 0.0f);
    EXPECT_FALSE(rig->get_bool(animator_id("Jump")));
    EXPECT_THROW(rig->update(-1.0f), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace plat::testing
