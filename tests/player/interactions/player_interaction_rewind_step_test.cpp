// Rewind zones and checkpoints write the player's rewind records.
#include <gtest/gtest.h>

#include <memory>

#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "player/interactions/player_interaction_rewind_step.hpp"

namespace zarn::tubeway2 {
namespace {

// A world with a bare player and the rewind step alone. The tests mark zones and checkpoints as
// triggered themselves, and the two records on the player are the result they read.
class PlayerInteractionRewindStepTest : public ::testing::Test {
protected:
    PlayerInteractionRewindStepTest() {
        player = world.new_entity();
        world.pool<Player>().add(player);
        group = std::make_unique<plat::ecs::Systems>(world);
        group->add(std::make_shared<PlayerInteractionRewindStep>());
        group->inject();
        group->init();
    }
    // A triggered zone: with add true it switches rewinding on for the player, with false it
    // switches it off.
    plat::ecs::Entity Mechanic(bool add) {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<RewindMechanicsComponent>().add(e).Add = add;
        world.pool<TriggeredComponent>().add(e);
        return e;
    }
    // The recorded position is read through the component's transform, so a checkpoint needs a
    // real scene object placed at that point.
    plat::ecs::Entity Checkpoint(const plat::Vec3& at) {
        plat::SceneObject& object = engine.create_object("Checkpoint");
        object.transform().set_position(at);
        const plat::ecs::Entity e = world.new_entity();
        world.pool<CheckpointComponent>().add(e).Transform = object.transform();
        world.pool<TriggeredComponent>().add(e);
        return e;
    }
    bool Enabled() { return world.pool<RewindEnabled>().has(player); }
    bool Recorded() { return world.pool<RewindCheckpoint>().has(player); }

    plat::Engine engine;
    plat::ecs::World world;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    std::unique_ptr<plat::ecs::Systems> group;
};

TEST_F(PlayerInteractionRewindStepTest, ACheckpointRecordsOnlyWhileRewindingIsOn) {
    const plat::ecs::Entity checkpoint = Checkpoint(plat::Vec3(1.0f, 2.0f, 3.0f));
    group->run();
    EXPECT_FALSE(Recorded()) << "no rewind zone yet";

    // The checkpoint is still triggered from before. Zone and checkpoint both take effect in the
    // one run that follows, so the step has to apply zones before it looks at checkpoints.
    const plat::ecs::Entity zone = Mechanic(true);
    group->run();
    EXPECT_TRUE(Enabled());
    ASSERT_TRUE(Recorded());
    EXPECT_EQ(world.pool<RewindCheckpoint>().get(player).Position, plat::Vec3(1.0f, 2.0f, 3.0f));

    // Nothing in this group clears triggers. Left in place, the switching-on zone would compete
    // with the switching-off one, and the checkpoint would still be in contact.
    world.pool<TriggeredComponent>().del(zone);
    world.pool<TriggeredComponent>().del(checkpoint);
    Mechanic(false);
    group->run();
    EXPECT_FALSE(Enabled());
    // Switching off also drops the position recorded earlier, not just the enabled marker.
    EXPECT_FALSE(Recorded()) << "a later death cannot rewind";
}

}  // namespace
}  // namespace zarn::tubeway2
