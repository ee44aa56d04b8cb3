/*
 * Pairs a level chunk with an amount and offers both through the pooling interface.
 */
#pragma once

#include <cstdint>

#include "level/model/pool/i_pre_poolable.hpp"
#include "platform/engine/object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class LevelChunkData;

class LevelChunkPrePoolable final : public IPrePoolable<plat::Handle<LevelChunkData>> {
public:
    plat::Handle<LevelChunkData> _levelChunkData;
    // Zero until it is set, whereas the record for environment chunks starts at 1.
    std::int32_t _prePoolAmount = 0;

    plat::Handle<LevelChunkData> Data() const override { return _levelChunkData; }
    std::int32_t PrePoolAmount() const override { return _prePoolAmount; }

    static void reflect(plat::TypeBuilder<LevelChunkPrePoolable>& t);
};

}  // namespace zarn::tubeway2
