// The game's event records travel over the bus as plain values.
#include <gtest/gtest.h>

#include "core/event/events.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "player/model/events/stomp_event.hpp"
#include "presentation/model/events/camera_shake_event.hpp"

namespace zarn::tubeway2 {
namespace {

using common::event::Events;

// The record has no fields, so the number of pushes is all a reader can learn from it.
TEST(EventRecords, AFieldlessEventCountsItsPushes) {
    Events bus;
    bus.Push(StompEvent{});
    bus.Push(StompEvent{});
    bus.Push(StompEvent{});
    EXPECT_EQ(bus.All<StompEvent>().Count(), 3);
}

TEST(EventRecords, ALastReaderActsOnTheNewestShake) {
    Events bus;
    bus.Push(CameraShakeEvent{common::DataTags::Camera::Shake_Stomp});
    bus.Push(CameraShakeEvent{common::DataTags::Camera::Shake_Stumble});
    bus.Push(CameraShakeEvent{common::DataTags::Camera::Shake_BoardCollision});
    // Last() returns only the third push. The two earlier shakes are neither merged nor removed,
    // as the count of 3 below shows.
    EXPECT_EQ(bus.Last<CameraShakeEvent>().second.Tag, common::DataTags::Camera::Shake_BoardCollision);
    EXPECT_EQ(bus.All<CameraShakeEvent>().Count(), 3);
}

// The record type selects the pool, so the stomp pushed after the coin does not become the newest
// coin event. The coin reader still finds one record with its amount of 5 and its flag.
TEST(EventRecords, TypesKeepSeparatePools) {
    Events bus;
    bus.Push(CoinPickedUp{5, true});
    bus.Push(StompEvent{});
    EXPECT_EQ(bus.All<CoinPickedUp>().Count(), 1);
    EXPECT_EQ(bus.Last<CoinPickedUp>().second.Amount, 5);
    EXPECT_TRUE(bus.Last<CoinPickedUp>().second.IsGrounded);
}

}  // namespace
}  // namespace zarn::tubeway2
