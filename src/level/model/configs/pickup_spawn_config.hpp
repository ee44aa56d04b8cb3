#pragma once

#include <cstdint>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Which pickups the pickup spawn nodes of the track choose from: by weight, among those placed
// far enough from their last placement.
class PickupSpawnConfig : public plat::Asset {
public:
    struct PickupSpawn {
        float _weight = 1.0f;
        common::DataTag _dataTag;
        // Track z between two placements of the pickup.
        std::int32_t _minDistanceBetween = 0;

        float Weight() const { return _weight; }
        common::DataTag Data() const { return _dataTag; }
        std::int32_t MinDistanceBetween() const { return _minDistanceBetween; }

        static void reflect(plat::TypeBuilder<PickupSpawn>& t);
    };

    std::vector<PickupSpawn> _pickupSpawns;

    const std::vector<PickupSpawn>& PickupSpawns() const { return _pickupSpawns; }
    // What a node places when no configured pickup may be placed: the coin.
    static common::DataTag FallbackPickupTag();

    static void reflect(plat::TypeBuilder<PickupSpawnConfig>& t);
};

}  // namespace zarn::tubeway2
