// The player's record of the tarps it is on.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "player/interactions/player_interaction_tarps_step.hpp"

namespace zarn::tubeway2 {
namespace {

// The two kinds of tarp are recorded independently: each has its own component on the player,
// holding the packed entity of the tarp. A record appears when a tarp of that kind is in contact
// and is removed once none is.
TEST(PlayerInteractionTarpsStep, TracksTheFirstTouchedTarpOfEachKindAndClearsItWhenLeft) {
    plat::ecs::World world;
    const plat::ecs::Entity player = world.new_entity();
    world.pool<Player>().add(player);
    PlayerTriggersComponent& triggers = world.pool<PlayerTriggersComponent>().add(player);
    // Only the type of the argument matters: it selects the pool that receives the new entity's
    // component.
    const auto tarp = [&](auto marker) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<decltype(marker)>().add(e);
        return e;
    };
    const plat::ecs::Entity left = tarp(TarpInteractionComponent{}), run = tarp(TarpInteractionComponent{}),
                            bounce = tarp(TarpBounceComponent{});
    // This tarp comes first in the list but has been left, so the record must name the second one
    // of the same kind.
    triggers.Entities.Set(world.pack(left), TriggerState::Exited);
    triggers.Entities.Set(world.pack(run), TriggerState::Stayed);
    triggers.Entities.Set(world.pack(bounce), TriggerState::Entered);

    plat::ecs::Systems group(world);
    group.add(std::make_shared<PlayerInteractionTarpsStep>());
    group.inject();
    group.init();
    group.run();
    ASSERT_TRUE(world.pool<PlayerOnTarpInteractionComponent>().has(player));
    EXPECT_EQ(world.pool<PlayerOnTarpInteractionComponent>().get(player).Tarp, world.pack(run));
    ASSERT_TRUE(world.pool<PlayerOnTarpBounceComponent>().has(player));
    EXPECT_EQ(world.pool<PlayerOnTarpBounceComponent>().get(player).Tarp, world.pack(bounce));

    // The entries stay in the list and only their state changes, so the records are cleared by
    // state and not by an empty list.
    triggers.Entities.SetAll(TriggerState::Exited);
    group.run();
    EXPECT_FALSE(world.pool<PlayerOnTarpInteractionComponent>().has(player));
    EXPECT_FALSE(world.pool<PlayerOnTarpBounceComponent>().has(player));
}

}  // namespace
}  // namespace zarn::tubeway2
