// The shipped game's wiring of the player: entering Home makes the one player, Cleanup deletes
// it, and the next visit home makes it anew.
#include <gtest/gtest.h>

#include "app/shipped_game.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "platform/anim/animator.hpp"
#include "platform/base/hash.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "player/model/movement/player.hpp"
#include "shipped_content_options.hpp"

namespace zarn::tubeway2 {
namespace {

// Drives the state machine through two visits home with a Cleanup between them. Each wait has a
// frame limit, so a state that is not reached fails the test instead of hanging it.
TEST(HomePlayer, HomeMakesOnePlayerAndCleanupDeletesIt) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    Services services;
    auto systems = StartShippedGame(harness, services);
    ASSERT_NE(systems, nullptr);

    plat::ecs::World& world = systems->World();
    auto players = [&] { return world.filter(plat::ecs::Mask().inc<Player>()).size(); };
    // Being in Home is not enough, as the reads below need a player entity to exist.
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Home && players() > 0; }, 120));
    // A second player made by mistake gets ten frames to appear before the count, and the animator
    // gets time to take its trigger.
    harness.frames(10);
    ASSERT_EQ(players(), 1);
    const plat::ecs::Entity player = world.filter(plat::ecs::Mask().inc<Player>()).first();
    const PlayerReferencesComponent& refs = world.pool<PlayerReferencesComponent>().get(player);
    EXPECT_EQ(refs.SceneObject->name(), "Player");
    EXPECT_TRUE(refs.Animator->current_state(0).is_name("MenuIdle")) << "the character idles at home";
    EXPECT_FALSE(refs.Animator->get_bool(plat::animator_id("MenuIdle"))) << "its trigger was taken";
    // Both are taken while the player lives: the packed form can still be asked later whether its
    // entity exists, whereas refs must not be read after Cleanup.
    const plat::ecs::PackedEntity first = world.pack(player);
    const plat::Handle<plat::SceneObject> firstObject = refs.SceneObject;

    systems->Shared().Events.Push(StateChangeEvent(GameState::Cleanup));
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Cleanup; }, 60));
    plat::ecs::Entity e;
    EXPECT_FALSE(first.unpack(world, e)) << "Cleanup deleted the player";
    // The entity is gone once Cleanup is current, but its object is checked one frame later.
    harness.frame();
    EXPECT_FALSE(firstObject) << "and its object";

    // No event is pushed here: Cleanup has to lead back to Home without one.
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::Home && players() > 0; }, 120))
        << "back home, a new player";
    EXPECT_EQ(players(), 1);
}

}  // namespace
}  // namespace zarn::tubeway2
