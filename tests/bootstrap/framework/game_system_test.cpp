/*
 * Checks the life of the game entity: entering creates a single one with an empty end-of-run
 * buffer, and destroying removes whatever carries the game component. A bystander with another
 * component shows that the removal is selective.
 */
#include "bootstrap/framework/game_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/cleanup_component.hpp"
#include "bootstrap/model/end_run_position_event.hpp"
#include "bootstrap/model/game_component.hpp"
#include "core/event/event_component.hpp"
#include "game_loop_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using EndRunPositions = common::event::EventComponent<EndRunPositionEvent>;

TEST(GameSystem, InitMakesOneGameEntityAndDestroyRemovesEveryGameEntity) {
    plat::ecs::World world;
    SharedData shared;
    const plat::ecs::Entity bystander = world.new_entity();
    world.pool<CleanupComponent>().add(bystander);
    auto groups = Groups(world, shared, {std::make_shared<GameSystem>()});
    groups.Init->init();

    plat::ecs::Filter& games = world.filter(plat::ecs::Mask().inc<GameComponent>());
    // Has to hold before the first element is taken below.
    ASSERT_EQ(games.size(), 1);
    const plat::ecs::Entity game = games.first();
    ASSERT_TRUE(world.pool<EndRunPositions>().has(game)) << "the game entity carries the end-of-run buffer";
    EXPECT_TRUE(world.pool<EndRunPositions>().get(game).Empty());
    // The game component and the buffer, and nothing more.
    EXPECT_EQ(world.component_count(game), 2);

    // Another one made by hand goes as well.
    world.pool<GameComponent>().add(world.new_entity());
    // The system does not just delete the entity it made: the one added by hand above carries no
    // buffer, yet it has to go too.
    groups.Destroy->destroy();
    // The filter follows the world, so the reference taken before the destroy shows the new size.
    EXPECT_EQ(games.size(), 0);
    EXPECT_EQ(world.pool<EndRunPositions>().count(), 0);
    EXPECT_TRUE(world.is_alive(bystander)) << "entities of others stay";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
