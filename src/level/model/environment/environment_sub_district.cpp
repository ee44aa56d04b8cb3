/*
 * Turns a sub-district's authored pieces into the run of scenery along the level chunk placed
 * last, and lists and checks those pieces for other callers. GetChunks takes the selector stored
 * in the level's tables under _id, walks the chunk's segments in order and appends pieces or gaps
 * to the caller's list. The start and end pieces are cut off the first and last segment, and the
 * selector fills what lies between. The selector lives in the tables, not in the sub-district, so
 * clearing them makes the next call build a new one.
 */
#include "level/model/environment/environment_sub_district.hpp"

#include <memory>

#include "core/log/logs.hpp"
#include "level/model/chunks/chunk_environment_segment.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/environment/environment_chunk_selector.hpp"
#include "level/model/generation_requirements.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

namespace {

// Reports the stretch still free at that moment, not the authored segment. With one segment
// [0..3], a start piece of 2 and an end piece of 2, the start piece is placed and the end piece is
// reported against [2..3].
void WarnUnplaced(const char* heading, std::int32_t begin, std::int32_t end, const ChunkEnvironmentSegment& segment,
                  const LevelChunkData& levelChunk, const EnvironmentChunkData& piece) {
    common::Logs::LevelGeneration().Warning(
        std::string(heading) + "\n" + plat::format(" * segment: [{0}..{1}] {2}", begin, end, segment.Flags) + "\n" +
        " * level_chunk: " + levelChunk.owner().name() + "\n" +
        plat::format(" * environment_chunk: {0} [{1}]", piece.owner().name(), piece._length));
}

}  // namespace

// The interface asks through a const method for a handle to a mutable object, hence the cast.
plat::Handle<EnvironmentSubDistrict> EnvironmentSubDistrict::Data() const {
    return plat::Handle<EnvironmentSubDistrict>(const_cast<EnvironmentSubDistrict*>(this));
}

void EnvironmentSubDistrict::GetChunks(LevelGenerationComponent& level, std::vector<EnvironmentChunk>& chunks) {
    // Indexing adds an empty slot on first use, and the reference lets the assignment below fill
    // that slot. Sub-districts with the same _id therefore share one selector, built from the
    // _chunks of whichever came first. If the randomizer is missing, the exception leaves the slot
    // empty and the next call tries again.
    std::shared_ptr<EnvironmentChunkSelector>& selector = level.LevelGenerationDBs.EnvironmentChunksDB[_id];
    if (!selector)
        selector =
            EnvironmentChunkSelector::CreateFromWeightedChunkData(_chunks, GenerationRandomizerFor(level, *this));
    // Runs on each call, before the test for a level chunk, so a selector kept from an earlier
    // level chunk is reset before it is drawn from.
    selector->Reset();

    const LevelChunkData* levelChunk = level.LastSpawned.try_get();
    if (!levelChunk) return;
    // Stays empty when the chunk has segments of its own; the choice below relies on that.
    const std::vector<ChunkEnvironmentSegment> fallback =
        levelChunk->EnvironmentSegments().empty() ? ChunkEnvironmentSegment::MakeFallabackFromLevelChunk(*levelChunk)
                                                  : std::vector<ChunkEnvironmentSegment>{};
    const std::vector<ChunkEnvironmentSegment>& segments =
        fallback.empty() ? levelChunk->EnvironmentSegments() : fallback;

    EnvironmentChunkData* start = _startChunk.try_get();
    EnvironmentChunkData* end = _endChunk.try_get();
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const ChunkEnvironmentSegment& segment = segments[i];
        const bool noEnvironment = segment.Flags == ChunkEnvironmentFlags::NoEnvironment;
        std::int32_t begin = segment.Begin;
        std::int32_t finish = segment.End;
        // The start piece is tried on the first segment only. If it does not fit there it is left
        // out, not moved to a later segment.
        if (i == 0 && start) {
            if (finish - begin < start->_length || noEnvironment) {
                WarnUnplaced("Unable to insert environment start chunk into first segment:", begin, finish, segment,
                             *levelChunk, *start);
            } else {
                begin += start->_length;
                chunks.push_back(EnvironmentChunk::For(*start));
            }
        }
        bool appendEnd = false;
        if (i + 1 == segments.size() && end) {
            // The start piece has already been taken off begin, so in a single segment it has
            // priority over the end piece.
            if (finish - begin < end->_length || noEnvironment) {
                WarnUnplaced("Unable to insert environment end chunk into last segment:", begin, finish, segment,
                             *levelChunk, *end);
            } else {
                // Only reserves the room; the piece is appended after the filling, because the
                // order of the list is the order along the track. For [0..5] with a start and an
                // end piece of 1 each, the filling covers [1..4].
                finish -= end->_length;
                appendEnd = true;
            }
        }
        // Zero when the start and end pieces use up the segment, and then nothing is put between
        // them.
        const std::int32_t length = finish - begin;
        if (length > 0) {
            if (noEnvironment) {
                chunks.push_back(EnvironmentChunk::Empty(length));
            } else {
                // Each draw is limited to what remains, so no piece may overshoot the segment: 5
                // units can take a 3, then a 2. The loop relies on each drawn piece being at least
                // one unit long, since that is what brings it to an end.
                for (std::int32_t remaining = length; remaining > 0;) {
                    EnvironmentChunkData* piece = selector->NextWithMaximumLength(remaining).try_get();
                    if (!piece) {
                        common::Logs::LevelGeneration().Warning(plat::format(
                            "Sub-district {0} has no environment chunk that fits a {1}-unit stretch of {2}; the stretch stays empty",
                            owner().name(), remaining, levelChunk->owner().name()));
                        // One gap covers the whole rest, so the lengths still add up to the
                        // segment and a reserved end piece keeps its position.
                        chunks.push_back(EnvironmentChunk::Empty(remaining));
                        break;
                    }
                    chunks.push_back(EnvironmentChunk::For(*piece));
                    remaining -= piece->_length;
                }
            }
        }
        if (appendEnd) chunks.push_back(EnvironmentChunk::For(*end));
    }
}

