/*
 * Checks how a light gets its direction and how it reaches the frame snapshot. The direction is
 * the forward axis of the light's object, so setting it turns the object, and input without a
 * direction changes nothing. The second test builds a template with a light on a child,
 * instantiates it and fills a snapshot with the light enabled and then disabled.
 */
#include "platform/render/light.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/frame_snapshot.hpp"
#include "platform/render/register_types.hpp"
#include "platform/render/render_module.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"

namespace plat::testing {
namespace {

bool near(const Vec3& a, const Vec3& b) { return glm::length(a - b) <= 1e-5f; }

TEST(Light, SettingTheForwardNormalisesItAndAZeroVectorKeepsTheDirection) {
    Engine engine;
    Light& light = engine.create_object("Sun").add_component<Light>();
    EXPECT_TRUE(near(light.forward(), Vec3(0, 0, 1)));

    // The length is 5, so the direction becomes (0, -0.6, 0.8).
    light.set_forward(Vec3(0.0f, -3.0f, 4.0f));
    EXPECT_TRUE(near(light.forward(), Vec3(0.0f, -0.6f, 0.8f))) << light.forward().y;
    EXPECT_TRUE(near(light.transform().forward(), light.forward())) << "it turns the object";

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // None of these can be normalised: a zero length divides by zero, a NaN spreads, and infinity
    // over infinity is NaN.
    for (const Vec3& none : {Vec3(0.0f), Vec3(nan, 0.0f, 1.0f), Vec3(std::numeric_limits<float>::infinity(), 0, 0)}) {
        light.set_forward(none);
        EXPECT_TRUE(near(light.forward(), Vec3(0.0f, -0.6f, 0.8f))) << "the previous direction stays";
    }
    const Quat rotation = light.transform().rotation();
    EXPECT_FALSE(std::isnan(rotation.w) || std::isnan(rotation.x));

    // Straight down is parallel to the vertical axis, where a rotation built from a cross product
    // with up has no side vector to work with.
    light.set_forward(Vec3(0.0f, -1.0f, 0.0f));
    EXPECT_TRUE(near(light.forward(), Vec3(0.0f, -1.0f, 0.0f))) << "straight down has a rotation too";
}

TEST(Light, AnAuthoredLightIsFoundUnderItsTemplateAndReachesTheSnapshotWhileEnabled) {
    HarnessOptions options;
    // The content names its component "Light" as text, so the type has to be registered before the
    // template loads.
    options.register_types = register_render_types;
    // Lets the load finish at once, so the handle can be checked without running a frame.
    options.latency = LoadLatency::immediate();
    EngineHarness harness(options);
    ContentBuilder content(harness.catalog());
    // The 90 degree pitch on the child turns its forward axis from +z to -y, the direction
    // expected below.
    const std::string rig = content.template_asset(
        ObjectNode("LightRig").child(ObjectNode("Sun").euler(Vec3(90, 0, 0)).component("Light", R"({"intensity": 1.5,
            "color": [1, 0.9, 0.8, 1], "cullingMask": 255})")));
    LoadHandle<Template> handle = harness.catalog().load<Template>(AssetKey(rig));
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    SceneObject& copy = handle.result()->instantiate();
    Light* light = copy.get_component_in_children<Light>(true);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->intensity, 1.5f);
    EXPECT_EQ(light->culling_mask, 255u);
    EXPECT_TRUE(near(light->forward(), Vec3(0, -1, 0)));

    FrameSnapshot snapshot;
    RenderModule::of(harness.engine()).fill_snapshot(snapshot, harness.engine());
    // One light, so the instantiated copy counts and the template it came from does not.
    ASSERT_EQ(snapshot.lights.size(), 1u);
    EXPECT_TRUE(near(snapshot.lights[0].direction, Vec3(0, -1, 0)));
    EXPECT_EQ(snapshot.lights[0].color, (Color{1, 0.9f, 0.8f, 1}));
    EXPECT_EQ(snapshot.lights[0].intensity, 1.5f);

    light->set_enabled(false);
    // Emptied before the second fill, so that a light left from the first cannot be mistaken for a
    // new one.
    snapshot = {};
    RenderModule::of(harness.engine()).fill_snapshot(snapshot, harness.engine());
    EXPECT_TRUE(snapshot.lights.empty());
}

}  // namespace
}  // namespace plat::testing
