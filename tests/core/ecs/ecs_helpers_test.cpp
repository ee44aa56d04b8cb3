/*
 * Checks small helpers laid over the ECS world: finding the first entity or component, adding and
 * popping components, taking the first entity of a filter, and mapping packed entities to values.
 * Absence is reported by -1, by a shared default component or by an exception, depending on the
 * helper. The mapping uses id and generation as its key, so a recycled id does not inherit the
 * value of its earlier use.
 */
#include <gtest/gtest.h>

#include "core/ecs/ecs_filter_extension.hpp"
#include "core/ecs/ecs_packed_entity_mapping.hpp"
#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/ecs/ecs_world_extensions.hpp"
#include "platform/base/math_types.hpp"

namespace zarn::common {
namespace {

struct Speed {
    float Actual;
};
struct TryJump {
    float Height;
};
struct Player {};

using namespace EcsWorldExtensions;
using namespace EcsPoolExtensions;

TEST(EcsWorldExtensions, FindTheFirstEntityOrFallBack) {
    plat::ecs::World world;
    EXPECT_EQ(FirstEntityWithComponent<Speed>(world), -1);
    const Speed& a = FirstComponentOrFallback<Speed>(world);
    const Speed& b = FirstComponentOrFallback<Speed>(world);
    EXPECT_EQ(&a, &b) << "one shared default";
    EXPECT_EQ(a.Actual, 0.0f);

    const auto e1 = world.new_entity();
    const auto e2 = world.new_entity();
    world.pool<Speed>().add(e1).Actual = 3;
    world.pool<Player>().add(e2);
    EXPECT_EQ((FirstEntityWithComponent<Speed, Player>(world)), -1) << "the two components are on different entities";
    world.pool<Player>().add(e1);
    EXPECT_EQ((FirstEntityWithComponent<Speed, Player>(world)), e1);
    EXPECT_EQ(FirstComponentOrThrow<Speed>(world).Actual, 3.0f);
    // The result refers to the component inside the pool, not to a copy.
    EXPECT_EQ(&FirstComponentOrFallback<Speed>(world), &world.pool<Speed>().get(e1));

    try {
        FirstComponentOrThrow<TryJump>(world);
        FAIL();
    } catch (const plat::Exception& e) {
        EXPECT_STREQ(e.what(), "No component of type zarn::common::{anonymous}::TryJump was found in world");
    }
}

TEST(EcsPoolExtensions, AddGetDeleteAndPop) {
    plat::ecs::World world;
    auto& pool = world.pool<TryJump>();
    const auto keep = world.new_entity();
    // Player stays on the entity throughout, so it still has a component after TryJump is popped.
    world.pool<Player>().add(keep);

    // Starting at 9 shows that a failed Pop overwrites the output with the default.
    TryJump out{9};
    EXPECT_FALSE(Pop(pool, keep, out));
    EXPECT_EQ(out.Height, 0.0f) << "a missing command pops as the default";
    EXPECT_TRUE(world.is_alive(keep)) << "nothing deleted";

    GetOrAdd(pool, keep).Height = 2;
    EXPECT_EQ(GetOrAdd(pool, keep).Height, 2.0f) << "an existing component comes back unchanged";
    EXPECT_EQ(GetOrFallback(pool, keep).Height, 2.0f);
    EXPECT_TRUE(Pop(pool, keep, out));
    EXPECT_EQ(out.Height, 2.0f);
    EXPECT_FALSE(pool.has(keep));
    // Compared by address: the fallback is one static object per component type.
    EXPECT_EQ(&GetOrFallback(pool, keep), &FallbackComponent<TryJump>::value);
    EXPECT_FALSE(DelIfExists(pool, keep));
    pool.add(keep);
    EXPECT_TRUE(DelIfExists(pool, keep));
}

TEST(EcsFilterExtension, FirstOfAFilter) {
    plat::ecs::World world;
    auto& filter = world.filter(plat::ecs::Mask().inc<Player>());
    // The stale 5 shows that First writes -1 when nothing matches.
    plat::ecs::Entity e = 5;
    EXPECT_FALSE(EcsFilterExtension::First(filter, e));
    EXPECT_EQ(e, -1);
    const auto p = world.new_entity();
    world.pool<Player>().add(p);
    EXPECT_TRUE(EcsFilterExtension::First(filter, e));
    EXPECT_EQ(e, p);
    EXPECT_FALSE(filter.is_locked()) << "the lock is released";
}

TEST(EcsPackedEntityMapping, KeysArePackedEntities) {
    plat::ecs::World world;
    EcsPackedEntityMapping<plat::Vec3> previous;
    EXPECT_EQ(previous.Capacity(), 16);
    const auto e = world.new_entity();
    world.pool<Player>().add(e);
    // Packed before the deletion, so the key carries the first generation; the recreated entity
    // has the same id but another generation.
    const auto old_key = world.pack(e);
    previous.Set(old_key, plat::Vec3(1, 2, 3));
    world.del_entity(e);
    const auto reused = world.new_entity();
    ASSERT_EQ(reused, e) << "ids are recycled";
    world.pool<Player>().add(reused);
    EXPECT_FALSE(previous.Has(world.pack(reused)));
    EXPECT_EQ(previous.Get(world.pack(reused)), plat::Vec3(0, 0, 0)) << "a new generation is a new key";
    EXPECT_EQ(previous.Get(old_key), plat::Vec3(1, 2, 3));
}

TEST(EcsPackedEntityMapping, GrowsKeepsOrderAndRemovesTombstones) {
    EcsPackedEntityMapping<int> states;
    // Values cycle through 0, 1, 2, so ids 0, 3, 6, 9 and 12 hold 0. Fifteen entries leave the
    // capacity at 16.
    for (int i = 0; i < 15; ++i) states.Set(plat::ecs::PackedEntity{i, 1}, i % 3);
    EXPECT_EQ(states.Capacity(), 16);
    states.Set(plat::ecs::PackedEntity{15, 1}, 0);
    EXPECT_EQ(states.Capacity(), 32) << "the 16th entry grows the array";
    states.Set(plat::ecs::PackedEntity{4, 1}, 7);
    EXPECT_EQ(states.Count(), 16) << "an existing key is overwritten";

    EcsPackedEntityMapping<int> copy = states;
    copy.Clear();
    EXPECT_EQ(states.Count(), 16) << "a copy has its own count";

    states.RemoveAll(9);
    EXPECT_EQ(states.Count(), 16) << "an absent tombstone keeps everything";
    // Ids 0, 3, 6, 9, 12 and 15 hold 0, so six of the 16 entries go. The other ten keep their
    // order, 1, 2, 4, 5 and so on, which puts id 4 at index 2 with the 7 written above.
    states.RemoveAll(0);
    ASSERT_EQ(states.Count(), 10);
    EXPECT_EQ(states.GetIndex(0).first.id, 1);
    EXPECT_EQ(states.GetIndex(2).first.id, 4);
    EXPECT_EQ(states.GetIndex(2).second, 7);
    states.SetAll(1);
    EXPECT_EQ(states.Get(plat::ecs::PackedEntity{14, 1}), 1);
    states.Clear();
    EXPECT_TRUE(states.Empty());
    // Clear drops the entries but keeps the grown capacity.
    EXPECT_EQ(states.Capacity(), 32);
}

}  // namespace
}  // namespace zarn::common
