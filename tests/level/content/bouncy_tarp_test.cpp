/*
 * Checks how a bouncy tarp turns its two trigger objects into ECS entities when it spawns, and
 * removes them when it despawns. The fixture builds a tarp with a graphics root and two triggers,
 * and each test then drives it through Spawn and Despawn. Linked follows a trigger to its entity
 * and back, so every spawn check covers both directions of the link.
 */
#include <gtest/gtest.h>

#include "level/content/bouncy_tarp_data.hpp"
#include "level/content/content_tree_fixture.hpp"
#include "level/model/triggers/trigger_entity_component.hpp"
#include "platform/anim/animator.hpp"
#include "platform/base/hash.hpp"
#include "player/model/interactions/tarp_components.hpp"
#include "presentation/model/animation/animated_components.hpp"

namespace zarn::tubeway2::testing {
namespace {

class BouncyTarpTest : public ContentTreeTest {
protected:
    BouncyTarpTest() {
        tarp._graphicsRoot = plat::Handle<plat::SceneObject>(graphics);
        tarp._bounceTrigger = plat::Handle<TriggerEntity>(bounce);
        tarp._interactionTrigger = plat::Handle<TriggerEntity>(interaction);
    }

    template <class Marker>
    plat::ecs::Entity Linked(TriggerEntity& trigger) {
        // EXPECT is used because gtest's ASSERT macros need a function that returns void. If the
        // unpack fails, the checks below therefore run on with kNoEntity.
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        EXPECT_TRUE(trigger.Entity.unpack(world, entity));
        EXPECT_TRUE(trigger.RemoveOnExit);
        EXPECT_TRUE(world.pool<Marker>().has(entity));
        EXPECT_EQ(world.pool<TriggerEntityComponent>().get(entity).TriggerEntity.try_get(), &trigger);
        return entity;
    }

    // The initialisers run in this order and before the constructor body, so the tarp has to come
    // first: the other three objects hang under its transform.
    BouncyTarpData& tarp = Node<BouncyTarpData>("Tarp");
    plat::SceneObject& graphics = harness.engine().create_object("Graphics", &tarp.owner().transform());
    TriggerEntity& bounce =
        harness.engine().create_object("Bounce", &tarp.owner().transform()).add_component<TriggerEntity>();
    TriggerEntity& interaction =
        harness.engine().create_object("Run", &tarp.owner().transform()).add_component<TriggerEntity>();
};

TEST_F(BouncyTarpTest, SpawnMakesTheBounceAndRunEntitiesAndDespawnDeletesThem) {
    // The animator sits on a child of the graphics root, not on the root itself, so the tarp has
    // to search the subtree. It must exist before Spawn, which does the search.
    plat::Animator& animator =
        harness.engine().create_object("Mesh", &graphics.transform()).add_component<plat::Animator>();
    Spawn(tarp);
    const plat::ecs::Entity a = Linked<TarpBounceComponent>(bounce);
    const plat::ecs::Entity b = Linked<TarpInteractionComponent>(interaction);
    EXPECT_EQ(world.pool<AnimatedComponent>().get(a).Animator.try_get(), &animator);
    EXPECT_EQ(world.pool<AnimatedDefaultTriggerComponent>().get(a).Hash, plat::animator_id("Stomp"));
    EXPECT_EQ(world.pool<AnimatedDefaultTriggerComponent>().get(b).Hash, plat::animator_id("Run"));

    Despawn(tarp);
    plat::ecs::Entity gone = plat::ecs::kNoEntity;
    EXPECT_FALSE(bounce.Entity.unpack(world, gone));
    EXPECT_FALSE(interaction.Entity.unpack(world, gone));

    Spawn(tarp);  // pooled again: fresh entities
    // Deleting this entity behind the tarp's back leaves Despawn with a reference that no longer
    // unpacks.
    world.del_entity(Linked<TarpBounceComponent>(bounce));
    Despawn(tarp);  // one already gone: the other is still deleted
    EXPECT_FALSE(interaction.Entity.unpack(world, gone));
}

TEST_F(BouncyTarpTest, WithoutAnAnimatorItWarnsAndStillMakesTheEntities) {
    Spawn(tarp);
    const plat::ecs::Entity a = Linked<TarpBounceComponent>(bounce);
    EXPECT_EQ(world.pool<AnimatedComponent>().get(a).Animator.try_get(), nullptr);
    EXPECT_TRUE(console.contains("No animator found for bouncy tarp under: Graphics"));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
