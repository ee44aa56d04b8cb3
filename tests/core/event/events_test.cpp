/*
 * Exercises an event bus that keeps one growing pool for each record type and creates it on the
 * first push. Readers take all events in push order or just the newest, and reading neither
 * consumes events nor creates a pool. Events stay until ResetAll(), which empties the pools and
 * leaves their capacity alone. The tests concentrate on the points where this could break: growth
 * during an enumeration, more types than the bus has room for, and types pushed in some frames but
 * not in others.
 */
#include "core/event/events.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/errors.hpp"

namespace zarn::common::event {
namespace {

struct Hit {
    int Id = 0;
    float Power = 0;
};

// Each N makes a distinct type and so a pool of its own, a short way to get many pools.
template <int N>
struct Kind {
    int Value = 0;
};

// Takes the enumerator by value, so walking it here does not advance the caller's copy.
template <class T>
std::vector<T> Collect(EventEnumerator<T> events) {
    std::vector<T> out;
    while (events.MoveNext()) out.push_back(events.Current());
    return out;
}

TEST(Events, ReadingATypeNeverPushedFindsNothingAndCreatesNoPool) {
    Events bus;
    EXPECT_EQ(bus.All<Hit>().Count(), 0);
    auto [found, last] = bus.Last<Hit>();
    EXPECT_FALSE(found);
    EXPECT_EQ(last.Id, 0);
    // Filled with values other than the defaults, so that an output left untouched would be
    // noticed.
    Hit out{7, 1.0f};
    EXPECT_FALSE(bus.Last(out));
    EXPECT_EQ(out.Id, 0) << "the output form writes the default record";
    EXPECT_EQ(bus.PoolCount(), 0) << "reads must not create pools";
    bus.ResetAll();
    EXPECT_EQ(bus.PoolCount(), 0);
}

TEST(Events, AllSeesEveryPushInOrderAndLastSeesTheNewest) {
    Events bus;
    bus.Push(Hit{1, 0.5f});
    bus.Push(Hit{2, 0.5f});
    bus.Push(Hit{3, 0.5f});
    auto all = Collect(bus.All<Hit>());
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Id, 1);
    EXPECT_EQ(all[1].Id, 2);
    EXPECT_EQ(all[2].Id, 3);
    EXPECT_EQ(bus.Last<Hit>().second.Id, 3) << "the last pusher wins for Last readers";

