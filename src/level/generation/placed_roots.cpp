/*
 * Caches root lookups by list index, so get_component runs again only when the stored components
 * stamp differs from the object's. Erase and Truncate keep the entries in step with the caller's
 * list; an entry out of step costs a fresh lookup, not a wrong answer.
 */
#include "level/generation/placed_roots.hpp"

#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/environment/environment_chunk_data.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

PlacedRoots::Roots PlacedRoots::Of(std::size_t i, const plat::SceneObject& object) {
    // Asking for index 5 of an empty cache makes six entries.
    if (i >= _entries.size()) _entries.resize(i + 1);
    Entry& entry = _entries[i];
    if (entry.Stamp == object.components_stamp()) return entry.Found;
    entry.Stamp = object.components_stamp();
    entry.Found.Chunk = object.get_component<LevelChunkData>();
    entry.Found.Scenery = entry.Found.Chunk ? nullptr : object.get_component<EnvironmentChunkData>();
    return entry.Found;
}

void PlacedRoots::Erase(std::size_t i) {
    if (i < _entries.size()) _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
}

void PlacedRoots::Truncate(std::size_t count) {
    if (count < _entries.size()) _entries.resize(count);
}

}  // namespace zarn::tubeway2
