/*
 * Checks that initialising the system copies the collision settings into CharacterCollision and
 * turns a layer mask into ignored layer pairs in the physics world. The settings are static and
 * outlive each test, so the fixture puts the defaults back when it is destroyed.
 */
#include "player/collision/configure_collision_system.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/model/collision/character_collision.hpp"
#include "player/model/configs/collision_config.hpp"

namespace zarn::tubeway2 {
namespace {

class ConfigureCollisionSystemTest : public ::testing::Test {
protected:
    ~ConfigureCollisionSystemTest() override {
        CharacterCollision::Configure(
            CharacterCollision::DefaultStumbleCornerTolerance, CharacterCollision::DefaultFrontCornerTolerance,
            CharacterCollision::DefaultBottomAreaHeight, CharacterCollision::DefaultTopAreaHeight);
    }

    // The group is local and is never run, so everything the tests observe has happened by the end
    // of init.
    void Init(std::shared_ptr<ConfigureCollisionSystem> system) {
        plat::ecs::Systems systems(world);
        systems.add(std::move(system));
        systems.init();
    }

    // Counts over all 32 layers, so a layer ignored by mistake shows up as well as one that was
    // missed.
    int IgnoredWithCharacter() const {
        int n = 0;
        for (int layer = 0; layer < 32; ++layer) n += physics.layer_collision_ignored(character, layer) ? 1 : 0;
        return n;
    }

    plat::Engine engine;
    plat::PhysicsWorld& physics = plat::PhysicsWorld::of(engine);
    plat::ecs::World world;
    CollisionConfig config;
    const int character = engine.layers().name_to_layer("Character");
};

TEST_F(ConfigureCollisionSystemTest, SetsTheToleranceAndLeavesTheLayersWithTheDefaultMask) {
    config._stumbleCornerTolerance = 1.5f;
    config._frontCornerTolerance = 60.0f;
    config._bottomAreaHeight = 0.4f;
    config._topAreaHeight = 1.1f;
    Init(std::make_shared<ConfigureCollisionSystem>(&config));

    EXPECT_EQ(CharacterCollision::StumbleCornerTolerance(), 1.5f);
    EXPECT_EQ(CharacterCollision::FrontCornerTolerance(), 60.0f);
    EXPECT_EQ(CharacterCollision::BottomAreaHeight(), 0.4f);
    EXPECT_EQ(CharacterCollision::TopAreaHeight(), 1.1f);
    EXPECT_EQ(IgnoredWithCharacter(), 0);

    // Runs after the custom values were set, so reading the default proves that a null
    // configuration resets them and does not just leave them alone.
    Init(std::make_shared<ConfigureCollisionSystem>(nullptr));
    EXPECT_EQ(CharacterCollision::StumbleCornerTolerance(), CharacterCollision::DefaultStumbleCornerTolerance)
        << "no configuration: the defaults";
}

TEST_F(ConfigureCollisionSystemTest, AMaskKeepsTheCharacterFromCollidingWithItsLayers) {
    // The layer number is used as an index below, so a missing "Character" layer has to stop the
    // test here.
    ASSERT_GE(character, 0);
    Init(std::make_shared<ConfigureCollisionSystem>(&config, (1 << 9) | (1 << 12)));
    EXPECT_TRUE(physics.layer_collision_ignored(character, 9));
    EXPECT_TRUE(physics.layer_collision_ignored(character, 12));
    // Bits 9 and 12 are the ones set in the mask, so a count of 2 means no other layer was
    // affected.
    EXPECT_EQ(IgnoredWithCharacter(), 2);
}

}  // namespace
}  // namespace zarn::tubeway2
