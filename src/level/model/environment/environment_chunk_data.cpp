/*
 * Finds the far end of a scenery piece by going its length in units along its forward direction,
 * and keeps the world-space answer until the pose or the length changes.
 */
#include "level/model/environment/environment_chunk_data.hpp"

#include "level/model/levels.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

plat::Vec3 EnvironmentChunkData::EndAnchorPosition() const {
    const plat::Transform& t = transform();
    return t.inverse_transform_point(t.forward() * (Levels::ChunkUnitLength * static_cast<float>(_length)) +
                                     t.local_position());
}

plat::Vec3 EnvironmentChunkData::EndAnchorWorldPosition() const {
    const plat::Transform& t = transform();
    // With a kept stamp of 40, a pose last changed at 38 is answered from the cache and one
    // changed at 41 is computed anew. The length needs its own test because it is a plain field.
    if (_endWorldStamp != 0 && _endWorldLength == _length && t.world_change_stamp() <= _endWorldStamp) return _endWorld;
    _endWorld = t.position() + t.forward() * (Levels::ChunkUnitLength * static_cast<float>(_length));
    _endWorldStamp = plat::Transform::last_change_stamp();
    _endWorldLength = _length;
    return _endWorld;
}

void EnvironmentChunkData::reflect(plat::TypeBuilder<EnvironmentChunkData>& t) {
    t.field("MinChunkLength", &EnvironmentChunkData::MinChunkLength).field("_length", &EnvironmentChunkData::_length);
}

}  // namespace zarn::tubeway2
