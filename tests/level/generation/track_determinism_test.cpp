#include <gtest/gtest.h>

#include <cstdint>

#include "level/support/designed_track.hpp"

namespace zarn::tubeway2::testing {
namespace {

struct Outcome {
    std::int32_t events;
    std::int32_t content;
    int spawned;
};

// A minute at 60 frames per second of a point running at the player's speed.
Outcome RunAMinute(std::int32_t seed) {
    DesignedTrack track(seed);
    for (int frame = 0; frame < 3600; ++frame) track.Run(1.0f / 60.0f);
    return {track.EventsHash(), track.ContentHash(), track.Spawned};
}

TEST(TrackDeterminism, OneSeedBuildsOneTrackAndAnotherSeedAnother) {
    const Outcome first = RunAMinute(7);
    EXPECT_GT(first.spawned, 20) << "a minute of running covers a score of chunks";
    // Pinned: a change of any draw, of the draw order or of placement changes these.
    EXPECT_EQ(first.events, 1705900175);
    EXPECT_EQ(first.content, -1886084625);

    const Outcome again = RunAMinute(7);
    EXPECT_EQ(again.events, first.events);
    EXPECT_EQ(again.content, first.content);

    const Outcome other = RunAMinute(8);
    EXPECT_NE(other.events, first.events);
    EXPECT_NE(other.content, first.content);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
