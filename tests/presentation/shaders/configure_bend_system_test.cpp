/*
 * Checks two writers of global shader floats. ConfigureBendSystem writes its value when its group
 * of systems is initialised, and the value then stays; SetShaderFloatPreview writes on each engine
 * step while enabled.
 */
#include "presentation/shaders/configure_bend_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/render_module.hpp"
#include "presentation/shaders/set_shader_float_preview.hpp"

namespace zarn::tubeway2::testing {
namespace {

float Bend(plat::Engine& engine) {
    return plat::RenderModule::of(engine).shader_globals().get_float(ConfigureBendSystem::BendIntensity);
}

TEST(ConfigureBendSystem, EachStartOfItsStateSetsTheBend) {
    plat::Engine engine;
    plat::ecs::World world;
    // Two groups on one world stand for two states, each with its own bend value.
    plat::ecs::Systems home(world), cleanup(world);
    home.add(std::make_shared<ConfigureBendSystem>(1.0f));
    cleanup.add(std::make_shared<ConfigureBendSystem>(0.0f));
    // Injection comes before init, for both groups.
    for (auto* group : {&home, &cleanup}) group->inject();
    home.init();
    EXPECT_EQ(Bend(engine), 1.0f);
    home.run();
    cleanup.init();
    EXPECT_EQ(Bend(engine), 0.0f);
    engine.step(0.1f);
    EXPECT_EQ(Bend(engine), 0.0f) << "kept until written again";
}

TEST(SetShaderFloatPreview, WritesItsFloatEveryFrameWhileEnabledEvenUnderTheEmptyName) {
    plat::Engine engine;
    plat::ShaderGlobals& globals = plat::RenderModule::of(engine).shader_globals();
    auto& preview = engine.create_object("Preview").add_component<SetShaderFloatPreview>();
    preview._value = 0.5f;
    engine.step(0.1f);
    // No property name has been set yet, so the value is stored under the id of the empty name.
    EXPECT_EQ(globals.get_float(plat::ShaderGlobals::property_to_id("")), 0.5f);
    preview._propertyName = "_NightIntensity";
    preview._value = 0.8f;
    engine.step(0.1f);
    const auto night = plat::ShaderGlobals::property_to_id("_NightIntensity");
    EXPECT_EQ(globals.get_float(night), 0.8f);
    // Overwriting the float from outside shows who writes last: the next step brings back 0.8
    // while the component is enabled, and leaves 0 once it is disabled.
    globals.set_float(night, 0.0f);
    engine.step(0.1f);
    EXPECT_EQ(globals.get_float(night), 0.8f) << "written again each frame";
    preview.set_enabled(false);
    globals.set_float(night, 0.0f);
    engine.step(0.1f);
    EXPECT_EQ(globals.get_float(night), 0.0f) << "not while disabled";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
