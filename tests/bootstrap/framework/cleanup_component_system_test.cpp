/*
 * Checks that running the Init group, which stands for entering a state, deletes entities carrying
 * the cleanup mark and leaves others alive. No frame is run, so the removal has to happen on entry
 * itself.
 */
#include "bootstrap/framework/cleanup_component_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/cleanup_component.hpp"
#include "bootstrap/model/game_component.hpp"
#include "game_loop_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

TEST(CleanupComponentSystem, EnteringItsStateRemovesEveryMarkedEntityAndNothingElse) {
    plat::ecs::World world;
    SharedData shared;
    auto mark = [&](plat::ecs::Entity e) { world.pool<CleanupComponent>().add(e); };
    const plat::ecs::Entity kept = world.new_entity();
    // This entity shares a component with one of the marked ones, so only the mark can decide
    // which of them goes.
    world.pool<GameComponent>().add(kept);
    const plat::ecs::Entity markedOnly = world.new_entity();
    mark(markedOnly);
    const plat::ecs::Entity markedWithMore = world.new_entity();
    mark(markedWithMore);
    world.pool<GameComponent>().add(markedWithMore);

    auto groups = Groups(world, shared, {std::make_shared<CleanupComponentSystem>()});
    groups.Init->init();
    EXPECT_FALSE(world.is_alive(markedOnly));
    EXPECT_FALSE(world.is_alive(markedWithMore)) << "the whole entity goes, not only the mark";
    EXPECT_TRUE(world.is_alive(kept));

    // The next entry clears what the next run marked.
    const plat::ecs::Entity again = world.new_entity();
    mark(again);
    // The same system is entered a second time, which shows that the removal is repeated per entry
    // and not done once.
    groups.Init->init();
    EXPECT_FALSE(world.is_alive(again));
    // Four entities were made and three were marked, so just the kept one remains.
    EXPECT_EQ(world.alive_count(), 1);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
