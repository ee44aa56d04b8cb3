/*
 * Places a chunk, measures it by its end anchor and checks its template. The local anchor position
 * gives the chunk's length, while the world position gives where it ends and is cached between
 * transform changes. Both tolerate a missing anchor by logging an error and returning a fallback.
 */
#include "level/model/chunks/level_chunk_data.hpp"

#include "platform/base/console.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void LevelChunkData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                           LevelGenerationComponent& levelGenerationComponent) {
    transform().set_position(offset);
    // The chunk already stands at the offset, so its content gets a zero offset; passing the
    // offset on would apply it twice.
    BaseLevelData::Spawn(plat::Vec3(0.0f), levelGenerationData, levelGenerationComponent);
}

plat::Vec3 LevelChunkData::EndAnchorPosition() const {
    const plat::Transform* anchor = _endAnchor.try_get();
    if (!anchor) {
        ReportMissingEndAnchor();
        return plat::Vec3(0.0f);
    }
    // Undoing the chunk's own transform makes the result independent of where the chunk has been
    // placed.
    return transform().inverse_transform_point(anchor->position());
}

plat::Vec3 LevelChunkData::EndAnchorWorldPosition() const {
    const plat::Transform* anchor = _endAnchor.try_get();
    if (!anchor) {
        ReportMissingEndAnchor();
        return transform().position();
    }
    // The anchor id is compared too, because a different anchor could carry an older stamp and
    // still stand elsewhere.
    if (_endWorldStamp != 0 && _endWorldAnchor == anchor->instance_id() &&
        anchor->world_change_stamp() <= _endWorldStamp)
        return _endWorld;
    _endWorld = anchor->position();
    // The stamp is the latest change of any transform, not just the anchor's. If it is 40, the
    // cached value holds until the anchor's own world stamp exceeds 40.
    _endWorldStamp = plat::Transform::last_change_stamp();
    _endWorldAnchor = anchor->instance_id();
    return _endWorld;
}

std::string LevelChunkData::MissingEndAnchorMessage() const { return "Missing end anchor for " + owner().name() + "!"; }

void LevelChunkData::ReportMissingEndAnchor() const {
    plat::ConsoleSink::instance().write(plat::LogSeverity::Error, "LevelChunkData", MissingEndAnchorMessage());
}

namespace {

// The first object of the subtree authored inactive, or null.
const plat::SceneObject* FirstInactive(const plat::Transform& transform) {
    // An object is tested before its children, so an inactive parent is the one named, and the
    // search stops there.
    if (!transform.scene_object().active_self()) return &transform.scene_object();
    for (std::size_t i = 0; i < transform.child_count(); ++i) {
        if (const plat::SceneObject* found = FirstInactive(transform.child(i))) return found;
    }
    return nullptr;
}

}  // namespace

void LevelChunkData::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                  std::vector<std::string>& warnings) {
    const auto* chunk = dynamic_cast<const LevelChunkData*>(&instance);
    if (!chunk) return;
    if (!chunk->_endAnchor) problems.push_back(chunk->MissingEndAnchorMessage());
    // A pooled copy made while another is out copies the template's active state as it is.
    if (const plat::SceneObject* inactive = FirstInactive(chunk->owner().transform()))
        warnings.push_back("\"" + inactive->name() + "\" is authored inactive; pooled copies may spawn inactive");
}

void LevelChunkData::reflect(plat::TypeBuilder<LevelChunkData>& t) {
    // The cached world position and its stamp are runtime state and are not registered.
    t.field("_endAnchor", &LevelChunkData::_endAnchor)
        .field("_environmentFlags", &LevelChunkData::_environmentFlags)
        .field("_environmentSegments", &LevelChunkData::_environmentSegments);
}

}  // namespace zarn::tubeway2
