/*
 * Builds chunks with environment markers at given depths and checks how they are cut into
 * segments. Markers become half-open unit ranges in which scenery is left out, and the rest of the
 * chunk is covered by default ranges. The fallback path is checked separately and yields a single
 * default range.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "level/model/chunks/chunk_environment_marker.hpp"
#include "level/model/chunks/chunk_environment_segment.hpp"
#include "level/model/support/chunk_template.hpp"
#include "platform/base/format.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Flags = ChunkEnvironmentFlags;

// Joins the segments in list order, as in "Default 0..1; NoEnvironment 1..4; ", so comparing two
// texts checks flags, bounds and order together.
std::string Describe(const std::vector<ChunkEnvironmentSegment>& segments) {
    std::string out;
    for (const ChunkEnvironmentSegment& s : segments) out += plat::format("{0} {1}..{2}; ", s.Flags, s.Begin, s.End);
    return out;
}

struct MarkerCase {
    const char* name;
    float units;
    std::vector<std::pair<float, int>> markers;  // world z, length in units
    std::vector<ChunkEnvironmentSegment> expected;
};

TEST(ChunkEnvironmentSegment, MarkersGiveNoEnvironmentStretchesBetweenDefaultOnes) {
    // A marker starts at its z divided by 30, floored: z 75 gives 2.5, so unit 2, and length 1
    // makes 2..3. In the overlapping case the markers cover 1..3 and 2..4 and join to 1..4.
    // Markers that only touch, 1..2 and 2..4, join as well. No empty default segment may appear
    // before a marker at 0 or after one that reaches the end.
    const MarkerCase cases[] = {
        {"no markers", 5, {}, {{Flags::Default, 0, 5}}},
        {"two markers",
         6,
         {{30, 1}, {60, 2}},
         {{Flags::Default, 0, 1}, {Flags::NoEnvironment, 1, 4}, {Flags::Default, 4, 6}}},
        {"overlapping markers merge",
         6,
         {{30, 2}, {60, 2}},
         {{Flags::Default, 0, 1}, {Flags::NoEnvironment, 1, 4}, {Flags::Default, 4, 6}}},
        {"a marker at the start", 4, {{0, 1}}, {{Flags::NoEnvironment, 0, 1}, {Flags::Default, 1, 4}}},
        {"a marker inside a unit floors to it",
         4,
         {{75, 1}},
         {{Flags::Default, 0, 2}, {Flags::NoEnvironment, 2, 3}, {Flags::Default, 3, 4}}},
        {"listed out of order",
         6,
         {{120, 1}, {30, 1}},
         {{Flags::Default, 0, 1},
          {Flags::NoEnvironment, 1, 2},
          {Flags::Default, 2, 4},
          {Flags::NoEnvironment, 4, 5},
          {Flags::Default, 5, 6}}},
        {"a marker to the end", 3, {{60, 1}}, {{Flags::Default, 0, 2}, {Flags::NoEnvironment, 2, 3}}},
    };
    for (const MarkerCase& c : cases) {
        // Case lengths are in units, the template takes world length: 5 units become 150.
        ChunkTemplate chunk("Chunk", c.units * 30.0f);
        for (const auto& [z, length] : c.markers) {
            plat::SceneObject& marker = chunk.root->create_child("Marker");
            marker.transform().set_local_position({0.0f, 0.0f, z});
            marker.add_component<ChunkEnvironmentMarker>()._length = length;
        }
        EXPECT_EQ(Describe(ChunkEnvironmentSegment::MakeFromLevelChunk(chunk.data)), Describe(c.expected)) << c.name;
    }
}

TEST(ChunkEnvironmentSegment, TheFallbackIsOneDefaultSegmentOverTheWholeUnits) {
    ChunkTemplate chunk("Chunk", 5 * 30.0f);
    EXPECT_EQ(ChunkEnvironmentSegment::MakeFallabackFromLevelChunk(chunk.data),
              (std::vector<ChunkEnvironmentSegment>{{Flags::Default, 0, 5}}));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
