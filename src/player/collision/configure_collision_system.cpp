/*
 * Applies the hit tolerances on init, then switches off collisions between the character's layer
 * and the layers picked by a bit mask.
 */
#include "player/collision/configure_collision_system.hpp"

#include <string>

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/model/collision/character_collision.hpp"
#include "player/model/configs/collision_config.hpp"

namespace zarn::tubeway2 {

namespace {
constexpr std::string_view CharacterLayer = "Character";
}

// Keeps the pointer, so a given configuration must live until init has run.
ConfigureCollisionSystem::ConfigureCollisionSystem(const CollisionConfig* config, std::int32_t ignoreLayerMask)
    : _config(config), _ignoreLayerMask(ignoreLayerMask) {}

void ConfigureCollisionSystem::init(plat::ecs::Systems&) {
    const CollisionConfig defaults;
    const CollisionConfig& config = _config ? *_config : defaults;
    CharacterCollision::Configure(config.StumbleCornerTolerance(), config.FrontCornerTolerance(),
                                  config.BottomAreaHeight(), config.TopAreaHeight());
    // Comes after the tolerances, so they are set whatever the mask. A mask of 0 goes on and still
    // needs the layer to exist.
    if (_ignoreLayerMask < 0) return;

    plat::Engine& engine = plat::Engine::current();
    const int character = engine.layers().name_to_layer(CharacterLayer);
    if (character < 0)
        throw plat::InvalidOperationException("ConfigureCollisionSystem: there is no physics layer named \"" +
                                              std::string(CharacterLayer) + "\"");
    plat::PhysicsWorld& physics = plat::PhysicsWorld::of(engine);
    // Mask 5 (binary 101) ignores layers 0 and 2; clear bits leave their layers' setting as it is.
    for (int layer = 0; layer < 32; ++layer)
        if ((static_cast<std::uint32_t>(_ignoreLayerMask) >> layer) & 1u)
            physics.ignore_layer_collision(character, layer);
}

}  // namespace zarn::tubeway2
