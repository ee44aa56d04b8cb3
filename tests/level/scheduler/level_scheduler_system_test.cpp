/*
 * Runs LevelSchedulerSystem alone in a group and follows a scheduler configuration from its load
 * to its place in the world. The initial one is loaded through the group's Load and becomes a
 * LevelSchedulerComponent on the next run; a later one is asked for by a change event and replaces
 * it when its own load is complete. Frame moves the engine and the group on by one step and
 * returns how many changed events came out. The failure tests use an asset id that the catalog
 * does not hold.
 */
#include "level/scheduler/level_scheduler_system.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ecs/ecs_systems_extensions.hpp"
#include "core/log/logs.hpp"
#include "level/model/events/level_scheduler_change_event.hpp"
#include "level/model/events/level_scheduler_changed_event.hpp"
#include "level/model/sections/level_scheduler.hpp"
#include "level/support/level_harness.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {
namespace {

// The scheduler system in its own group over two scheduler configurations in the catalog.
class LevelSchedulerSystemTest : public ::testing::Test {
protected:
    LevelSchedulerSystemTest() {
        first = Config("First");
        second = Config("Second");
        system = std::make_shared<LevelSchedulerSystem>(common::Logs::LevelGeneration(),
                                                        LevelSchedulerConfigReference(first));
        systems.add(system);
        systems.inject();
    }

    // Adds two assets: a template that carries the LevelScheduler, and a configuration that refers
    // to it by id. The returned id is that of the configuration, which the tests compare with the
    // active one.
    std::string Config(const std::string& name) {
        const std::string scheduler =
            content.template_asset(plat::testing::ObjectNode(name + "Scheduler").component("LevelScheduler"));
        return content.asset("LevelSchedulerConfig", name, R"({"_levelScheduler": {"asset": ")" + scheduler + R"("}})");
    }
    // One frame of the group, with the events it pushed.
    int Frame() {
        // The engine's frame comes first, so a load that completes in it is seen by the run that
        // follows.
        harness.frame();
        systems.run();
        int changed = 0;
        for ([[maybe_unused]] const auto& event : shared.Events.All<LevelSchedulerChangedEvent>()) ++changed;
        // Clears requests as well as results, so a change event pushed by a test is there for one
        // run only. Counting has to come before this.
        shared.Events.ResetAll();
        return changed;
    }
    LevelSchedulerComponent* Active() {
        // An empty filter gives a negative entity, which becomes a null pointer for the tests to
        // check.
        const plat::ecs::Entity e = world.filter(plat::ecs::Mask().inc<LevelSchedulerComponent>()).first();
        return e < 0 ? nullptr : &world.pool<LevelSchedulerComponent>().get(e);
    }
    // Active looks only at the first match, so a replaced scheduler left in the world would show
    // here and not there.
    int SchedulerCount() { return world.filter(plat::ecs::Mask().inc<LevelSchedulerComponent>()).size(); }

    plat::testing::LogCapture console;
    plat::testing::EngineHarness harness{LevelHarnessOptions()};
    plat::testing::ContentBuilder content{harness.catalog()};
    plat::ecs::World world;
    SharedData shared;
    // Holds the world and the address of shared, so both are declared before it.
    plat::ecs::Systems systems{world, &shared};
    std::string first, second;
    std::shared_ptr<LevelSchedulerSystem> system;
};

TEST_F(LevelSchedulerSystemTest, TheInitialSchedulerIsInPlaceAfterLoadAndTheFirstRun) {
    auto load = common::EcsSystemsExtensions::Load(systems);
    ASSERT_TRUE(harness.complete(load));
    ASSERT_TRUE(load.is_succeeded());
    EXPECT_EQ(Active(), nullptr) << "the run puts the loaded configuration in place";
    EXPECT_EQ(Frame(), 1);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->Config->guid(), first);
    ASSERT_NE(Active()->Config->LevelScheduler(), nullptr);

    // Load is run a second time on the same group, as when a state is entered again. No changed
    // event and a count of one show that the first scheduler was neither replaced nor doubled.
    auto again = common::EcsSystemsExtensions::Load(systems);
    ASSERT_TRUE(harness.complete(again));
    EXPECT_EQ(Frame(), 0) << "a state entered again keeps the scheduler it has";
    EXPECT_EQ(SchedulerCount(), 1);
}

TEST_F(LevelSchedulerSystemTest, AChangeReplacesTheSchedulerWhenItsLoadCompletes) {
    auto load = common::EcsSystemsExtensions::Load(systems);
    ASSERT_TRUE(harness.complete(load));
    Frame();
    // This copy of the handle outlasts the component, so the release can be seen after the change.
    const plat::LoadHandle<LevelSchedulerConfig> previous = Active()->Handle;

    shared.Events.Push(LevelSchedulerChangeEvent(LevelSchedulerConfigReference(second)));
    int changed = Frame();
    // The load may need more than one frame. The loop stops at the first change, after six frames
    // at most counting the one above.
    for (int i = 0; i < 5 && changed == 0; ++i) changed = Frame();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(SchedulerCount(), 1);
    EXPECT_EQ(Active()->Config->guid(), second);
    EXPECT_FALSE(previous.valid()) << "the replaced configuration is released";
}

TEST_F(LevelSchedulerSystemTest, AFailedLoadIsLoggedAndKeepsTheScheduler) {
    auto load = common::EcsSystemsExtensions::Load(systems);
    ASSERT_TRUE(harness.complete(load));
    Frame();

    // The id is freshly made, so no asset in the catalog has it and the load has to fail.
    shared.Events.Push(
        LevelSchedulerChangeEvent(LevelSchedulerConfigReference(plat::testing::ContentBuilder::make_guid())));
    int changed = 0;
    // The events are added up over five frames, so a change that comes late would be noticed too.
    for (int i = 0; i < 5; ++i) changed += Frame();
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(console.contains(LevelSchedulerSystem::LoadFailedMessage));
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->Config->guid(), first);
}

TEST_F(LevelSchedulerSystemTest, AMissingInitialSchedulerFailsTheLoad) {
    // A second group of its own, because the system of the fixture has a valid initial
    // configuration.
    plat::ecs::Systems group(world, &shared);
    auto owned = std::make_shared<LevelSchedulerSystem>(
        LevelSchedulerConfigReference(plat::testing::ContentBuilder::make_guid()));
    group.add(owned);
    group.inject();
    auto load = common::EcsSystemsExtensions::Load(group);
    // True means only that the load has ended, with success or with an error, so the fault is
    // checked separately.
    ASSERT_TRUE(harness.complete(load));
    ASSERT_TRUE(load.is_faulted());
    EXPECT_NE(plat::message_of(load.exception()).find("No asset"), std::string::npos);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
