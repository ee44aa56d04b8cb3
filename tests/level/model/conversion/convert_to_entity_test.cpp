/*
 * Covers the step from scene object to entity: LoadComponents collects the converters, Convert
 * makes one entity and lets each of them add its component. Two small component types with their
 * providers carry the checks, one holding a plain value and the other counting its resets. The
 * tests also pin that values are copied, that converting again replaces, and that a bad list fails
 * before it leaves an entity behind.
 */
#include "level/model/conversion/convert_to_entity.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "../level_model_harness.hpp"
#include "level/model/conversion/mono_provider.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::tubeway2::testing {
namespace {

struct Worth {
    int Amount = 0;
};
// The counter is reached through a pointer, so it survives the component that reports to it. With
// a null pointer a reset counts nothing.
struct Resets {
    int* Count = nullptr;
    void AutoReset() {
        if (Count) ++*Count;
    }
};
class WorthProvider final : public MonoProvider<Worth> {};
class ResetsProvider final : public MonoProvider<Resets> {};

class ConvertToEntityTest : public ::testing::Test {
protected:
    // The harness comes first because the object and its converter below are created in its
    // engine.
    plat::testing::EngineHarness harness{LevelModelHarnessOptions()};
    plat::ecs::World world;
    plat::SceneObject& coin = harness.engine().create_object("Coin");
    ConvertToEntity& convert = coin.add_component<ConvertToEntity>();
};

TEST_F(ConvertToEntityTest, AnObjectWithProvidersBecomesOneEntityCarryingTheirValues) {
    auto& worth = coin.add_component<WorthProvider>();
    worth.Value().Amount = 5;  // changed before conversion: the entity gets the changed value
    plat::SceneObject& child = coin.create_child("Glow");
    child.add_component<ResetsProvider>();
    // True includes the child, so the providers of Coin and Glow are both listed; their components
    // end up on one entity.
    convert.LoadComponents(true);
    ASSERT_EQ(convert.ConvertToEntityComps.size(), 2u);

    const plat::ecs::Entity e = convert.Convert(world, nullptr);
    ASSERT_TRUE(world.is_alive(e));
    EXPECT_EQ(world.pool<Worth>().get(e).Amount, 5);
    EXPECT_TRUE(world.pool<Resets>().has(e));
    EXPECT_EQ(world.alive_count(), 1);

    worth.Value().Amount = 9;
    EXPECT_EQ(world.pool<Worth>().get(e).Amount, 5) << "the entity holds a copy";
}

TEST_F(ConvertToEntityTest, LoadingWithoutChildrenTakesTheObjectsOwnConvertersOnly) {
    coin.add_component<WorthProvider>();
    coin.create_child("Glow").add_component<ResetsProvider>();
    convert.LoadComponents(false);
    EXPECT_EQ(convert.ConvertToEntityComps.size(), 1u);
}

// LoadComponents is not called here, so the list is empty, yet the entity exists and stays alive
// with no components.
TEST_F(ConvertToEntityTest, AnEmptyListStillMakesOneEntity) {
    const plat::ecs::Entity e = convert.Convert(world, nullptr);
    EXPECT_TRUE(world.is_alive(e));
    EXPECT_EQ(world.component_count(e), 0);
}

TEST_F(ConvertToEntityTest, ConvertingTwiceOntoOneEntityLeavesOneComponentWithTheCurrentValue) {
    int resets = 0;
    auto& provider = coin.add_component<ResetsProvider>();
    auto& worth = coin.add_component<WorthProvider>();
    const plat::ecs::Entity e = world.new_entity();
    provider.Value().Count = &resets;
    provider.Convert(e, world, nullptr);
    // The freshly added component still has a null Count when its reset runs, so the counter stays
    // 0; only then does the copied value bring the pointer in.
    ASSERT_EQ(resets, 0) << "the reset on add runs before the value is copied in";
    provider.Convert(e, world, nullptr);
    EXPECT_TRUE(world.is_alive(e)) << "replacing the only component must not delete the entity";
    EXPECT_EQ(world.pool<Resets>().count(), 1);
    // The second conversion resets the stored component, whose Count now points at the counter, so
    // it rises to 1.
    EXPECT_EQ(resets, 1) << "the replaced component's reset ran";

    worth.Value().Amount = 1;
    worth.Convert(e, world, nullptr);
    worth.Value().Amount = 2;
    worth.Convert(e, world, nullptr);
    EXPECT_EQ(world.pool<Worth>().get(e).Amount, 2);
    // The world belongs to the fixture and outlives the local counter; a reset run at its teardown
    // would write through a dangling pointer.
    world.del_entity(e);  // while the counter still lives
}

TEST_F(ConvertToEntityTest, AMissingOrForeignEntryFailsBeforeAnyEntityIsMade) {
    plat::SceneObject& other = harness.engine().create_object("Other");
    // The transform is a live component but belongs to another object, which makes the entry
    // foreign; the second case uses an empty handle instead.
    convert.ConvertToEntityComps.emplace_back(&other.transform());
    EXPECT_THROW(convert.Convert(world, nullptr), plat::InvalidOperationException);
    convert.ConvertToEntityComps.assign(1, plat::Handle<plat::Component>());
    EXPECT_THROW(convert.Convert(world, nullptr), plat::InvalidOperationException);
    // Both failed calls must leave the world empty, so the list has to be checked before the
    // entity is created.
    EXPECT_EQ(world.alive_count(), 0);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
