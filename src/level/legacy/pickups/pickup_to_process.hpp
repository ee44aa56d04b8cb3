#pragma once

#include <cstdint>
#include <vector>

#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/base_data.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class SceneObject;
}

namespace zarn::runner {

// The pickups gathered for a consumer outside the library, which reads the first PickupCount
// objects and resets the count; nothing here resets it.
struct PickupToProcess {
    static constexpr std::int32_t Capacity = 100;

    std::vector<plat::Handle<plat::SceneObject>> PickupObjects;  // Capacity slots from the first add
    std::int32_t PickupCount = 0;

    // Past Capacity: IndexOutOfRangeException, and nothing is stored.
    void AddPickup(plat::SceneObject& object);
};

class PickupToProcessData : public gamecore::BaseDataOf<PickupToProcess> {};

// Adds the objects of the last box cast's hits to the container's pickups to process.
class PreparePickupArrayEffect : public gamecore::Effect {
public:
    void Apply(gamecore::DataContainer& data, float deltaTime) const override;
};

}  // namespace zarn::runner