    int seen = 0;
    for (const Hit& hit : bus.All<Hit>()) seen += hit.Id;
    EXPECT_EQ(seen, 6) << "the enumerator also works in a range-for";
}

TEST(Events, ResetAllEmptiesEveryTypeButKeepsCapacity) {
    Events bus;
    for (int i = 0; i < 600; ++i) bus.Push(Hit{i, 0});
    bus.Push(Kind<1>{5});
    // 600 events outgrow a pool of 512, which doubles once.
    ASSERT_EQ(bus.PoolCapacity<Hit>(), 1024);
    bus.ResetAll();
    EXPECT_EQ(bus.All<Hit>().Count(), 0);
    EXPECT_EQ(bus.All<Kind<1>>().Count(), 0);
    EXPECT_FALSE(bus.Last<Hit>().first);
    EXPECT_FALSE(bus.Last<Kind<1>>().first);
    EXPECT_EQ(bus.PoolCapacity<Hit>(), 1024) << "pools never shrink";
    bus.Push(Hit{42, 0});
    EXPECT_EQ(bus.Last<Hit>().second.Id, 42);
    EXPECT_EQ(bus.All<Hit>().Count(), 1);
}

// Frame after frame: whatever was pushed since the last reset is emptied by the next one, a type
// pushed again after a reset included, while a type not pushed in a frame stays empty.
TEST(Events, EachResetEmptiesWhatWasPushedSinceTheLastOne) {
    Events bus;
    bus.Push(Hit{1, 0});
    bus.Push(Kind<1>{1});
    bus.ResetAll();
    for (int frame = 2; frame < 5; ++frame) {
        bus.Push(Hit{frame, 0});
        // The second type is pushed before the first reset, skipped in frame 2, pushed in frame 3
        // and skipped again in frame 4. Its pool must be emptied again after frame 3, although an
        // earlier reset had already handled it.
        if (frame == 3) bus.Push(Kind<1>{frame});
        EXPECT_EQ(bus.All<Hit>().Count(), 1) << "frame " << frame;
        EXPECT_EQ(bus.All<Kind<1>>().Count(), frame == 3 ? 1 : 0) << "frame " << frame;
        bus.ResetAll();
        EXPECT_FALSE(bus.Last<Hit>().first) << "frame " << frame;
        EXPECT_FALSE(bus.Last<Kind<1>>().first) << "frame " << frame;
    }
}

TEST(Events, PoolsGrowOnePushEarlyAndKeepOrder) {
    Events bus;
    for (int i = 0; i < 511; ++i) bus.Push(Hit{i, 0});
    EXPECT_EQ(bus.PoolCapacity<Hit>(), 512) << "511 events fit a pool of 512";
    // The push that fills the last slot also triggers the doubling, so capacity stays above the
    // count: 511 of 512, then 512 of 1024.
    bus.Push(Hit{511, 0});
    EXPECT_EQ(bus.PoolCapacity<Hit>(), 1024) << "the 512th push doubles the pool";
    auto all = Collect(bus.All<Hit>());
    ASSERT_EQ(all.size(), 512u);
    for (int i = 0; i < 512; ++i) ASSERT_EQ(all[i].Id, i);
    for (int i = 512; i < 1023; ++i) bus.Push(Hit{i, 0});
    EXPECT_EQ(bus.PoolCapacity<Hit>(), 1024);
    bus.Push(Hit{1023, 0});
    EXPECT_EQ(bus.PoolCapacity<Hit>(), 2048) << "the 1024th push doubles again";
}

TEST(Events, AnEnumerationIsASnapshotThatSurvivesGrowth) {
    Events bus;
    for (int i = 0; i < 500; ++i) bus.Push(Hit{i, 0});
    // The enumerator fixes its count at 500 here. The pushes below double the pool at the 512th,
    // 1024th and 2048th event, so the old array must stay alive as long as the enumerator does.
    auto before = bus.All<Hit>();
    // Growth replaces the storage; the snapshot must still read the old array.
    for (int i = 500; i < 3000; ++i) bus.Push(Hit{i, 0});
    auto seen = Collect(before);
    ASSERT_EQ(seen.size(), 500u) << "later pushes are not visited";
    for (int i = 0; i < 500; ++i) ASSERT_EQ(seen[i].Id, i);
}

TEST(Events, TheEleventhTypeGrowsThePoolArrayAndAllPoolsStillReset) {
    // The argument is the starting room for pools, that is for event types, not for events.
    Events bus(10);
    bus.Push(Kind<0>{0});
    bus.Push(Kind<1>{1});
    bus.Push(Kind<2>{2});
    bus.Push(Kind<3>{3});
    bus.Push(Kind<4>{4});
    bus.Push(Kind<5>{5});
    bus.Push(Kind<6>{6});
    bus.Push(Kind<7>{7});
    bus.Push(Kind<8>{8});
    bus.Push(Kind<9>{9});
    // Unlike an event pool, this array may fill up completely: ten types fit ten places, and the
    // eleventh doubles it to 20.
    EXPECT_EQ(bus.PoolArrayLength(), 10);
    bus.Push(Kind<10>{10});
    EXPECT_EQ(bus.PoolCount(), 11);
    EXPECT_EQ(bus.PoolArrayLength(), 20);
    EXPECT_EQ(bus.Last<Kind<0>>().second.Value, 0);
    EXPECT_EQ(bus.Last<Kind<9>>().second.Value, 9);
    EXPECT_EQ(bus.Last<Kind<10>>().second.Value, 10);
    bus.ResetAll();
    // Samples a pool from the start, the middle and the far side of the growth, since the reset
    // must reach them all.
    EXPECT_FALSE(bus.Last<Kind<0>>().first);
    EXPECT_FALSE(bus.Last<Kind<5>>().first);
    EXPECT_FALSE(bus.Last<Kind<10>>().first);
}

TEST(Events, TwoBusesAreIndependent) {
    Events gameplay;
    Events timeline;
    gameplay.Push(Hit{1, 0});
    EXPECT_EQ(timeline.All<Hit>().Count(), 0);
    timeline.Push(Hit{2, 0});
    // Resetting one bus must leave the other alone, though both hold the same record type.
    gameplay.ResetAll();
    EXPECT_EQ(timeline.Last<Hit>().second.Id, 2);
    EXPECT_FALSE(gameplay.Last<Hit>().first);
}

// Growth doubles the array, and doubling zero would never make room.
TEST(Events, ABusNeedsRoomForOnePool) { EXPECT_THROW(Events(0), plat::ArgumentOutOfRangeException); }

TEST(EventPool, GetReturnsTheStoredSlot) {
    EventPool<Hit> pool(4);
    EXPECT_TRUE(pool.Empty());
    // Use such a reference before the next push, because growth moves the pool to new storage.
    pool.Push(Hit{9, 0}).Power = 3.0f;  // the returned reference is the stored record
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_EQ(pool.Get(0).Power, 3.0f);
}

}  // namespace
}  // namespace zarn::common::event
