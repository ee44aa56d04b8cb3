/*
 * Gives generation steps the randomizer and the world, and turns a null pointer into an exception
 * at the point of use.
 */
#include "level/model/generation_requirements.hpp"

#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

const std::shared_ptr<common::DeterministicRandomizer>& GenerationRandomizerFor(const LevelGenerationComponent& level,
                                                                                const plat::Component& user) {
    if (!level.Randomizer)
        throw plat::InvalidOperationException("The level generation has no randomizer for " + user.owner().name());
    // This is a reference to the level's own pointer, so code that keeps the randomizer beyond the
    // component has to copy it.
    return level.Randomizer;
}

plat::ecs::World& GenerationWorldFor(const LevelGenerationData& data, const plat::Component& user) {
    if (!data.World)
        throw plat::InvalidOperationException("The level generation has no world for " + user.owner().name());
    return *data.World;
}

}  // namespace zarn::tubeway2
