/*
 * Checks how a world's filters keep their entity lists. A mask of included and excluded component
 * types identifies a filter, and asking with an equal mask gives the same object back. Adding or
 * removing a component, or deleting an entity, updates the lists at once unless the filter is
 * locked. A range loop holds such a lock, and changes wait until the last lock is released.
 * Several tests use raw ids, relying on a fresh world to hand out 0, 1, 2 and so on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/errors.hpp"
#include "platform/ecs/world.hpp"

namespace plat::ecs {
namespace {

struct A {
    int v;
};
struct B {
    int v;
};
struct C {
    int v;
};

// Each N makes a different component type, so the tests get as many types as they need without
// declaring them by hand.
template <int N>
struct Many {
    int v;
};
template <int... N>
void include_many(Mask& mask, std::integer_sequence<int, N...>) {
    mask.inc<Many<N>...>();
}

std::vector<Entity> order(const Filter& f) { return {f.entities().begin(), f.entities().end()}; }

std::vector<Entity> visit(Filter& f) {
    std::vector<Entity> seen;
    for (Entity e : f) seen.push_back(e);
    return seen;
}

TEST(Filter, EqualMasksShareOneFilter) {
    World world;
    Filter& ab = world.filter(Mask().inc<A>().inc<B>());
    EXPECT_EQ(&world.filter(Mask().inc<B>().inc<A>()), &ab);
    EXPECT_EQ(&world.filter(Mask().inc<A, B>().inc<A>()), &ab);
    // The second argument is not part of a filter's identity, so asking with 4 still finds the
    // filter made without it.
    EXPECT_EQ(&world.filter(make_mask(Inc<B, A>{}, Exc<>{}), 4), &ab);

    Filter& ab_not_c = world.filter(Mask().inc<A>().exc<C>().inc<B>());
    EXPECT_NE(&ab_not_c, &ab);
    EXPECT_EQ(&world.filter(Mask().exc<C>().inc<B, A>()), &ab_not_c);
    EXPECT_NE(&world.filter(Mask().inc<A>()), &ab);
    EXPECT_NE(&world.filter(Mask().inc<A, B, C>()), &ab);

    World other;
    EXPECT_NE(&other.filter(Mask().inc<A, B>()), &ab);
}

// Far more filters than the index starts with: each mask still finds its own filter after
// the index has grown, and filters made before the growth are found too.
TEST(Filter, EveryFilterIsFoundAgainAfterTheIndexGrows) {
    World world;
    std::vector<Filter*> made;
    // The comma fold calls fn for N = 0, 1, 2 and so on in that order, so the checking rounds meet
    // the masks in the order in which made was filled.
    auto each = [&]<int... N>(std::integer_sequence<int, N...>, auto&& fn) { (fn(Mask().inc<Many<N>>()), ...); };
    constexpr auto kinds = std::make_integer_sequence<int, 100>{};
    each(kinds, [&](const Mask& m) { made.push_back(&world.filter(m)); });
    each(kinds, [&](Mask m) { made.push_back(&world.filter(m.exc<A>())); });
    // Runs on through both checks: indexes 0 to 99 are the plain masks, 100 to 199 those that also
    // exclude A.
    std::size_t at = 0;
    each(kinds, [&](const Mask& m) { EXPECT_EQ(&world.filter(m), made[at++]); });
    each(kinds, [&](Mask m) { EXPECT_EQ(&world.filter(m.exc<A>()), made[at++]); });
    // Sorting puts equal pointers side by side, which unique needs to find them. It comes last
    // because it destroys the order that the index above relies on.
    std::sort(made.begin(), made.end());
    EXPECT_EQ(std::unique(made.begin(), made.end()), made.end()) << "two masks shared a filter";
}

TEST(Filter, BadMasksAreRejected) {
    World world;
    EXPECT_THROW(Mask().inc<A>().exc<A>(), ArgumentException);
    // The extra parentheses keep the comma in inc<A, B> from being read as a separator of macro
    // arguments.
    EXPECT_THROW((Mask().exc<B>().inc<A, B>()), ArgumentException);
    EXPECT_THROW(world.filter(Mask()), ArgumentException);
    // A mask needs at least one included type; exclusions alone are refused like an empty mask.
    EXPECT_THROW(world.filter(Mask().exc<A>()), ArgumentException);
    EXPECT_THROW(world.filter(Mask().inc<A>(), -1), ArgumentException);

    Mask full;
    include_many(full, std::make_integer_sequence<int, Mask::kMaxTypes>{});
    EXPECT_EQ(world.filter(full).mask().included().size(), static_cast<std::size_t>(Mask::kMaxTypes));
    // Included and excluded types count towards one limit, so a mask full of included types has no
    // room for an exclusion.
    EXPECT_THROW(full.exc<A>(), ArgumentException) << "one past the limit";
}

// Dense order: joins append; a leaver's place goes to the last entity.
TEST(Filter, SwapRemovalDecidesOrderAndFirst) {
    enum Op { AddA, DelA, AddB, DelB, Kill };
    struct Step {
        Op op;
        Entity e;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<Entity> expected;
    };
    // Entity deletion, for example, starts from 0 1 2 3: killing 1 moves 3 into its place, giving
    // 0 3 2, and killing 0 then moves 2 to the front, giving 2 3.
    const Case cases[] = {
        {"joins append", {{AddA, 2}, {AddA, 0}, {AddA, 1}}, {2, 0, 1}},
        {"first leaves, last takes its place", {{AddA, 0}, {AddA, 1}, {AddA, 2}, {AddA, 3}, {DelA, 0}}, {3, 1, 2}},
        {"middle leaves", {{AddA, 0}, {AddA, 1}, {AddA, 2}, {AddA, 3}, {DelA, 1}}, {0, 3, 2}},
        {"last leaves", {{AddA, 0}, {AddA, 1}, {AddA, 2}, {DelA, 2}}, {0, 1}},
        {"leave and rejoin goes to the end", {{AddA, 0}, {AddA, 1}, {AddA, 2}, {DelA, 0}, {AddA, 0}}, {2, 1, 0}},
        {"entity deletion", {{AddA, 0}, {AddA, 1}, {AddA, 2}, {AddA, 3}, {Kill, 1}, {Kill, 0}}, {2, 3}},
        {"second component leaving",
         {{AddA, 0}, {AddA, 1}, {AddB, 0}, {AddB, 1}, {AddA, 2}, {AddB, 2}, {DelB, 0}},
         {2, 1}},
        {"everyone leaves", {{AddA, 0}, {AddA, 1}, {DelA, 1}, {DelA, 0}}, {}},
    };
    for (const Case& c : cases) {
        World w;
        for (int i = 0; i < 4; ++i) w.pool<C>().add(w.new_entity());  // keeps entities alive through DelA
        // Both filters exist before the first step, so their order comes from the joins. A filter
        // made afterwards would be filled in id order and hide it.
        Filter& a = w.filter(Mask().inc<A>());
        Filter& ab = w.filter(Mask().inc<A, B>());
        for (const Step& s : c.steps) {
            switch (s.op) {
                case AddA: w.pool<A>().add(s.e); break;
                case DelA: w.pool<A>().del(s.e); break;
                case AddB: w.pool<B>().add(s.e); break;
                case DelB: w.pool<B>().del(s.e); break;
                case Kill: w.del_entity(s.e); break;
            }
        }
        // Cases using B check the A+B filter; the others the A filter.
        const bool uses_b = std::any_of(c.steps.begin(), c.steps.end(), [](const Step& s) { return s.op == AddB; });
        Filter& f = uses_b ? ab : a;
        EXPECT_EQ(order(f), c.expected) << c.name;
        EXPECT_EQ(f.first(), c.expected.empty() ? kNoEntity : c.expected.front()) << c.name;
        for (Entity e : c.expected) EXPECT_TRUE(f.contains(e)) << c.name << " entity " << e;
    }
}

TEST(Filter, ExcludedComponentMovesEntitiesInAndOut) {
    World world;
    Filter& f = world.filter(Mask().inc<A>().exc<B>());
    const Entity e0 = world.new_entity();
    const Entity e1 = world.new_entity();
    world.pool<A>().add(e0);
    world.pool<A>().add(e1);
    EXPECT_EQ(order(f), (std::vector<Entity>{e0, e1}));

    world.pool<B>().add(e0);
    EXPECT_EQ(order(f), (std::vector<Entity>{e1}));
    // C keeps e0 alive once A and B are gone; otherwise losing its last component would delete the
    // entity.
    world.pool<C>().add(e0);
    world.pool<A>().del(e0);
    world.pool<B>().del(e0);
    EXPECT_EQ(order(f), (std::vector<Entity>{e1})) << "without A, losing B must not let e0 in";
    world.pool<A>().add(e0);
    EXPECT_EQ(order(f), (std::vector<Entity>{e1, e0}));
    world.pool<B>().add(e1);
    world.pool<B>().del(e1);
    EXPECT_EQ(order(f), (std::vector<Entity>{e0, e1}));
}

TEST(Filter, LateFilterIsFilledInIdOrder) {
    World world;
    Filter& early = world.filter(Mask().inc<A>());
    for (int i = 0; i < 5; ++i) world.pool<A>().add(world.new_entity());
    // 4 takes the place of 1, giving 0 4 2 3, and the recycled 1 then joins at the end. The late
    // filter knows nothing of this history and leaves out 3 because of B.
    world.del_entity(1);
    world.pool<A>().add(world.new_entity());  // id 1 again
    world.pool<B>().add(3);
    EXPECT_EQ(order(early), (std::vector<Entity>{0, 4, 2, 3, 1}));
    EXPECT_EQ(order(world.filter(Mask().inc<A>().exc<B>())), (std::vector<Entity>{0, 1, 2, 4}));
}

TEST(Filter, ChangesDuringALoopWaitForItsEnd) {
    World world;
    Filter& f = world.filter(Mask().inc<A>());
    for (int i = 0; i < 5; ++i) world.pool<A>().add(world.new_entity());

    std::vector<Entity> seen;
    Entity added = kNoEntity;
    for (Entity e : f) {
        seen.push_back(e);
        if (e == 1) {
            world.del_entity(1);         // the current one
            world.del_entity(3);         // a later one
            added = world.new_entity();  // recycles 3 with a new generation
            world.pool<A>().add(added);
            EXPECT_EQ(f.size(), 5) << "the loop's view does not change";
        }
    }
    // 3 is still visited, and by then that id stands for the reborn entity: the loop hands out the
    // list as it was at its start.
    EXPECT_EQ(seen, (std::vector<Entity>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(f.is_locked());
    EXPECT_EQ(world.locked_filter_count(), 0);
    // Applied in order: 1 leaves (4 takes its place), 3 leaves, 3 (reborn) joins.
    EXPECT_EQ(order(f), (std::vector<Entity>{0, 4, 2, 3}));
    EXPECT_EQ(added, 3);
    EXPECT_EQ(visit(f), order(f));
    EXPECT_FALSE(f.contains(1));
}

TEST(Filter, LocksNestAndReleaseOnEveryExit) {
    World world;
    Filter& f = world.filter(Mask().inc<A>());
    for (int i = 0; i < 3; ++i) world.pool<A>().add(world.new_entity());

    for (Entity outer : f) {
        for (Entity inner : f) {
            // Entity 0 has only A, so this also deletes it. The end of the inner loop must not
            // apply the removal, because the outer loop is still reading the list.
            if (outer == 0 && inner == 0) world.pool<A>().del(0);
        }
        if (outer == 0) {
            EXPECT_EQ(f.size(), 3) << "the outer loop still holds the lock";
        }
    }
    EXPECT_EQ(order(f), (std::vector<Entity>{2, 1}));

    // The list is 2 1 here: the loop with the break removes 2 and the one that throws removes 1.
    // Either exit must release the lock and apply the waiting removal.
    for (Entity e : f) {
        world.pool<A>().del(e);
        break;
    }
    EXPECT_FALSE(f.is_locked()) << "break";
    EXPECT_EQ(f.size(), 1);

    try {
        for (Entity e : f) {
            world.pool<A>().del(e);
            throw std::runtime_error("boom");
        }
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(f.is_locked()) << "exception";
    EXPECT_EQ(f.size(), 0);

    f.lock();
    world.pool<A>().add(world.new_entity());
    EXPECT_EQ(f.size(), 0);
    EXPECT_EQ(world.locked_filter_count(), 1);
    f.unlock();
    EXPECT_EQ(f.size(), 1);
    // Locks are counted, so an unlock without a matching lock is an error.
    EXPECT_THROW(f.unlock(), InvalidOperationException);
}

}  // namespace
}  // namespace plat::ecs
