/*
 * Pairs a data tag with an amount and offers both through the pooling interface.
 */
#pragma once

#include <cstdint>

#include "core/tags/data_tag.hpp"
#include "level/model/pool/i_pre_poolable.hpp"

namespace plat {
// Declared only, since reflect takes it by reference; the source file includes the full registry.
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class DataTagPrePoolable final : public IPrePoolable<common::DataTag> {
public:
    common::DataTag _dataTag{};
    std::int32_t _prePoolAmount = 0;

    common::DataTag Data() const override { return _dataTag; }
    std::int32_t PrePoolAmount() const override { return _prePoolAmount; }

    static void reflect(plat::TypeBuilder<DataTagPrePoolable>& t);
};

}  // namespace zarn::tubeway2
