/*
 * Checks that loading a theme config by guid puts one theme, marked active, into the world, and
 * that a load which faults puts none there. Each test goes through Start, which builds the system
 * group, runs the load to its end on the harness and enters the init phase only if the load
 * succeeded. The tests then read the world that the system wrote to.
 */
#include "bootstrap/initial_theme_stand_in_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/register_types.hpp"
#include "level/model/register_types.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "presentation/model/register_types.hpp"

namespace zarn::tubeway2 {
namespace {

plat::testing::HarnessOptions Options() {
    plat::testing::HarnessOptions options;
    options.register_types = [](plat::TypeRegistry& r) {
        common::register_types(r);
        level_model::register_types(r);
        presentation_model::register_types(r);
    };
    return options;
}

class InitialThemeStandInTest : public ::testing::Test {
protected:
    // The load phase, then the init phase, of the state that starts the game.
    plat::async::Task<> Start(const std::string& guid) {
        system = std::make_shared<InitialThemeStandInSystem>(
            ThemeConfigNamedReference{"Town", ThemeConfigAssetReference(guid)});
        systems = std::make_unique<plat::ecs::Systems>(world);
        systems->add(system);
        systems->inject();
        plat::async::Task<> load = system->Load(*systems);
        harness.complete(load);
        // A faulted load skips init and comes back to the test as it is, so the test can assert on
        // the fault.
        if (load.is_succeeded()) systems->init();
        return load;
    }
    int Themes() { return world.pool<ThemeConfigComponent>().count(); }

    // Members are built in the order they stand: the harness comes first because the Town asset
    // goes into its catalog, and the world comes before the systems that refer to it.
    plat::testing::EngineHarness harness{Options()};
    std::string town = plat::testing::ContentBuilder(harness.catalog()).asset("ThemeConfig", "Town");
    plat::ecs::World world;
    std::shared_ptr<InitialThemeStandInSystem> system;
    std::unique_ptr<plat::ecs::Systems> systems;
};

TEST_F(InitialThemeStandInTest, TheInitialThemeIsLoadedAndMarkedActive) {
    ASSERT_TRUE(Start(town).is_succeeded());
    ASSERT_EQ(Themes(), 1);
    const plat::ecs::Entity e =
        world.filter(plat::ecs::make_mask(plat::ecs::Inc<ThemeConfigComponent>{}, plat::ecs::Exc<>{})).first();
    EXPECT_TRUE(world.pool<ActiveThemeConfigComponent>().has(e));
    const ThemeConfig* theme = world.pool<ThemeConfigComponent>().get(e).ThemeConfigHandle.result();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->name(), "Town");

    // The same system loads again after init. The task must still finish, and the count stays at 1
    // instead of rising to 2.
    plat::async::Task<> again = system->Load(*systems);
    ASSERT_TRUE(harness.complete(again));
    EXPECT_EQ(Themes(), 1) << "a theme is active already";
}

TEST_F(InitialThemeStandInTest, AFailedLoadFailsTheStartAndLeavesNoTheme) {
    EXPECT_TRUE(Start("0000000000000000000000000000beef").is_faulted());
    EXPECT_EQ(Themes(), 0);
}

}  // namespace
}  // namespace zarn::tubeway2
