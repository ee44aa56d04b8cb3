#pragma once

#include <string>
#include <vector>

#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace zarn::runner {

// The root of a legacy chunk template: its end anchor marks where the next chunk starts.
class LevelChunk_Old : public BaseLevelComponent_Old {
public:
    plat::Handle<plat::Transform> _endAnchor;
    std::vector<gamecore::DataTag_Old> _tags;

    // The end anchor in the chunk's own space; its z is the chunk's length. Without an anchor,
    // "Missing end anchor for name!" is logged and the chunk measures (0, 0, 0).
    plat::Vec3 EndAnchorPosition() const;
    bool HasTag(const gamecore::DataTag_Old& tag) const;

    static void reflect(plat::TypeBuilder<LevelChunk_Old>& t);
    // The content check's rule: a chunk without an end anchor, or not reaching forward, would be
    // spawned again and again at one place.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);
};

}  // namespace zarn::runner
