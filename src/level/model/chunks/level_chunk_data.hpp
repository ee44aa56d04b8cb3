#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/model/chunks/chunk_environment_flags.hpp"
#include "level/model/chunks/chunk_environment_segment.hpp"
#include "level/model/chunks/i_chunk.hpp"
#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// The root of a level chunk template: a stretch of track whose end anchor marks where the next
// chunk begins, with the scenery rules of the whole chunk and of its segments.
class LevelChunkData : public BaseLevelData, public IChunk {
public:
    // Its z in the chunk's own space is the chunk length in world units.
    plat::Handle<plat::Transform> _endAnchor;
    ChunkEnvironmentFlags _environmentFlags = ChunkEnvironmentFlags{};
    std::vector<ChunkEnvironmentSegment> _environmentSegments;

    ChunkEnvironmentFlags EnvironmentFlags() const { return _environmentFlags; }
    const std::vector<ChunkEnvironmentSegment>& EnvironmentSegments() const { return _environmentSegments; }

    // Places the chunk's object at offset, then spawns its content relative to the chunk.
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    // The end anchor in the chunk's own space. Without an anchor the chunk is reported on the
    // engine's error log ("Missing end anchor for <name>!") each time and measures 0.
    plat::Vec3 EndAnchorPosition() const override;
    // The end anchor in the world; without one, reported as above and the chunk's own position.
    virtual plat::Vec3 EndAnchorWorldPosition() const;

    static void reflect(plat::TypeBuilder<LevelChunkData>& t);
    // The content check's rule: a chunk template needs its end anchor.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

private:
    std::string MissingEndAnchorMessage() const;
    void ReportMissingEndAnchor() const;

    // The end anchor's world position, asked of every placed chunk each frame, kept until the
    // anchor or one of its parents changes; made for the anchor of that id.
    mutable plat::Vec3 _endWorld{0.0f};
    mutable std::uint64_t _endWorldStamp = 0;  // the change stamp it was computed at; 0: never
    mutable plat::InstanceId _endWorldAnchor = 0;
};

}  // namespace zarn::tubeway2
