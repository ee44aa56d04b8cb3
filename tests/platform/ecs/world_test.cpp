/*
 * Checks entity lifetimes, component pools and packed handles of a world. Components with an
 * AutoReset method write to a global log, so the tests can count and order the calls made on
 * adding and removing. An entity goes away with its last component, and its id is used again under
 * a higher generation, which is how a packed handle tells a new entity from the one it was made
 * for. Misuse of a pool has to throw with the component's name in the message.
 */
#include "platform/ecs/world.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/errors.hpp"

namespace plat::ecs {
namespace {

// Shared by the tests, so it is cleared in SetUp() and again wherever a test starts counting
// afresh.
std::vector<std::string> g_log;

// Records each reset and the value it found, then sets a default the way game components do.
struct Hooked {
    int value;
    // Logging the value before overwriting it shows what was in the slot when the hook ran: zero
    // on an add, the last value on a removal.
    void AutoReset() {
        g_log.push_back("Hooked:" + std::to_string(value));
        value = 7;
    }
};
struct First {
    int unused;
    void AutoReset() { g_log.push_back("First"); }
};
struct Second {
    int unused;
    void AutoReset() { g_log.push_back("Second"); }
};
struct Plain {
    int a;
    float b;
};
struct Health {
    int hp;
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    World world;
};

TEST_F(WorldTest, ResetRunsOnAddAndRemovalNeverOnGet) {
    struct Case {
        const char* name;
        std::function<void(World&, Entity)> act;
        int resets;
        bool alive;
    };
    // A reset is due once per add and once per real removal. The last case makes three, for add,
    // del and add again, with Plain holding the entity alive in between.
    const Case cases[] = {
        {"add", [](World& w, Entity e) { w.pool<Hooked>().add(e); }, 1, true},
        {"add, get, has",
         [](World& w, Entity e) {
             auto& p = w.pool<Hooked>();
             p.add(e);
             (void)p.get(e);
             (void)p.get(e);
             (void)p.has(e);
         },
         1, true},
        {"add, del",
         [](World& w, Entity e) {
             w.pool<Hooked>().add(e);
             w.pool<Hooked>().del(e);
         },
         2, false},
        {"add, del twice",
         [](World& w, Entity e) {
             w.pool<Hooked>().add(e);
             w.pool<Hooked>().del(e);
             // The first del took the last component and the entity with it, so this one finds
             // nothing and must neither reset nor throw.
             w.pool<Hooked>().del(e);
         },
         2, false},
        {"del of a missing component", [](World& w, Entity e) { w.pool<Hooked>().del(e); }, 0, true},
        {"add, delete entity",
         [](World& w, Entity e) {
             w.pool<Hooked>().add(e);
             w.pool<Plain>().add(e);
             w.del_entity(e);
             w.del_entity(e);
         },
         2, false},
        {"add, destroy world",
         [](World& w, Entity e) {
             w.pool<Hooked>().add(e);
             // Destroying the world resets the components still in it; the second call has none
             // left to reset.
             w.destroy();
             w.destroy();
         },
         2, false},
        {"add, del other, readd",
         [](World& w, Entity e) {
             w.pool<Hooked>().add(e);
             w.pool<Plain>().add(e);
             w.pool<Hooked>().del(e);
             w.pool<Hooked>().add(e);
         },
         3, true},
    };
    for (const Case& c : cases) {
        World w;
        g_log.clear();
        const Entity e = w.new_entity();
        c.act(w, e);
        EXPECT_EQ(static_cast<int>(g_log.size()), c.resets) << c.name;
        EXPECT_EQ(w.is_alive(e), c.alive) << c.name;
    }
}

TEST_F(WorldTest, AddZeroesBeforeResetEvenInARecycledSlot) {
    auto& pool = world.pool<Hooked>();
    const Entity e = world.new_entity();
    EXPECT_EQ(pool.add(e).value, 7);  // the reset's default wins over zero
    pool.get(e).value = 99;
    world.pool<Plain>().add(e);  // keeps e alive once Hooked goes
    pool.del(e);
    EXPECT_EQ(g_log.back(), "Hooked:99");
    // The reset on removal set the value to 7, so the 0 logged here shows that add clears the slot
    // before it calls the hook.
    pool.add(e);
    EXPECT_EQ(g_log.back(), "Hooked:0");

    // Plain has no hook, so nothing but add itself can put a zero where the 5 was. e still has
    // Hooked and stays alive, which makes the next entity a different one.
    Plain& plain = world.pool<Plain>().get(e);
    plain.a = 5;
    world.pool<Plain>().del(e);
    const Entity other = world.new_entity();
    EXPECT_EQ(world.pool<Plain>().add(other).a, 0);
}

TEST_F(WorldTest, EntityDeletionResetsInPoolCreationOrder) {
    // Asking for a pool creates it, which fixes the creation order here. The components are added
    // below in the opposite order, so the log can tell which of the two deletion follows.
    world.pool<Second>();
    world.pool<Hooked>();
    world.pool<First>();
    const Entity e = world.new_entity();
    world.pool<First>().add(e);
    world.pool<Hooked>().add(e);
    world.pool<Second>().add(e);
    g_log.clear();
    world.del_entity(e);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Second", "Hooked:7", "First"}));
    EXPECT_EQ(world.pool<First>().count(), 0);
    EXPECT_EQ(world.pool<Second>().count(), 0);
}

TEST_F(WorldTest, MisuseThrowsNamingTheComponent) {
    struct Case {
        const char* name;
        std::function<void(World&)> act;
        const char* message_part;
    };
    // Reading an id out of range is reported like a missing component, and adding to an id that
    // was never made is reported like adding to a deleted entity.
    const Case cases[] = {
        {"add twice",
         [](World& w) {
             const Entity e = w.new_entity();
             w.pool<Health>().add(e);
             w.pool<Health>().add(e);
         },
         "already has"},
        {"add to deleted entity",
         [](World& w) {
             const Entity e = w.new_entity();
             w.del_entity(e);
             w.pool<Health>().add(e);
         },
         "not alive"},
        {"add to never created id", [](World& w) { w.pool<Health>().add(12); }, "not alive"},
        {"add to negative id", [](World& w) { w.pool<Health>().add(-1); }, "not alive"},
        {"get missing", [](World& w) { (void)w.pool<Health>().get(w.new_entity()); }, "has no"},
        {"get out of range", [](World& w) { (void)w.pool<Health>().get(1000); }, "has no"},
        {"add after destroy",
         [](World& w) {
             const Entity e = w.new_entity();
             w.destroy();
             w.pool<Health>().add(e);
         },
         "destroyed"},
    };
    for (const Case& c : cases) {
        World w;
        try {
            c.act(w);
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const InvalidOperationException& e) {
            const std::string message = e.message();
            EXPECT_NE(message.find("Health"), std::string::npos) << c.name << ": " << message;
            EXPECT_NE(message.find(c.message_part), std::string::npos) << c.name << ": " << message;
        }
    }
    // No component is involved in this one, so only the exception type is checked.
    World destroyed;
    destroyed.destroy();
    EXPECT_THROW(destroyed.new_entity(), InvalidOperationException);
}

TEST_F(WorldTest, LastComponentTakesTheEntityAndItsIdIsRecycled) {
    const Entity bare = world.new_entity();
    const Entity e = world.new_entity();
    world.pool<Health>().add(e);
    world.pool<Plain>().add(e);
    EXPECT_EQ(world.component_count(e), 2);

    world.pool<Health>().del(e);
    EXPECT_TRUE(world.is_alive(e));
    EXPECT_EQ(world.component_count(e), 1);
    world.pool<Plain>().del(e);
    EXPECT_FALSE(world.is_alive(e));
    EXPECT_TRUE(world.is_alive(bare)) << "an entity that never had components stays";
    EXPECT_EQ(world.alive_count(), 1);
    // Counts the ids handed out so far, dead ones included: bare and e.
    EXPECT_EQ(world.entity_count(), 2);

    const Entity again = world.new_entity();
    EXPECT_EQ(again, e);
    EXPECT_EQ(world.generation(again), 2);
    EXPECT_EQ(world.component_count(again), 0);
    // The recycled id must not bring back the Health of the entity that had it before.
    EXPECT_FALSE(world.pool<Health>().has(again));
}

TEST_F(WorldTest, IdsComeBackLastFreedFirstWithANewGeneration) {
    Entity ids[4];
    for (Entity& id : ids) id = world.new_entity();
    // Freed ids come back like a stack: 1 and then 3 are freed, so 3 and then 1 return, and only
    // then is the new id 4 made.
    world.del_entity(ids[1]);
    world.del_entity(ids[3]);
    // The sign of a generation marks life: an id starts at 1, is negative while dead and returns
    // as 2. An id that was never made gives 0.
    EXPECT_LT(world.generation(ids[1]), 0);
    EXPECT_EQ(world.new_entity(), ids[3]);
    EXPECT_EQ(world.new_entity(), ids[1]);
    EXPECT_EQ(world.new_entity(), 4);
    EXPECT_EQ(world.generation(ids[1]), 2);
    EXPECT_EQ(world.generation(ids[0]), 1);
    EXPECT_EQ(world.generation(99), 0);
}

TEST_F(WorldTest, UnpackOnlyTheSameLiveIncarnation) {
    struct Case {
        const char* name;
        std::function<PackedEntityWithWorld(World&)> make;
        bool unpacks;
    };
    // A handle unpacks only with a world, an id in range, a live entity and the generation it was
    // packed with; the failing cases break these conditions.
    const Case cases[] = {
        {"alive", [](World& w) { return w.pack_with_world(w.new_entity()); }, true},
        {"second incarnation packed after recycling",
         [](World& w) {
             w.del_entity(w.new_entity());
             return w.pack_with_world(w.new_entity());
         },
         true},
        {"stale handle of a recycled id",
         [](World& w) {
             const Entity e = w.new_entity();
             const auto packed = w.pack_with_world(e);
             w.del_entity(e);
             // The id is the same but now has generation 2, while the handle still holds 1.
             EXPECT_EQ(w.new_entity(), e);
             return packed;
         },
         false},
        {"deleted, not recycled",
         [](World& w) {
             const Entity e = w.new_entity();
             const auto packed = w.pack_with_world(e);
             w.del_entity(e);
             return packed;
         },
         false},
        {"packed while dead",
         [](World& w) {
             const Entity e = w.new_entity();
             w.del_entity(e);
             // Nothing changes between packing and unpacking, so the handle must fail because the
             // entity is dead, not because it has since been replaced.
             return w.pack_with_world(e);
         },
         false},
        {"destroyed world",
         [](World& w) {
             const auto packed = w.pack_with_world(w.new_entity());
             w.destroy();
             return packed;
         },
         false},
        {"id beyond the count",
         [](World& w) {
             w.new_entity();
             // Generation 1 is what a live first entity has, so only the id can make this fail.
             return PackedEntityWithWorld{&w, 5, 1};
         },
         false},
        {"negative id",
         [](World& w) {
             return PackedEntityWithWorld{&w, -1, 1};
         },
         false},
        {"(0, 0) with entity 0 alive",
         [](World& w) {
             w.new_entity();
             // Generations of live entities start at 1, so a zeroed handle cannot stand for entity
             // 0.
             return PackedEntityWithWorld{&w, 0, 0};
         },
         false},
        {"no world",
         [](World& w) {
             auto packed = w.pack_with_world(w.new_entity());
             packed.world = nullptr;
             return packed;
         },
         false},
    };
    for (const Case& c : cases) {
        World w;
        const PackedEntityWithWorld packed = c.make(w);
        // An id that no case uses, to show that a failed unpack writes kNoEntity instead of
        // leaving the variable alone.
        Entity e = 1234;
        EXPECT_EQ(packed.unpack(e), c.unpacks) << c.name;
        EXPECT_EQ(e, c.unpacks ? packed.id : kNoEntity) << c.name;
        // Where the test cleared the world pointer, the entity is still alive in w and a plain
        // handle would unpack, so that case is left out.
        if (packed.world) {
            Entity plain = 1234;
            EXPECT_EQ((PackedEntity{packed.id, packed.gen}.unpack(w, plain)), c.unpacks) << c.name;
        }
    }
    World w;
    Entity e = w.new_entity();
    EXPECT_FALSE(PackedEntity{}.unpack(w, e));
    EXPECT_EQ(w.pack(0), (PackedEntity{0, 1}));
    EXPECT_NE(w.pack(0), PackedEntity{});
}

TEST_F(WorldTest, ReferencesSurviveGrowthAndOtherRemovals) {
    auto& pool = world.pool<Health>();
    const Entity keep = world.new_entity();
    // The reference is held through 50000 more adds. A pool that moved live components as it grew
    // would leave it dangling.
    Health& kept = pool.add(keep);
    kept.hp = 42;
    std::vector<Entity> others;
    for (int i = 0; i < 50000; ++i) {
        others.push_back(world.new_entity());
        world.pool<Plain>().add(others.back());  // keeps ids from being recycled
        pool.add(others.back()).hp = i;
        // Frees places all along the way, so that growth and removal mix: i = 3 removes from
        // others[1], i = 6 from others[3]. The highest index reached is 24999, at i = 49998.
        if (i % 3 == 0) pool.del(others[static_cast<std::size_t>(i / 2)]);
    }
    EXPECT_EQ(&pool.get(keep), &kept);
    EXPECT_EQ(kept.hp, 42);
    // Indexes 49900 to 49999 lie above everything removed, so each entity must still have its own
    // index as hp.
    for (std::size_t i = others.size() - 100; i < others.size(); ++i)
        EXPECT_EQ(pool.get(others[i]).hp, static_cast<int>(i));
}

}  // namespace
}  // namespace plat::ecs
