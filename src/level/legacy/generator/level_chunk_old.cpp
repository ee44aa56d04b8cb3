/*
 * Measures legacy chunks by their end anchor and checks that authored ones reach forward. The
 * generator adds EndAnchorPosition to its running positions, so a chunk's length decides where the
 * next one goes.
 */
#include "level/legacy/generator/level_chunk_old.hpp"

#include <algorithm>

#include "platform/base/console.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

plat::Vec3 LevelChunk_Old::EndAnchorPosition() const {
    const plat::Transform* anchor = _endAnchor.try_get();
    if (!anchor) {
        plat::ConsoleSink::instance().write(plat::LogSeverity::Error, "LevelChunk_Old", "Missing end anchor for name!");
        return plat::Vec3(0.0f);
    }
    // For an unrotated, unscaled chunk at z 100 with its anchor at z 140 this gives z 40.
    return transform().inverse_transform_point(anchor->position());
}

bool LevelChunk_Old::HasTag(const gamecore::DataTag_Old& tag) const {
    return std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

void LevelChunk_Old::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                  std::vector<std::string>& /*warnings*/) {
    const auto* chunk = dynamic_cast<const LevelChunk_Old*>(&instance);
    // Objects of another type are passed over without a problem being reported.
    if (!chunk) return;
    const plat::Transform* anchor = chunk->_endAnchor.try_get();
    if (!anchor) {
        problems.push_back("the legacy chunk " + chunk->owner().name() + " has no end anchor");
        return;
    }
    // Computed here rather than through EndAnchorPosition, which would log an error and return
    // zero for a missing anchor.
    const float length = chunk->transform().inverse_transform_point(anchor->position()).z;
    // Written as a negated test so that a NaN length is reported too, along with 0 and negative
    // ones.
    if (!(length > 0.0f))
        problems.push_back(plat::format("the legacy chunk {0} has length {1}: its end anchor must lie ahead of it",
                                        chunk->owner().name(), length));
}

void LevelChunk_Old::reflect(plat::TypeBuilder<LevelChunk_Old>& t) {
    t.field("_endAnchor", &LevelChunk_Old::_endAnchor).field("_tags", &LevelChunk_Old::_tags);
}

}  // namespace zarn::runner
