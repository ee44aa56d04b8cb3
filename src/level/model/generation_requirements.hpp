#pragma once

#include <memory>

#include "core/hashing/deterministic_randomizer.hpp"

namespace plat {
class Component;
}
namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {

class LevelGenerationData;
struct LevelGenerationComponent;

// What generation steps take from the generation state; each throws InvalidOperationException
// naming the object that needed it when it is missing.
const std::shared_ptr<common::DeterministicRandomizer>& GenerationRandomizerFor(const LevelGenerationComponent& level,
                                                                                const plat::Component& user);
plat::ecs::World& GenerationWorldFor(const LevelGenerationData& data, const plat::Component& user);

}  // namespace zarn::tubeway2
