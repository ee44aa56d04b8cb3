#include <gtest/gtest.h>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/hash.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"

namespace plat::testing {
namespace {

// Clips, a controller, an override of it and a rig template that plays the override, as data.
TEST(AuthoredAnimator, ControllersOverridesAndAnimatorsLoadFromContent) {
    HarnessOptions options;
    options.register_types = register_anim_types;
    options.latency = LoadLatency::immediate();
    EngineHarness harness(options);
    ContentBuilder content(harness.catalog());
    const std::string run = content.asset("AnimationClip", "run", R"({"length": 0.5})");
    const std::string run_girl = content.asset("AnimationClip", "run_girl", R"({"length": 0.8, "loop": true})");
    const std::string controller = content.asset("AnimatorController", "Runner",
                                                 R"({
        "parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "NormalizedSpeed", "defaultFloat": 1}],
        "layers": [{"name": "Base Layer", "states": [{"name": "Run", "clip": {"asset": ")" +
                                                     run + R"("}}]},
                   {"name": "HB Layer", "defaultWeight": 0}]})");
    const std::string girl = content.asset("AnimatorOverrideController", "Girl",
                                           R"({"controller": {"asset": ")" + controller + R"("},
        "overrides": [{"original": {"asset": ")" +
                                               run + R"("}, "override": {"asset": ")" + run_girl + R"("}}]})");
    const std::string rig = content.template_asset(
        ObjectNode("Rig").component("Animator", R"({"controller": {"asset": ")" + girl + R"("}})"));

    LoadHandle<Template> handle = harness.catalog().load<Template>(AssetKey(rig));
    ASSERT_TRUE(harness.complete(handle));
    ASSERT_EQ(handle.status(), LoadStatus::Succeeded) << handle.error();
    Animator* animator = handle.result()->instantiate().get_component<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->controller()->name(), "Girl");
    EXPECT_FLOAT_EQ(animator->get_float(animator_id("NormalizedSpeed")), 1.0f);
    animator->set_trigger(animator_id("Jump"));
    EXPECT_TRUE(animator->get_bool(animator_id("Jump")));
    EXPECT_EQ(animator->layer_index("HB Layer"), 1);
    EXPECT_FLOAT_EQ(animator->current_state(0).length, 0.8f);
}

}  // namespace
}  // namespace plat::testing