// Appends without clearing the list. Unset start and end pieces are skipped, but the weighted
// entries are passed on as they are, with repeats and empty handles.
void EnvironmentSubDistrict::GetAllChunks(std::vector<plat::Handle<EnvironmentChunkData>>& chunks) const {
    if (_startChunk) chunks.push_back(_startChunk);
    for (const EnvironmentChunkDataWeighted& entry : _chunks) chunks.push_back(entry._environmentChunkData);
    if (_endChunk) chunks.push_back(_endChunk);
}

void EnvironmentSubDistrict::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                          std::vector<std::string>& warnings) {
    const auto* sub = dynamic_cast<const EnvironmentSubDistrict*>(&instance);
    // Objects of other types are ignored without a message.
    if (!sub) return;
    bool hasUnitPiece = false;
    for (const EnvironmentChunkDataWeighted& entry : sub->_chunks) {
        const EnvironmentChunkData* piece = entry._environmentChunkData.try_get();
        if (!piece) {
            problems.push_back("an entry of _chunks names no environment chunk");
        } else if (piece->_length < 1) {
            // Such a piece is only a warning, but it does not count towards the unit piece
            // required below.
            warnings.push_back("the environment chunk \"" + piece->owner().name() + "\" is " +
                               std::to_string(piece->_length) + " units long and never fits");
        } else {
            hasUnitPiece |= piece->_length == 1;
        }
    }
    // Start and end pieces do not count, as they never serve as filling. With pieces of 2 and 3
    // only, a stretch of 4 that draws the 3 is left with 1 unit nothing can fill. An empty _chunks
    // also ends up here.
    if (!hasUnitPiece)
        problems.push_back("no environment chunk of length 1: a stretch of one unit could not be filled");
}

void EnvironmentSubDistrict::reflect(plat::TypeBuilder<EnvironmentSubDistrict>& t) {
    t.field("_weight", &EnvironmentSubDistrict::_weight)
        .field("_startChunk", &EnvironmentSubDistrict::_startChunk)
        .field("_endChunk", &EnvironmentSubDistrict::_endChunk)
        .field("_chunks", &EnvironmentSubDistrict::_chunks);
}

}  // namespace zarn::tubeway2
