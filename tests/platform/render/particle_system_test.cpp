/*
 * Steps a bare engine by hand and compares a particle system's playing flag, cycle time and
 * emission count with worked-out values after play, stop, deactivation and time scaling. The last
 * test instead builds a template from JSON text, loads it through the harness's catalog and checks
 * where its references and materials point. Steps of 0.25 s and 0.5 s are exact in binary, so the
 * summed times carry no rounding.
 */
#include "platform/render/particle_system.hpp"

#include <gtest/gtest.h>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_system_renderer.hpp"
#include "platform/render/register_types.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"

namespace plat::testing {
namespace {

struct RunCase {
    const char* name;
    float duration;
    bool loop;
    int frames;  // of 0.25 s after play()
    bool playing;
    float time;
};

// A single cycle holds its time at the duration, while a loop wraps: nine steps are 2.25 s, which
// leaves 1.0 in the first case and 0.25 after two whole cycles in the second. With a duration of
// zero the time stays at 0, and the loop flag alone decides whether the system still plays.
TEST(ParticleSystem, PlaysForItsDurationOrLoopsUntilStopped) {
    // clang-format off
    const RunCase cases[] = {
        {"one cycle, half run",        1.0f, false, 2, true,  0.5f},
        {"one cycle, run out",         1.0f, false, 4, false, 1.0f},
        {"one cycle, long past",       1.0f, false, 9, false, 1.0f},
        {"looping, past two cycles",   1.0f, true,  9, true,  0.25f},
        {"no duration, not looping",   0.0f, false, 1, false, 0.0f},
        {"no duration, looping",       0.0f, true,  3, true,  0.0f},
    };
    // clang-format on
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row keeps elapsed time from leaking into the next.
        Engine engine;
        auto& fx = engine.create_object("Fx").add_component<ParticleSystem>();
        fx.duration = c.duration;
        fx.loop = c.loop;
        EXPECT_FALSE(fx.is_playing());
        fx.play();
        for (int i = 0; i < c.frames; ++i) engine.step(0.25f);
        EXPECT_EQ(fx.is_playing(), c.playing);
        EXPECT_FLOAT_EQ(fx.time(), c.time);
    }
}

TEST(ParticleSystem, EveryPlayCountsAsAnEmissionAndAPlayingSystemGoesOnWhereItIs) {
    Engine engine;
    auto& fx = engine.create_object("Fx").add_component<ParticleSystem>();
    fx.duration = 2.0f;
    fx.loop = false;
    fx.play();
    engine.step(0.5f);
    // Nine plays on top of the first make ten emissions, while the clock keeps the 0.5 s already
    // run.
    for (int i = 0; i < 9; ++i) fx.play();
    EXPECT_EQ(fx.emission_count(), 10u);
    EXPECT_FLOAT_EQ(fx.time(), 0.5f) << "a play while playing does not restart the cycle";

    fx.stop();
    EXPECT_FALSE(fx.is_playing());
    fx.stop();
    EXPECT_FALSE(fx.is_playing()) << "stopping twice is harmless";
    engine.step(0.5f);
    EXPECT_FLOAT_EQ(fx.time(), 0.5f) << "a stopped system stands still";
    // After a stop, play takes the other path: time goes back from 0.5 to 0, but the emission
    // count runs on to 11.
    fx.play();
    EXPECT_TRUE(fx.is_playing());
    EXPECT_FLOAT_EQ(fx.time(), 0.0f) << "a stopped system starts a new cycle";
    EXPECT_EQ(fx.emission_count(), 11u);
}

TEST(ParticleSystem, AnInactiveSystemKeepsItsStateWithoutAdvancingAndScaledTimeDrivesIt) {
    Engine engine;
    SceneObject& object = engine.create_object("Fx");
    auto& fx = object.add_component<ParticleSystem>();
    fx.loop = false;
    fx.duration = 1.0f;
    fx.play();
    object.set_active(false);
    // This is twice the duration, so had the inactive system advanced, its single cycle would be
    // over and is_playing false.
    engine.step(2.0f);
    EXPECT_TRUE(fx.is_playing());
    EXPECT_FLOAT_EQ(fx.time(), 0.0f);
    object.set_active(true);
    engine.set_time_scale(0.0f);
    // The object is active again, so here the zero scale alone holds back the 2 s.
    engine.step(2.0f);
    EXPECT_TRUE(fx.is_playing()) << "paused game time pauses the particles";
    engine.set_time_scale(1.0f);
    engine.step(0.25f);
    EXPECT_FLOAT_EQ(fx.time(), 0.25f);
}

TEST(ParticleSystem, AnAuthoredSystemCarriesItsSpaceAndItsRendererACopyOfTheMaterialMadeOnFirstUse) {
    HarnessOptions options;
    options.register_types = register_render_types;
    options.latency = LoadLatency::immediate();
    EngineHarness harness(options);
    ContentBuilder content(harness.catalog());
    const std::string dust = content.asset("Material", "Dust", R"({"floats": {"_Height": 0}})");
    // The ref 4 in the component's JSON resolves to the node with id 4, the Anchor, which is a
    // sibling of Puff.
    const std::string rig = content.template_asset(
        ObjectNode("Effect")
            .child(ObjectNode("Anchor").id(4))
            .child(ObjectNode("Puff")
                       .component("ParticleSystem", R"({"duration": 0.5, "loop": false, "simulationSpace": "Custom",
                           "customSimulationSpace": {"ref": 4}})")
                       .component("ParticleSystemRenderer", R"({"materials": [{"asset": ")" + dust + R"("}]})")));
    LoadHandle<Template> handle = harness.catalog().load<Template>(AssetKey(rig));
    // Immediate latency lets the load finish without a frame being run before this check.
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    SceneObject& copy = handle.result()->instantiate();

    auto* fx = copy.get_component_in_children<ParticleSystem>();
    ASSERT_NE(fx, nullptr);
    EXPECT_FLOAT_EQ(fx->duration, 0.5f);
    EXPECT_FALSE(fx->loop);
    EXPECT_EQ(fx->simulation_space, ParticleSimulationSpace::Custom);
    ASSERT_TRUE(fx->custom_simulation_space);
    EXPECT_EQ(fx->custom_simulation_space->owner().name(), "Anchor") << "the reference points into the copy";

    auto* renderer = fx->owner().get_component<ParticleSystemRenderer>();
    ASSERT_NE(renderer, nullptr);
    const std::shared_ptr<Material> shared = renderer->shared_material();
    ASSERT_NE(shared, nullptr);
    // The first call makes the copy and later calls must return the same pointer, or the height
    // set below would be lost on a fresh copy.
    const std::shared_ptr<Material> own = renderer->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(renderer->material(), own) << "made once";
    own->set_float("_Height", 2.5f);
    EXPECT_FLOAT_EQ(renderer->material()->get_float("_Height"), 2.5f);
    EXPECT_FLOAT_EQ(shared->get_float("_Height"), 0.0f) << "the asset is untouched";

    // Clearing the shared material must also drop the copy made earlier, so that material() gives
    // null and not the old copy.
    renderer->set_shared_material(nullptr);
    EXPECT_EQ(renderer->shared_material(), nullptr);
    EXPECT_EQ(renderer->material(), nullptr) << "no material, no copy";
}

}  // namespace
}  // namespace plat::testing
