/*
 * Pairs an environment chunk with an amount and offers both through the pooling interface, either
 * filled through reflection or made in code from a chunk.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "level/model/pool/i_pre_poolable.hpp"
#include "platform/engine/object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class EnvironmentChunkData;

class EnvironmentChunkPrePoolable final : public IPrePoolable<plat::Handle<EnvironmentChunkData>> {
public:
    EnvironmentChunkPrePoolable() = default;
    // Sets only the chunk; the amount keeps its default of 1.
    explicit EnvironmentChunkPrePoolable(plat::Handle<EnvironmentChunkData> chunk)
        : _levelChunkData(std::move(chunk)) {}

    // Holds an environment chunk in spite of its name, which is also the name reflect registers.
    plat::Handle<EnvironmentChunkData> _levelChunkData;
    std::int32_t _prePoolAmount = 1;

    plat::Handle<EnvironmentChunkData> Data() const override { return _levelChunkData; }
    std::int32_t PrePoolAmount() const override { return _prePoolAmount; }

    static void reflect(plat::TypeBuilder<EnvironmentChunkPrePoolable>& t);
};

}  // namespace zarn::tubeway2
