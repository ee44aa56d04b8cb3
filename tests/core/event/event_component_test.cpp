/*
 * Pins down the storage rules of a single event buffer: nothing is allocated before the first
 * push, growth keeps the order, and a reset clears the count but keeps the capacity. Reading does
 * not consume events, so they stay until the buffer is reset.
 */
#include "core/event/event_component.hpp"

#include <gtest/gtest.h>

namespace zarn::common::event {
namespace {

struct ScreenRequest {
    int Screen = 0;
    bool Open = false;
};

TEST(EventComponent, ANewBufferIsEmptyAndHasNoStorage) {
    EventComponent<ScreenRequest> buffer;
    EXPECT_TRUE(buffer.Empty());
    EXPECT_EQ(buffer.Count(), 0);
    EXPECT_EQ(buffer.Capacity(), 0);
    EXPECT_FALSE(buffer.Last().first);
    auto all = buffer.All();
    EXPECT_FALSE(all.MoveNext());
    for ([[maybe_unused]] const auto& e : buffer.All()) ADD_FAILURE() << "an empty buffer yields nothing";
}

TEST(EventComponent, GrowsFrom16To32OnThe16thPushKeepingOrder) {
    EventComponent<ScreenRequest> buffer;
    for (int i = 0; i < 15; ++i) buffer.Push({i, true});
    // Fifteen events leave one slot free. The next push fills it and doubles the storage at once,
    // so a full buffer is never left behind.
    EXPECT_EQ(buffer.Capacity(), 16);
    buffer.Push({15, true});
    EXPECT_EQ(buffer.Capacity(), 32);
    auto all = buffer.All();
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(all.MoveNext());
        EXPECT_EQ(all.Current().Screen, i);
    }
    EXPECT_FALSE(all.MoveNext());
}

TEST(EventComponent, KeepsEventsUntilResetThenReusesItsStorage) {
    EventComponent<ScreenRequest> buffer;
    buffer.Push({1, true});
    buffer.Push({2, false});
    EXPECT_EQ(buffer.Count(), 2) << "nothing empties a buffer but its consumer";
    buffer.Reset();
    EXPECT_TRUE(buffer.Empty());
    // The first push allocated 16 slots, and the reset keeps them.
    EXPECT_EQ(buffer.Capacity(), 16);
    buffer.Push({3, true});
    EXPECT_EQ(buffer.Get(0).Screen, 3) << "the next push starts again at slot 0";
    EXPECT_EQ(buffer.Last().second.Screen, 3);
}

TEST(EventComponent, PushingIntoACopyIsLostToTheOriginal) {
    EventComponent<ScreenRequest> stored;
    stored.Push({1, true});
    EventComponent<ScreenRequest> copy = stored;
    // The count belongs to each copy: it becomes 2 here and stays 1 in the original, whose Last()
    // still finds the first event. Code that pushes must therefore work on a reference to the
    // stored buffer.
    copy.Push({2, true});
    EXPECT_EQ(stored.Count(), 1);
    EXPECT_EQ(stored.Last().second.Screen, 1);
}

}  // namespace
}  // namespace zarn::common::event
