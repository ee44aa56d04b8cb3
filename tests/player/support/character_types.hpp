#pragma once

#include "core/register_types.hpp"
#include "meta/model/register_types.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/register_types.hpp"
#include "platform/render/register_types.hpp"
#include "player/model/register_types.hpp"
#include "presentation/model/register_types.hpp"

namespace zarn::tubeway2::testing {

// The types a character's data, rig and model are made of, so that they load and instantiate.
inline void RegisterCharacterTypes(plat::TypeRegistry& registry) {
    plat::register_physics_types(registry);
    plat::register_anim_types(registry);
    plat::register_render_types(registry);
    common::register_types(registry);
    player_model::register_types(registry);
    presentation_model::register_types(registry);
    meta_model::register_types(registry);
}

}  // namespace zarn::tubeway2::testing
