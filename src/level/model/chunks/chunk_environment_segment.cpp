/*
 * Splits a chunk into unit stretches with and without scenery by sweeping a cursor over its sorted
 * markers, then tidying the list. Marker positions are world z used as they are, so the chunk must
 * stand at z 0 for units to count from its start.
 */
#include "level/model/chunks/chunk_environment_segment.hpp"

#include <algorithm>

#include "level/model/chunks/chunk_environment_marker.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/levels.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

std::vector<ChunkEnvironmentSegment> ChunkEnvironmentSegment::MakeFromLevelChunk(const LevelChunkData& chunk) {
    const std::int32_t total = Levels::FlooredUnitLengthOf(chunk);
    std::vector<ChunkEnvironmentMarker*> markers =
        chunk.owner().get_components_in_children<ChunkEnvironmentMarker>(true);
    std::stable_sort(
        markers.begin(), markers.end(),
        [](const ChunkEnvironmentMarker* a, const ChunkEnvironmentMarker* b) { return a->BeginZ() < b->BeginZ(); });

    std::vector<ChunkEnvironmentSegment> segments;
    std::int32_t cursor = 0;
    for (const ChunkEnvironmentMarker* marker : markers) {
        // Clamping to the cursor keeps segments from running backwards when markers overlap.
        // Markers over 2-4 and 3-6 in a chunk of 10 units give NoEnvironment 2-4 and 4-6, with an
        // empty Default 4-4 between them.
        const std::int32_t begin = std::max(Levels::FlooredUnitLengthOf(marker->BeginZ()), cursor);
        const std::int32_t end = std::max(Levels::FlooredUnitLengthOf(marker->EndZ()), cursor);
        segments.push_back({ChunkEnvironmentFlags::Default, cursor, begin});
        segments.push_back({ChunkEnvironmentFlags::NoEnvironment, begin, end});
        cursor = end;
    }
    segments.push_back({ChunkEnvironmentFlags::Default, cursor, total});

    // Empty segments must go before the join, or that Default 4-4 would keep 2-4 and 4-6 apart.
    // The example ends as Default 0-2, NoEnvironment 2-6, Default 6-10.
    std::erase_if(segments, [](const ChunkEnvironmentSegment& s) { return s.Length() < 1; });
    // Walking backwards means an erase shifts only segments already visited. Lists of zero or one
    // segment skip the loop.
    for (std::size_t i = segments.size(); i-- > 1;) {
        ChunkEnvironmentSegment& previous = segments[i - 1];
        const ChunkEnvironmentSegment& current = segments[i];
        if (current.Flags != previous.Flags) continue;
        previous = {previous.Flags, std::min(previous.Begin, current.Begin), std::max(previous.End, current.End)};
        segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return segments;
}

std::vector<ChunkEnvironmentSegment> ChunkEnvironmentSegment::MakeFallabackFromLevelChunk(const LevelChunkData& chunk) {
    return {{ChunkEnvironmentFlags::Default, 0, Levels::FlooredUnitLengthOf(chunk)}};
}

void ChunkEnvironmentSegment::reflect(plat::TypeBuilder<ChunkEnvironmentSegment>& t) {
    t.field("Flags", &ChunkEnvironmentSegment::Flags)
        .field("Begin", &ChunkEnvironmentSegment::Begin)
        .field("End", &ChunkEnvironmentSegment::End);
}

}  // namespace zarn::tubeway2
