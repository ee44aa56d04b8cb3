#pragma once

#include <cstdint>

namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {

class LevelChunkData;

struct LevelChunkHelper {
    // The placed level chunk whose stretch [start, start + length) holds the generation's
    // current z, or null; environment chunks are passed over. The player is not used.
    static LevelChunkData* GetCurrentChunkData(plat::ecs::World& world, std::int32_t player);
};

}  // namespace zarn::tubeway2
