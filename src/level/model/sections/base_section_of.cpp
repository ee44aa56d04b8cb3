/*
 * Names the weight, the one field that level chunk sections add to those listed in
 * BaseSection::reflect.
 */
#include "level/model/sections/base_section_of.hpp"

#include "level/model/chunks/level_chunk_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

template <>
void BaseSectionOf<LevelChunkData>::reflect(plat::TypeBuilder<BaseSectionOf<LevelChunkData>>& t) {
    t.field("_weight", &BaseSectionOf<LevelChunkData>::_weight);
}

}  // namespace zarn::tubeway2
